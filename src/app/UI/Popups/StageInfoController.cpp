/*
 * Runs the popup shown before a stage: it presents the stars and the prize for all dots, sells
 * shields, and on leaving moves the game to the story or back to the main menu. During the
 * tutorial the first shield is free, and an overlay points at the shield row and then at Play, as
 * the tutorial step advances. DataManager holds the step, the coins and the shields, so the
 * methods read them afresh instead of keeping copies.
 */
#include "app/UI/Popups/StageInfoController.h"

#include "app/Data/DataManager.h"
#include "app/UI/Kit/Buttons/ButtonExt.h"
#include "app/UI/Kit/Effects/BorderedLabelController.h"
#include "app/UI/Kit/RewardIcon.h"
#include "app/UI/Popups/SpendCoins.h"
#include "app/UI/Popups/TutorialFade.h"
#include "app/UI/Shell/GameStateController.h"
#include "engine/UI/Image.h"
#include "helpers/Localization/TextLocalizable.h"

namespace quillrun {
namespace {

/// Where the tutorial's hand points, from the middle of what it lifts.
constexpr Vec2 HandAtShield{40, -7};
constexpr Vec2 HandAtPlay{0, -9};

struct DotsPrize {
    std::string_view descriptionKey;
    RewardType picture;
};

// Coins serve as the answer for every value without a case of its own.
DotsPrize PrizeOf(AllDotsRewardType reward) {
    switch (reward) {
    case AllDotsRewardType::Shield: return {"str.bonusDescription.Shield", RewardType::Shield};
    case AllDotsRewardType::Booster: return {"str.bonusDescription.Booster", RewardType::BoosterDefault};
    default: return {"str.bonusDescription.Soft", RewardType::Coins};
    }
}

} // namespace

void StageInfoController::WhenCreated() {
    _view.close->OnClick(*this, &StageInfoController::BtnClosePressed);
    _view.play->OnClick(*this, &StageInfoController::BtnPlayPressed);
    _view.buyShield->OnClick(*this, &StageInfoController::BtnBuyShieldPressed);
}

void StageInfoController::PrepareToShow() {
    const DataManager& data = DataManager::Instance();
    const int stage = data.activeStoryStage();
    _view.header->SetParams(stage + 1);
    for (int star = 0; const Ref<Image>& slot : _view.stars) {
        // With 2 stars earned, the first two slots get the earned sprite and the rest keep the
        // picture they were built with.
        if (star++ < data.StageStars(stage))
            slot->setSprite(_view.earnedStar);
    }

    const DotsPrize prize = PrizeOf(data.allDotsReward());
    _view.description->setLocalizableKey(prize.descriptionKey);
    _view.dotsPrize->setSprite(RewardIcon::SpriteOf(prize.picture));
    // Once the stage's dots are all collected there is no prize left to promise, so the block is
    // hidden.
    _view.dotsBlock->SetActive(!data.AllDotsCollected(stage));

    _view.shieldBackdrop->setAlpha(0);
    UpdateShieldButton();
    DefaultPopupController::PrepareToShow();
}

void StageInfoController::AfterShowAction() {
    // The rest concerns only the step at which the player is taught to take a shield.
    if (DataManager::Instance().tutorialStep() != TutorialStep::BuyShield)
        return;
    _view.shieldBackdrop->setAlpha(1);
    // In a right-to-left layout the row is mirrored, so the hand's x turns from 40 to -40 while y
    // stays at -7.
    const Vec2 hand{RtlMirror::isRtl() ? -HandAtShield.x : HandAtShield.x, HandAtShield.y};
    GameStateController::Instance().ShowTutorialOverlay(&_view.shieldBackdrop->node(), true, hand);
}

// The game state changes only after the popup has hidden. Without a press on Play, _closeAction is
// still Close and leads to the main menu.
void StageInfoController::AfterHideAction() {
    DefaultPopupController::AfterHideAction();
    GameStateController& shell = GameStateController::Instance();
    if (_closeAction == CloseAction::Play)
        shell.ChangeGameState(GameState::Story, ChangeScreenAnimation::FadeIn);
    else
        shell.ChangeGameState(GameState::MainMenu, ChangeScreenAnimation::CrossFade);
}

void StageInfoController::BtnPlayPressed() {
    _closeAction = CloseAction::Play;
    DataManager& data = DataManager::Instance();
    // Outside this tutorial step no overlay points at Play, so the popup can close at once.
    if (data.tutorialStep() != TutorialStep::SecondStage)
        return Close();
    data.IncrementTutorialStep();
    // Closing is left to the callback, which runs after the tutorial overlay.
    AfterTutorialOverlay(*this, [this] { Close(); });
}

void StageInfoController::BtnBuyShieldPressed() {
    const DataManager& data = DataManager::Instance();
    // Until the tutorial is complete no coins are charged here: the press either takes the free
    // shield or does nothing.
    if (!data.tutorialComplete())
        TakeTutorialShield();
    else if (SpendCoinsOrShowShop(data.pwShieldCost(), "shield"))
        AddShield();
}

void StageInfoController::TakeTutorialShield() {
    DataManager& data = DataManager::Instance();
    if (data.tutorialStep() != TutorialStep::BuyShield)
        return;
    // The step advances before the shield is given, so a second press fails the check above and
    // cannot yield another free shield.
    data.IncrementTutorialStep();
    AddShield();
    // The next hand has to wait for the first overlay to finish, hence the callback.
    AfterTutorialOverlay(*this, [this] { PointAtPlay(); });
}

void StageInfoController::PointAtPlay() {
    _view.shieldBackdrop->setAlpha(0);
    // The step is read again here; if it is not SecondStage, the backdrop is cleared and no hand
    // appears.
    if (DataManager::Instance().tutorialStep() == TutorialStep::SecondStage)
        GameStateController::Instance().ShowTutorialOverlay(&_view.play->node(), true, HandAtPlay);
}

// Adds one shield for both the free and the paid path. It charges nothing itself, so the caller
// must have settled the price first.
void StageInfoController::AddShield() {
    GameStateController::PlayBuySound();
    DataManager::Instance().ChangeShieldsCountBy(1, "before_stage", true);
    BorderedLabelController::ShowWithValue("+1 ^", _view.shieldBackdrop->node(),
                                           _view.buyShield->node().worldRect().center());
    // Called after the count has changed, since the button row reads its number from the data.
    UpdateShieldButton();
}

void StageInfoController::UpdateShieldButton() {
    const DataManager& data = DataManager::Instance();
    _view.shieldsCount->setText(std::to_string(data.shieldsCount()));
    // The same test decides in BtnBuyShieldPressed whether coins are taken, so the caption and the
    // charge must change together.
    if (data.tutorialComplete())
        _view.buyShield->SetCaptionLocalizableKeyAndParams("str.coins.value", data.pwShieldCost());
    else
        _view.buyShield->setCaptionLocalizableKey("str.free");
}

} // namespace quillrun
