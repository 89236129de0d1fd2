#pragma once

#include "app/UI/Popups/DefaultPopupController.h"

namespace quillrun {

class ButtonExt;
class ToggleButton;

/// The player's switches, the ways to the languages and to the games service's achievements and leaderboard.
/// While it is up, so is the games service's button.
class SettingsController final : public DefaultPopupController {
public:
    struct View {
        Ref<ButtonExt> close;
        Ref<ToggleButton> music;
        Ref<ToggleButton> sound;
        Ref<ToggleButton> haptic;
        Ref<ToggleButton> notifications;
        Ref<ToggleButton> doubleTap;
        Ref<ButtonExt> language;
        Ref<ButtonExt> achievements;
        Ref<ButtonExt> leaderboard;
    };

    SettingsController(const PopupFrame& frame, View view) : DefaultPopupController(frame), _view(view) {}

private:
    std::string popupId() const override { return "settings"; }
    std::string result() const override { return "close"; }

    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void PrepareToShow() override;
    void Hide() override;

    void BtnMusicPressed();
    void BtnSoundPressed();
    void BtnHapticPressed();
    void BtnNotificationsPressed();
    void BtnDoubleTapPressed();
    void BtnLanguagePressed();
    void BtnAchievementsPressed();
    void BtnLeaderboardPressed();

    void FollowNotifications();
    void FollowLanguage();
    void ShowOrvaneButton() const;

    View _view;
};

SettingsController& SettingsTemplate(Node& root);

} // namespace quillrun
