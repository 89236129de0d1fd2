#pragma once

#include "app/UI/Kit/Buttons/ButtonExtText.h"
#include "app/UI/Kit/Buttons/ToggleButton.h"
#include "app/UI/Kit/Widget.h"

namespace quillrun {

enum class ButtonStyle {
    /// Solid yellow: the one thing to do next.
    Filled,
    Outlined,
    /// Purple, and lit while selected.
    Tab,
    /// A card, with a yellow rim while selected: an entry of a list or grid that can be pressed.
    Cell,
    /// No background at all.
    Bare
};

struct ButtonLook {
    ButtonStyle style = ButtonStyle::Outlined;
    /// The caption's key.
    std::string_view key;
    /// A white sprite, which takes the caption's colour. It leads the caption, or stands alone in a square.
    std::string_view icon;
};

/// The parts of a button on a new node, for a ButtonExt or a subclass to be added to. `name` is what scripts
/// tap.
ButtonExt::View BuildButton(Node& parent, std::string name, const ButtonLook& look);

/// A button of any class, whose constructor takes the view and then `more`.
template <class T = ButtonExt, class... More>
Widget<T> AddButton(Node& parent, std::string name, const ButtonLook& look, More&&... more) {
    const ButtonExt::View view = BuildButton(parent, std::move(name), look);
    return view.button->node().Add<T>(view, std::forward<More>(more)...);
}

/// These span a column and share a row.
Widget<ButtonExt> AddFilledButton(Node& parent, std::string name, std::string_view key,
                                  std::string_view icon = {});
Widget<ButtonExt> AddOutlinedButton(Node& parent, std::string name, std::string_view key,
                                    std::string_view icon = {});
Widget<ButtonExt> AddTab(Node& parent, std::string name, std::string_view key, std::string_view icon = {});
Widget<ButtonExtText> AddTextButton(Node& parent, std::string name, std::string_view key);
/// An empty card to press; things go into `->content()`.
Widget<ButtonExt> AddCellButton(Node& parent, std::string name);
/// A line with a caption and a switch.
Widget<ToggleButton> AddToggle(Node& parent, std::string name, std::string_view key);

/// These are square.
Widget<ButtonExt> AddIconButton(Node& parent, std::string name, std::string_view icon,
                                ButtonStyle style = ButtonStyle::Outlined);
/// `icon` has two frames: off, then on.
Widget<ToggleButton> AddIconToggle(Node& parent, std::string name, std::string_view icon);
/// Named "Close", in the upper right corner of a header.
Widget<ButtonExt> AddCloseButton(Node& header);

/// A pill on the parent's upper right corner, whose first child is the label. Every button has its own.
Widget<TextLocalizable> AddBadge(Node& parent);

} // namespace quillrun
