/*
 * Drives two cells of the shop's strip, the piggy bank and the idle income, both read from
 * DataManager. The bank cell first shows the previous amount in Initialize, then Animate runs the
 * fill up to the present one while coins drop in; the order matters, because the fill starts from
 * whatever the bar shows. The bank's button doubles as the sign that it is full, and each landing
 * coin looks at it. The idle cell redraws its time each step until the maximum is reached, after
 * which only a new filling or a state event wakes it.
 */
#include "app/Data/DataManager.h"
#include "app/UI/Kit/Buttons/ButtonExt.h"
#include "app/UI/Kit/ProgressBar.h"
#include "app/UI/Main/Header/ButtonPiggyBank.h"
#include "app/UI/Shell/GameStateController.h"
#include "app/UI/Shop/CellShop.h"
#include "engine/Core/Random.h"
#include "engine/Scene/Instantiate.h"
#include "engine/UI/Image.h"
#include "helpers/Feedbacks/HapticController.h"
#include "helpers/Feedbacks/SoundController.h"
#include "helpers/Localization/TextLocalizable.h"
#include "helpers/TimeManager/QvTimeManager.h"

#include <fmt/format.h>

#include <cmath>
#include <numbers>

namespace quillrun {
namespace {

// As long as a coin takes to appear and fall, 0.1 + 0.3 seconds, so the bar starts to move when
// the first coin lands.
constexpr float FillDelay = 0.4f;
constexpr float ShortestFill = 0.2f;
constexpr float LongestFill = 1;
/// A coin for each tenth of the bank that was added, within these bounds.
constexpr float FewestCoins = 0.2f;
constexpr float MostCoins = 2;
constexpr float CoinStep = 0.1f;
constexpr float SecondsBetweenCoins = 0.1f;
constexpr float StartRadius = 30;
constexpr float ArrivalRadius = 10;
constexpr float AppearSeconds = 0.1f;
constexpr float FallSeconds = 0.3f;
constexpr float BounceSeconds = 0.3f;
constexpr float FadeSeconds = 0.2f;
constexpr float JoltSeconds = 0.2f;
constexpr float PulseScale = 1.1f;

// The maximum counts as at least 1, so a zero from the data cannot end in a division by zero: 250
// of 1000 gives 0.25, and 1200 of 1000 stays at 1.
float Share(int value, int maximum) {
    return std::clamp(static_cast<float>(value) / static_cast<float>(std::max(maximum, 1)), 0.0f, 1.0f);
}

} // namespace

void CellShopPiggyBank::WhenCreated() {
    _view.button->OnClick(*this, [] { GameStateController::Instance().ShowPiggyBank("collect"); });
}

void CellShopPiggyBank::WhenEnabled() {
    Listen(DataManager::OnProductPurchased, &CellShopPiggyBank::ProductPurchased);
}

/// Breaking the bank open empties it.
void CellShopPiggyBank::ProductPurchased(ProductId productId) {
    if (productId != ProductId::PiggyBank)
        return;
    Celebrate();
    // A fill still running would write over the zeros set below.
    KillTweensOf(_parts.bar);
    _parts.full->node().SetActive(false);
    _view.button->node().SetActive(false);
    _parts.bar->setFillAmount(0);
    _parts.iconFill->setFillAmount(0);
    _parts.bar->SetParams({"0"});
}

void CellShopPiggyBank::Initialize(CellShopType type) {
    CellShop::Initialize(type);
    _parts.value->SetParams(DataManager::Instance().piggyCoinsMax());
    UpdateContent();
}

/// Shows what was shown last; Animate brings it up to date.
void CellShopPiggyBank::UpdateContent() {
    const DataManager& data = DataManager::Instance();
    const bool full = data.piggyCoinsPrev() >= data.piggyCoinsMax();
    _parts.full->node().SetActive(full);
    _view.button->node().SetActive(full);
    ShowFill(Share(data.piggyCoinsPrev(), data.piggyCoinsMax()));
}

void CellShopPiggyBank::ShowFill(float fill) {
    _parts.bar->setFillAmount(fill);
    _parts.iconFill->setFillAmount(fill);
    _parts.bar->SetParams({fmt::format("{:.1f}", fill * 100)});
}

void CellShopPiggyBank::Animate() {
    DataManager& data = DataManager::Instance();
    if (!data.animatePiggyBank())
        return;
    const int maximum = std::max(data.piggyCoinsMax(), 1);
    const bool fullTarget = data.piggyCoins() >= maximum;
    const float end = Share(data.piggyCoins(), maximum);
    const float start = Share(data.piggyCoinsPrev(), maximum);
    // Only the length comes from the two shares: from 100 to 600 of 1000 the bar runs for 0.5
    // seconds, and from 100 to 150 for the shortest 0.2.
    const float seconds = std::clamp(end - start, ShortestFill, LongestFill);

    ProgressBar& bar = *_parts.bar;
    Component::Animate(bar)
        .Value(bar.fillAmount(), end, seconds, [this](float fill) { ShowFill(fill); })
        .Delay(FillDelay)
        .OnComplete([this, end, fullTarget] {
            ShowFill(end);
            // The label and the button wait for the end of the fill, so coins that land in a bank
            // with room before then are still let in.
            _parts.full->node().SetActive(fullTarget);
            _view.button->node().SetActive(fullTarget);
        });

    // Unlike the shares this is not capped at a full bank, so coins fly even when the bar has no
    // way left to go. An amount of 0.05 is raised to 0.2 and throws two coins, at 0 and 0.1
    // seconds.
    const float added =
        static_cast<float>(data.piggyCoins() - data.piggyCoinsPrev()) / static_cast<float>(maximum);
    float left = std::clamp(added, FewestCoins, MostCoins);
    for (int index = 0; left > 0; ++index, left -= CoinStep)
        ThrowCoin(static_cast<float>(index) * SecondsBetweenCoins);
    data.setAnimatePiggyBank(false);
}

void CellShopPiggyBank::ThrowCoin(float delay) {
    Node& icon = *_view.icon->node().parent();
    const Ref<Node> coin = Instantiate(icon, PiggyCoinTemplate);
    coin->setName("Coin");
    const float angle = static_cast<float>(Random::Range(0, 360)) * std::numbers::pi_v<float> / 180;
    const Vec2 direction{std::cos(angle), std::sin(angle)};
    // At an angle of 90 degrees the coin starts at (0, 30) and falls to (0, 10), towards the
    // middle. It has no size until its delay is over.
    coin->setAnchoredPosition(direction * StartRadius);
    coin->setScale(0);
    Sequence()
        .AppendInterval(delay)
        .Append(Component::Animate(coin).Scale(1, AppearSeconds))
        .Append(
            Component::Animate(coin).AnchoredMove(direction * ArrivalRadius, FallSeconds).Eased(Ease::InCirc))
        .OnComplete([this, coin, direction] {
            if (coin)
                DeliverCoin(*coin, direction);
        });
}

/// A bank that was full already turns the coin away.
void CellShopPiggyBank::DeliverCoin(Node& coin, Vec2 direction) {
    HapticController::Instance().Play(HapticPattern::Medium);
    Node& icon = _view.icon->node();
    // Coins land 0.1 seconds apart and a jolt lasts 0.2, so the jolt of the coin before is usually
    // still running.
    KillTweensOf(icon);
    if (_view.button->node().active()) {
        SoundController::Instance().PlayAudioClip(AudioClip::Named("ui/coin_reject"), 1, 0.8f);
        Component::Animate(coin)
            .AnchoredMove({direction.x * StartRadius, direction.y - 20}, BounceSeconds)
            .OnComplete([&coin] { coin.Destroy(); });
        if (Image* picture = coin.GetInChildren<Image>())
            Component::Animate(*picture).Fade(0, FadeSeconds).Eased(Ease::InCirc);
        icon.setAnchoredPosition(direction * -2);
        Component::Animate(icon).AnchoredMove({}, JoltSeconds);
        return;
    }
    SoundController::Instance().PlayAudioClip(AudioClip::Named("ui/coin"), 1, 1.5f);
    coin.Destroy();
    icon.setScale(PulseScale);
    Component::Animate(icon).Scale(1, JoltSeconds);
}

void CellShopIdleIncome::WhenCreated() {
    _view.button->OnClick(*this, [] { GameStateController::Instance().ShowIdleIncome("btn_idle_pressed"); });
}

void CellShopIdleIncome::WhenEnabled() {
    Listen(DataManager::OnIdleIncomeStateChanged, &CellShopIdleIncome::UpdateContent);
}

void CellShopIdleIncome::Initialize(CellShopType type) {
    CellShop::Initialize(type);
    UpdateContent();
}

void CellShopIdleIncome::UpdateContent() {
    const DataManager& data = DataManager::Instance();
    // Blinking is settled here and not in UpdateTime, so it follows fillings and state events, not
    // the steps.
    _view.button->setBlinkAnimationEnabled(data.idleTime() >= data.idleIncomeTimeMax());
    UpdateTime();
}

void CellShopIdleIncome::UpdateTime() {
    const DataManager& data = DataManager::Instance();
    // Once this is set, EveryStep leaves the bar alone; UpdateContent has to run again, from
    // Initialize or the state event, to clear it.
    _isMax = data.isIdleMaxTime();
    _bar->setFillAmount(Share(data.idleTime(), data.idleIncomeTimeMax()));
    if (_isMax)
        return _bar->SetText("str.btn.upgrade.max");
    const TimeText time = QvTimeManager::SeparateTimeToShortLocalizedString(data.idleTime());
    _bar->SetText(time.key, time.parameters);
}

void CellShopIdleIncome::EveryStep() {
    if (!_isMax && type() != CellShopType::Undefined)
        UpdateTime();
}

} // namespace quillrun
