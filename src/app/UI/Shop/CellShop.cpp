/*
 * Runs the shop cells that give daily rewards, among them a shield cell that can also sell for
 * coins. CellShopDailyReward keeps the shared flow: it asks its subclass whether the reward is
 * ready and how long the wait is, sets the button and caption, and calls Claim on a valid press.
 * _available remembers the last answer, and while it is false EveryStep keeps the countdown going.
 * A successful Claim changes the data model before it calls UpdateButton, so that the cell shows
 * the new state.
 */
#include "app/UI/Shop/CellShop.h"

#include "app/Data/DataManager.h"
#include "app/UI/Kit/Buttons/ButtonExtVideo.h"
#include "app/UI/Kit/Effects/BorderedLabelController.h"
#include "app/UI/Kit/Effects/StarsEffectController.h"
#include "app/UI/Shell/GameStateController.h"
#include "engine/UI/Image.h"
#include "helpers/Localization/TextLocalizable.h"
#include "helpers/TimeManager/QvTimeManager.h"

#include <fmt/format.h>

namespace quillrun {
namespace {

constexpr float PulseScale = 1.1f;
constexpr float PulseSeconds = 0.1f;

} // namespace

void CellShop::Celebrate() const {
    if (_view.effect)
        _view.effect->ActivateEmitter();
    if (!_view.icon)
        return;
    Node& icon = _view.icon->node();
    // A press during an earlier pulse would otherwise start from a half-grown icon and leave two
    // tweens at work on it.
    KillTweensOf(icon);
    icon.setScale(1);
    Sequence(Ease::Linear)
        .Append(Component::Animate(icon).Scale(PulseScale, PulseSeconds))
        .Append(Component::Animate(icon).Scale(1, PulseSeconds));
}

void CellShop::FloatLabel(std::string_view text) const {
    Node& button = _view.button->node();
    BorderedLabelController::ShowWithValue(text, *button.parent(), button.position());
}

void CellShopDailyReward::WhenCreated() {
    _view.button->OnClick(*this, &CellShopDailyReward::BtnPressed);
}

void CellShopDailyReward::Initialize(CellShopType type) {
    CellShop::Initialize(type);
    UpdateButton();
}

ButtonExtVideo& CellShopDailyReward::videoButton() const {
    // The cast is unchecked, so a daily reward cell must be built with a ButtonExtVideo.
    return static_cast<ButtonExtVideo&>(*_view.button);
}

void CellShopDailyReward::UpdateButton() {
    _available = rewardAvailable();
    _view.button->setAvailable(_available);
    // The rewards of this edition ask for no video.
    videoButton().setVideoEnabled(false);
    UpdateTimerLabel();
}

void CellShopDailyReward::UpdateTimerLabel() {
    if (_available)
        return ShowAvailable();
    // With 90 seconds left the caption becomes the countdown and the method ends; at 0 or less it
    // goes on to ask the data model again.
    if (const int seconds = timeToNextReward(); seconds > 0) {
        const TimeText time = QvTimeManager::SeparateTimeToShortLocalizedString(seconds);
        return _view.button->SetCaptionLocalizableKeyAndParams(time.key, time.parameters);
    }
    // The wait is over; whether the reward is back is the data model's to say.
    _available = rewardAvailable();
    _view.button->setAvailable(_available);
    videoButton().setVideoEnabled(false);
    // The wait can be over while the reward is still withheld; _available then stays false and
    // EveryStep asks again.
    if (!_available)
        _view.button->setCaptionLocalizableKey("str.btn.noAvailable");
    else if (!freeCaptionAfterWait())
        ShowAvailable();
}

void CellShopDailyReward::ShowAvailable() const {
    _view.button->setCaptionLocalizableKey("str.free");
}

void CellShopDailyReward::EveryStep() {
    // A ready reward is not polled, so a change back to unavailable shows at the next UpdateButton
    // or press.
    if (!_available)
        UpdateTimerLabel();
}

/// A waiting reward's button is disabled, so that it cannot be claimed twice.
void CellShopDailyReward::BtnPressed() {
    // Asks the data model afresh, because _available may be out of date; if the reward has gone,
    // the press just refreshes the cell.
    if (!rewardAvailable())
        return UpdateButton();
    Claim();
}

void CellShopFreeCoins::Initialize(CellShopType type) {
    _view.description->SetParams(DataManager::Instance().videoReward());
    CellShopDailyReward::Initialize(type);
}

bool CellShopFreeCoins::rewardAvailable() const {
    return DataManager::Instance().dailyVideoCoinsAvailable();
}

int CellShopFreeCoins::timeToNextReward() const {
    return DataManager::Instance().timeToNextDailyVideoCoins();
}

void CellShopFreeCoins::Claim() {
    DataManager& data = DataManager::Instance();
    // Read once, before the daily count goes up, so that the label and the amount credited agree.
    const int coins = data.videoReward();
    Celebrate();
    FloatLabel(fmt::format("+{} @", coins));
    data.DailyVideoCoinsIncrease();
    data.ChangeCoinsCountBy(coins, "collected", "free", true);
    GameStateController::PlayBuySound();
    UpdateButton();
}

bool CellShopFreeBooster::rewardAvailable() const {
    return DataManager::Instance().dailyVideoBoosterAvailable();
}

int CellShopFreeBooster::timeToNextReward() const {
    return DataManager::Instance().timeToNextDailyVideoBooster();
}

void CellShopFreeBooster::Claim() {
    DataManager& data = DataManager::Instance();
    Celebrate();
    data.DailyVideoBoosterIncrease();
    data.AddBoosterPack(BoosterPackType::Default, 1, "free");
    // The pack is credited first, since this call names a reason but no pack.
    GameStateController::Instance().OpenBoosterPack("claim_free");
    UpdateButton();
}

void CellShopShield::Initialize(CellShopType type) {
    // CellShop::Initialize runs here before forCoins() is asked and again inside
    // CellShopDailyReward::Initialize, so it must bear being repeated.
    CellShop::Initialize(type);
    _view.button->setBlinkAnimationEnabled(!forCoins());
    if (forCoins())
        _view.header->SetLocalizableKeyAndParams("str.shield");
    CellShopDailyReward::Initialize(type);
}

void CellShopShield::ShowAvailable() const {
    if (!forCoins())
        return CellShopDailyReward::ShowAvailable();
    _view.button->SetCaptionLocalizableKeyAndParams("str.coins.value",
                                                    DataManager::Instance().pwShieldCost());
}

bool CellShopShield::rewardAvailable() const {
    // For coins the cell counts as available at any time, so it does not enter the countdown; a
    // lack of coins comes out in Claim.
    return forCoins() || DataManager::Instance().dailyVideoShieldAvailable();
}

int CellShopShield::timeToNextReward() const {
    return forCoins() ? 0 : DataManager::Instance().timeToNextDailyVideoShield();
}

void CellShopShield::Claim() {
    DataManager& data = DataManager::Instance();
    if (!forCoins()) {
        data.DailyVideoShieldIncrease();
        AddShield("free");
        UpdateButton();
        return UpdateTimerLabel();
    }
    // Payment comes first and decides: at a cost of 100 the balance is to change by -100, and if
    // that is refused the popup opens and no shield is given.
    if (!data.ChangeCoinsCountBy(-data.pwShieldCost(), "purchase", "shield", true)) {
        GameStateController::Instance().ShowNoCoinsPopup();
        return;
    }
    AddShield("shop");
    UpdateButton();
}

// Shared by both ways of getting a shield; the reason tells them apart as "free" or "shop".
void CellShopShield::AddShield(std::string_view reason) const {
    DataManager::Instance().ChangeShieldsCountBy(1, reason, true);
    GameStateController::PlayBuySound();
    Celebrate();
    FloatLabel("+1 ^");
}

} // namespace quillrun
