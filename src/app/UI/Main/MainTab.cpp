/*
 * Makes a tab's canvas, with or without the wall, and returns the same inset area in both cases.
 */
#include "app/UI/Main/MainTab.h"

#include "app/UI/Kit/Containers.h"
#include "app/UI/Kit/Frames.h"

namespace quillrun {
namespace {

Widget<> AddArea(Node& content) {
    // Leaves 52 free above and 28 below.
    return AddBox(content).Named("Tab").Fill({.top = MainTab::HeaderHeight, .bottom = MainTab::TabBarHeight});
}

} // namespace

Widget<> AddTabFrame(Node& root) {
    return AddArea(AddScreenFrame(root, SortingOrder::SubScreen));
}

Widget<> AddTabArea(Node& root) {
    return AddArea(AddCanvas(root, SortingOrder::SubScreen));
}

} // namespace quillrun
