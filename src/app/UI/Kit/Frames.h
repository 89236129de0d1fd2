#pragma once

#include "app/UI/Kit/Look.h"
#include "app/UI/Kit/ScreenMaskController.h"
#include "app/UI/Kit/Widget.h"
#include "engine/UI/Button.h"

namespace quillrun {

/// Makes `root` a canvas, and answers the content: the rectangle inside the safe area.
Widget<> AddCanvas(Node& root, int sortingOrder);

/// Whether the wall behind a screen stops touches from reaching what lies beneath it.
enum class BackdropTouches { PassThrough, Taken };

/// A canvas on a dark wall that hides the world; answers the content. A screen laid over other screens
/// takes the touches on its wall, so that nothing beneath it can be pressed.
Widget<> AddScreenFrame(Node& root, int sortingOrder = SortingOrder::Screen,
                        BackdropTouches touches = BackdropTouches::PassThrough);

/// Covers the parent and catches touches while it is active. It is clear at first.
Widget<ScreenMaskController> AddScreenMask(Node& parent);

/// The parts that every popup has.
struct PopupFrame {
    Widget<ScreenMaskController> screenMask;
    /// Clicked by a tap beside the panel, which stands for the back button.
    Ref<Button> outside;
    /// The safe area, for what lies outside the panel: sparkles, bottom blocks, the currency header.
    Widget<> content;
    /// Its direct children are the popup's rows, and it has a size fitter.
    Widget<> panel;
};

/// Nothing of it shows until the frame in which the popup starts and takes over.
PopupFrame AddPopupFrame(Node& root, std::string name = "Popup");

} // namespace quillrun
