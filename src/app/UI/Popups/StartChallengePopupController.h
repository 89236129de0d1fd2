/*
 * Declares the challenge popup, whose template gathers the widgets in a View and hands them over
 * with the challenge type. The type picks the texts before showing, and _closeAction carries the
 * player's choice past the hide animation.
 */
#pragma once

#include "app/UI/Popups/ChallengeType.h"
#include "app/UI/Popups/SparklingPopupController.h"

namespace quillrun {

class ButtonExt;
class TextLocalizable;

/// Follows a friend's link: invites the player to beat a score or a distance in the arcade.
class StartChallengePopupController final : public SparklingPopupController {
public:
    enum class CloseAction { Close, Play };

    // The template fills these before it builds the controller, which keeps its own copy.
    struct View {
        Ref<StarsEffectController> sparkles;
        Ref<TextLocalizable> header;
        Ref<TextLocalizable> description;
        Ref<ButtonExt> close;
        Ref<ButtonExt> play;
    };

    StartChallengePopupController(const PopupFrame& frame, View view, ChallengeType type)
        : SparklingPopupController(frame, view.sparkles), _view(view), _type(type) {}

private:
    std::string popupId() const override { return "start_challenge"; }
    std::string result() const override { return "close"; }

    void WhenCreated() override;
    void PrepareToShow() override;
    // PrepareToShow made the icon transparent, so it comes into sight only after the popup has
    // finished showing.
    void AfterShowAction() override { FadeCloseIcon(1); }
    void Hide() override;
    void AfterHideAction() override;

    void BtnPlayPressed();
    void FadeCloseIcon(float alpha);

    View _view;
    ChallengeType _type;
    // Stays Close unless play is pressed, so other ways of closing do not change the game state.
    CloseAction _closeAction = CloseAction::Close;
};

StartChallengePopupController& StartChallengePopupTemplate(Node& root, ChallengeType type);

} // namespace quillrun
