/*
 * Builds the node tree of the gameplay test scene and collects its widgets into the View that
 * TestGameplayManager is made from. The captions set here for Hard and the mode rows are
 * provisional, as the manager rewrites them from the preferences when it starts.
 */
#include "app/UI/CheatMenu/TestGameplayManager.h"
#include "app/UI/Kit/Kit.h"

namespace quillrun {

namespace {

/// The scene is for developers, so its captions are not translated.
Widget<ButtonExt> AddCaptionedButton(Node& parent, const std::string& name,
                                     ButtonStyle style = ButtonStyle::Outlined) {
    const auto button = AddButton(parent, name, {.style = style});
    button->label()->setText(name);
    return button;
}

// The row's name also prefixes its step buttons, which makes names such as "StoryPrevious".
TestGameplayManager::ModeRow AddModeRow(Node& row, GameplayType mode, const std::string& name) {
    return {.mode = mode,
            .play = AddCaptionedButton(row, name),
            .previous = AddIconButton(row, name + "Previous", "ui/icons/minus"),
            .next = AddIconButton(row, name + "Next", "ui/icons/plus")};
}

} // namespace

TestGameplayManager& TestGameplayTemplate(Node& root) {
    using enum GameplayType;
    root.setName("TestGameplay");
    const auto content = AddCanvas(root, SortingOrder::Screen);
    const auto menu = AddPanel(content).Width(Look::PanelWidth).Pin(At::Center);

    TestGameplayManager::View view{.menu = menu};
    view.arcade = AddCaptionedButton(menu, "Arcade", ButtonStyle::Filled);
    const auto story = AddRow(menu);
    // Sits in the Story row because only that mode uses it. The manager's one-letter label, H or
    // N, fits the narrow width.
    view.hard = AddCaptionedButton(story, "Hard").Width(Look::ButtonHeight);
    view.modes.push_back(AddModeRow(story, Story, "Story"));
    for (const auto& [mode, name] :
         {std::pair{Color, "Color"}, {Snake, "Snake"}, {Gems, "Gems"}, {Lava, "Lava"}, {Boss, "Boss"}})
        view.modes.push_back(AddModeRow(AddRow(menu), mode, name));
    view.revive = AddCaptionedButton(menu, "Revive");
    AddText(menu).Tint(Look::Muted)->setText("Dash: arrows or WASD");
    AddText(menu).Tint(Look::Muted)->setText("Powerups: space C F M B");

    view.close =
        AddIconButton(content, "Close", "ui/icons/close").Pin(At::TopRight, -Look::Margin, -Look::Margin);
    // Added last: the manager connects the view's buttons without testing them for null.
    return root.Add<TestGameplayManager>(view);
}

} // namespace quillrun
