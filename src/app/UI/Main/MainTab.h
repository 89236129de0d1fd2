#pragma once

#include "app/UI/Kit/Widget.h"

namespace quillrun {

/// The base of the main screen's five tabs. Each is a canvas of its own beneath the header and the tab bar,
/// and is built anew whenever it is chosen.
class MainTab : public Component {
public:
    /// What the header and the tab bar cover of the safe area.
    static constexpr float HeaderHeight = 52;
    static constexpr float TabBarHeight = 28;

    /// Right after it is built.
    virtual void Initialize() = 0;
    /// Its button was pressed while it was shown.
    virtual void SelectNextHighlightedCell() {}
};

/// Makes `root` a tab's canvas on the dark wall, and answers the area between the header and the tab bar.
Widget<> AddTabFrame(Node& root);
/// The same without the wall, for a tab that has scenery of its own.
Widget<> AddTabArea(Node& root);

} // namespace quillrun
