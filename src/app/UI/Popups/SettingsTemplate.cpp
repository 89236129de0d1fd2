/*
 * Builds the settings popup from top to bottom: a header with a close button, a showcase, a row of
 * four switches, a double-tap toggle, a language button and a row of two service buttons. Each
 * control the player works goes into the View, which is complete by the time the controller is
 * added and receives it.
 */
#include "app/UI/Kit/Kit.h"
#include "app/UI/Popups/SettingsController.h"

namespace quillrun {

SettingsController& SettingsTemplate(Node& root) {
    constexpr float SwitchHeight = 26;
    const PopupFrame frame = AddPopupFrame(root, "Settings");
    SettingsController::View view;

    view.close = AddCloseButton(AddHeader(frame.panel, "str.settings"));
    AddFlipBook(AddShowcase(frame.panel, 44), "shell/popups/gears", 6);

    const auto switches = AddRow(frame.panel);
    view.music = AddIconToggle(switches, "Music", "ui/icons/music").Grow().Height(SwitchHeight);
    view.sound = AddIconToggle(switches, "Sound", "ui/icons/sound").Grow().Height(SwitchHeight);
    view.haptic = AddIconToggle(switches, "Haptic", "ui/icons/haptic").Grow().Height(SwitchHeight);
    view.notifications =
        AddIconToggle(switches, "Notifications", "ui/icons/bell").Grow().Height(SwitchHeight);
    view.music->setPriority(1);

    view.doubleTap = AddToggle(frame.panel, "DoubleTap", "str.settings.doubleTap");
    view.language = AddOutlinedButton(frame.panel, "Language", "str.language", "ui/icons/globe");
    // The key given at creation is replaced with an empty one, so the caption does not stay bound
    // to str.language.
    view.language->setCaptionLocalizableKey({});

    const auto services = AddRow(frame.panel);
    view.achievements =
        AddOutlinedButton(services, "Achievements", "str.settings.achievements", "ui/icons/trophy").Grow();
    view.leaderboard =
        AddOutlinedButton(services, "Leaderboard", "str.settings.leaderboard", "ui/icons/podium").Grow();

    return root.Add<SettingsController>(frame, view);
}

} // namespace quillrun
