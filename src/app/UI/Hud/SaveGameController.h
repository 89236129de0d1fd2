#pragma once

#include "app/Saves/GameplayEnums.h"
#include "app/UI/Popups/DefaultPopupController.h"
#include "app/UI/Popups/PopupResults.h"

namespace quillrun {

class AnimationTriggers;
class ButtonExt;
class Label;
class ProgressBar;

/// Offers to bring the hero back for coins, for a few seconds, and sells a shield for the next try. In the
/// tutorial the revive is free and cannot be refused.
class SaveGameController final : public DefaultPopupController {
public:
    using Result = SaveGameResult;
    using Callback = std::function<void(Result, ReviveType)>;

    struct View {
        Ref<ButtonExt> close;
        /// Knows the triggers "idle", "sad" and "happy".
        Ref<AnimationTriggers> animationMan;
        Ref<Node> blockRevivesCount;
        Ref<Label> lblRevivesValue;
        Ref<ProgressBar> barTimeout;
        Ref<ButtonExt> save;
        Ref<ButtonExt> replay;
        Ref<Node> blockBtnShield;
        Ref<Label> lblShieldsCount;
        Ref<ButtonExt> buyShield;
    };

    SaveGameController(const PopupFrame& frame, View view, Callback closeAction)
        : DefaultPopupController(frame), _view(view), _closeAction(std::move(closeAction)) {}

private:
    enum class ScreenType { Tutorial, CoinsOnly };

    std::string popupId() const override { return "revive"; }
    std::string result() const override;
    bool canBeClosedOutside() const override { return _screenType != ScreenType::Tutorial; }
    float hideAnimationDelay() const override { return _closeResult == Result::Save ? 0.6f : 1; }

    void WhenCreated() override;
    void EveryFrame() override;
    void PrepareToShow() override;
    void AfterShowAction() override;
    void PrepareToHide() override;
    void AfterHideAction() override;

    void BtnSaveCoinsPressed();
    void BtnBuyShieldPressed();
    void BtnReplayPressed();
    /// Opens the shop when the coins do not suffice.
    bool Pay(int coins, std::string_view itemId);
    void UpdateShieldButton() const;

    View _view;
    Callback _closeAction;
    Result _closeResult = Result::Close;
    ReviveType _reviveType = ReviveType::None;
    ScreenType _screenType = ScreenType::CoinsOnly;
    int _revivesRest = 0;
    int _reviveCost = 0;
    /// Seconds left, which stand still while the shop is up.
    float _timeout = 0;
    Ref<Node> _coinsShop;
};

SaveGameController& SaveGameTemplate(Node& root, SaveGameController::Callback closeAction);

} // namespace quillrun
