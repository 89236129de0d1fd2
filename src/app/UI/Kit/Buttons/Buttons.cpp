/*
 * Builds buttons in two steps: BuildButton creates the node with its images, caption, focus marker
 * and badge, and returns them as a view, then a component is added that takes this view. Functions
 * that need other parts alter the view between the two steps, before the component receives it. A
 * style acts through StatesOf, which turns it into four looks, and through a few choices of size
 * and font.
 */
#include "app/UI/Kit/Buttons/Buttons.h"

#include "app/UI/Kit/Buttons/FocusMark.h"
#include "app/UI/Kit/Containers.h"
#include "app/UI/Kit/Pictures.h"
#include "app/UI/Kit/Texts.h"

namespace quillrun {
namespace {

constexpr Padding ContentMargins = Padding::Symmetric(4, 2);
constexpr float IconGap = 2;
constexpr float MarkerReach = 2;
constexpr Vec2 BadgeOffset{-4, -2};
/// A raised button's face stands on a lip, and sinks onto it when pressed.
constexpr Vec2 Raised{0, 1};
// From Raised at 1 to here, a press moves the content by 2 units.
constexpr Vec2 Sunk{0, -1};

ButtonExt::StateData State(std::string_view frame, Vec2 offset, std::optional<Color> background,
                           std::optional<Color> content) {
    // An empty frame gives an empty sprite, which leaves the background's sprite alone. Without a
    // background colour the button's own is used, and without a content colour the last one stays.
    return {.spriteBg = frame.empty() ? Sprite() : Sprite::Named("ui/frames/" + std::string(frame)),
            .contentOffset = offset,
            .bgColor = background,
            .contentColor = content};
}

// The lists below are positional, in the order of the States fields: normal, selected,
// highlighted, disabled.
ButtonExt::States StatesOf(ButtonStyle style) {
    const auto off = State("outlined", Raised, Look::Dim, Look::Dim);
    const auto filled = State("filled", Raised, {}, Look::Ink);
    const auto pressed = State("filled-down", Sunk, {}, Look::Ink);
    const auto lit = State("card-lit", {}, {}, {});
    switch (style) {
    case ButtonStyle::Filled: return {filled, filled, pressed, off};
    // A selected outlined button looks like a filled one.
    case ButtonStyle::Outlined: return {State("outlined", Raised, {}, Palette::Yellow), filled, pressed, off};
    case ButtonStyle::Tab: {
        // A tab is disabled only while it is the one open, so it is lit as a selected tab is, never greyed.
        const auto open = State("tab-lit", {}, {}, Look::Ink);
        return {State("tab", Sunk, Color::White(), Palette::Purple), open,
                State("tab", Sunk, Color::White(), Palette::Yellow), open};
    }
    case ButtonStyle::Cell:
        // White replaces the button's own background colour, yellow by default, which the lit
        // looks keep. No state names a content colour, so what lies in a cell keeps its colours.
        return {State("cell", {}, Color::White(), {}), lit, State("card-lit", Sunk, {}, {}),
                State("card", {}, Color::White(), {})};
    case ButtonStyle::Bare: break;
    }
    // Each state names a content colour, because an omitted one would leave that of the state
    // before.
    return {State({}, {}, {}, Palette::Yellow), State({}, {}, {}, Palette::Paper),
            State({}, Sunk, {}, Palette::Paper), State({}, {}, {}, Look::Dim)};
}

void AddContent(ButtonExt::View& view, Node& button, const ButtonLook& look) {
    const Widget<> content = AddBox(button).Named("Content").Fill(ContentMargins);
    view.content = content;
    float captionIndent = 0;
    if (!look.icon.empty()) {
        const auto icon = AddPicture(content, look.icon);
        view.icon = icon;
        // An icon alone leaves the view without a label, and the button then skips its caption
        // work.
        if (look.key.empty())
            return;
        icon.Pin(At::Left).Mirrored();
        // An icon 10 wide starts the caption at 12.
        captionIndent = icon.node().width() + IconGap;
    }
    const auto caption = AddText(content, look.key).Fill({.left = captionIndent});
    caption->setBold(true);
    if (look.style == ButtonStyle::Filled)
        caption->setFontSize(Label::HeadingSize);
    // A caption without an indent fills the content evenly and has nothing to mirror.
    view.label = captionIndent > 0 ? caption.Mirrored() : caption;
}

} // namespace

ButtonExt::View BuildButton(Node& parent, std::string name, const ButtonLook& look) {
    Node& node = AddBox(parent, Look::ButtonHeight, Look::ButtonHeight).Named(std::move(name));
    // An icon without a caption keeps the square size, except in a tab. A button with neither,
    // such as an empty cell, spans.
    if (look.icon.empty() || !look.key.empty() || look.style == ButtonStyle::Tab)
        Placement::Span(node);

    // One image is both the background and the hit target, so even the Bare style needs it.
    Image& background = node.Add<Image>();
    ButtonExt::View view{.button = node.Add<Button>(),
                         .activeZone = background,
                         .background = background,
                         .states = StatesOf(look.style)};
    AddContent(view, node, look);
    // The gamepad's focus rings the button from just outside its edges.
    view.marker =
        AddFrame(node, "ui/frames/focus").Fill(-MarkerReach).Allow(Leeway::Overhang).Allow(Leeway::Overlap);
    node.Add<FocusMark>(*view.marker);
    // Hidden until a badge value other than 0 is set.
    view.badge = AddBadge(node).Hidden().node();
    return view;
}

Widget<ButtonExt> AddFilledButton(Node& parent, std::string name, std::string_view key,
                                  std::string_view icon) {
    const auto button = AddButton(parent, std::move(name), {ButtonStyle::Filled, key, icon});
    // Puts it ahead of buttons left at the default priority of 0 when the gamepad's focus is
    // given.
    button->setPriority(1);
    return button;
}

Widget<ButtonExt> AddOutlinedButton(Node& parent, std::string name, std::string_view key,
                                    std::string_view icon) {
    return AddButton(parent, std::move(name), {ButtonStyle::Outlined, key, icon});
}

Widget<ButtonExt> AddTab(Node& parent, std::string name, std::string_view key, std::string_view icon) {
    return AddButton(parent, std::move(name), {ButtonStyle::Tab, key, icon});
}

Widget<ButtonExtText> AddTextButton(Node& parent, std::string name, std::string_view key) {
    ButtonExt::View view = BuildButton(parent, std::move(name), {ButtonStyle::Bare, key});
    // Taking the marker out of the view keeps the button from enabling it again on focus;
    // ButtonExtText outlines its caption instead.
    std::exchange(view.marker, nullptr)->setEnabled(false);
    return Widget(view.button->node().Add<ButtonExtText>(view)).Height(Look::TouchSize);
}

Widget<ButtonExt> AddCellButton(Node& parent, std::string name) {
    return AddButton(parent, std::move(name), {ButtonStyle::Cell});
}

Widget<ToggleButton> AddToggle(Node& parent, std::string name, std::string_view key) {
    constexpr std::string_view Switch = "ui/icons/switch";
    ButtonExt::View view = BuildButton(parent, std::move(name), {ButtonStyle::Cell, key});
    // Set in the view before ToggleButton is added, so that the component gets the switch as its
    // icon.
    view.icon = AddPicture(*view.content, Switch).Pin(At::Right).Mirrored();
    Widget(*view.label)
        .Fill({.left = 1, .right = view.icon->node().width() + IconGap})
        .Align(At::Left)
        .Mirrored();
    return view.button->node().Add<ToggleButton>(view, Switch);
}

Widget<ButtonExt> AddIconButton(Node& parent, std::string name, std::string_view icon, ButtonStyle style) {
    return AddButton(parent, std::move(name), {.style = style, .icon = icon});
}

Widget<ToggleButton> AddIconToggle(Node& parent, std::string name, std::string_view icon) {
    // The icon goes in twice, as the picture to build and as the toggle's own constructor
    // argument.
    return AddButton<ToggleButton>(parent, std::move(name), {.icon = icon}, icon);
}

Widget<ButtonExt> AddCloseButton(Node& header) {
    return AddIconButton(header, "Close", "ui/icons/close", ButtonStyle::Bare)
        .Size(Look::TouchSize, Look::TouchSize)
        .Pin(At::TopRight)
        .Mirrored();
}

Widget<TextLocalizable> AddBadge(Node& parent) {
    const Widget<> badge =
        AddRow(parent).Named("Badge").HugWidth().Pad({.left = 4, .right = 4, .top = 1, .bottom = 1});
    // With its pivot in the centre, the pill grows to both sides as the number gets longer.
    badge.Pin(At::TopRight, BadgeOffset.x, BadgeOffset.y)->setPivot(At::Center);
    // A badge sits astride the corner of what it marks.
    badge.Allow(Leeway::Overhang);
    badge->Add<Image>(Sprite::Named("ui/frames/badge"));
    // Must stay the first child, where setBadgeValue looks for the label.
    const auto number = AddText(badge).Tint(Color::White());
    number->setText("!");
    // The widget points at the label, but its node is the whole pill, which BuildButton stores as
    // the badge.
    return {*number, badge};
}

} // namespace quillrun
