/*
 * Turns a deposit into a short shower of coins around the gauge button. ShowerFor works out how
 * many coins fly and how many of them fit, AnimateProgress starts them at even intervals together
 * with one fill tween, and each coin ends in Accept or Refuse. The timing constants are shared
 * between the coins and the fill, so a change to one moves both.
 */
#include "app/UI/Main/Header/ButtonPiggyBank.h"

#include "app/Data/DataManager.h"
#include "engine/Core/Random.h"
#include "engine/Scene/Instantiate.h"
#include "helpers/Feedbacks/HapticController.h"
#include "helpers/Feedbacks/SoundController.h"
#include "helpers/Settings/GameSettings.h"

#include <cmath>
#include <numbers>

namespace quillrun {
namespace {

constexpr std::int64_t MostCoins = 10;
constexpr float SecondsBetweenCoins = 0.1f;
constexpr float AppearSeconds = 0.1f;
constexpr float FallSeconds = 0.3f;
constexpr float BounceSeconds = 0.2f;
constexpr float PulseScale = 1.1f;
/// The pitch rises by this much for each second that a coin waits.
constexpr float PitchRise = 0.2f;

/// Distances from the middle of the button.
constexpr float StartRadius = 24;
constexpr float AcceptRadius = 10;
constexpr float RefuseRadius = 12;
constexpr float BounceRadius = 18;

// Picks a whole degree and turns it into a unit vector: 90 gives about (0, 1).
Vec2 RandomDirection() {
    const float angle = static_cast<float>(Random::Range(0, 360)) * std::numbers::pi_v<float> / 180;
    return {std::cos(angle), std::sin(angle)};
}

} // namespace

// One coin flies for each percent of the maximum that was added, from 1 up to 10. From 90 to 130
// with a maximum of 100, 40 are added and 10 kept, so 10 coins fly and 10 * 10 / 40 = 2 are
// accepted, rounded down. If nothing was added, a single coin flies and is refused. The products
// are 64-bit so that large amounts don't overflow, and a maximum of 0 counts as 1.
ButtonPiggyBank::Shower ButtonPiggyBank::ShowerFor(int before, int after, int maximum) {
    const std::int64_t added = std::max(after - before, 0);
    const std::int64_t kept = added - std::clamp<std::int64_t>(after - maximum, 0, added);
    const std::int64_t count = std::clamp<std::int64_t>(added * 100 / std::max(maximum, 1), 1, MostCoins);
    return {static_cast<int>(count), added > 0 ? static_cast<int>(kept * count / added) : 0};
}

void ButtonPiggyBank::UpdateWithValue(int coins) const {
    Show(coins, DataManager::Instance().piggyCoinsMax());
}

void ButtonPiggyBank::AnimateProgress(int coins) {
    const DataManager& data = DataManager::Instance();
    const Shower shower = ShowerFor(data.piggyCoinsPrev(), data.piggyCoins(), data.piggyCoinsMax());
    // The accepted coins fly first, and those that bounce follow.
    for (int i = 0; i < shower.count; ++i)
        FlyCoin(static_cast<float>(i) * SecondsBetweenCoins, i < shower.accepted);

    _view.imgDecoration->setColor(GameSettings::legendaryColor());
    // The fill waits 0.1 + 0.3 = 0.4 seconds, until the first coin lands, and then grows for 0.1
    // seconds per accepted coin. The animate flag is cleared only when it completes.
    Animate(_view.imgFillLevel)
        .To(&Image::fillAmount, &Image::setFillAmount, Share(data.piggyCoins(), data.piggyCoinsMax()),
            static_cast<float>(shower.accepted) * SecondsBetweenCoins)
        .Delay(AppearSeconds + FallSeconds)
        .OnComplete([this, coins] {
            UpdateWithValue(coins);
            DataManager::Instance().setAnimatePiggyBank(false);
        });
}

void ButtonPiggyBank::FlyCoin(float delay, bool accepted) {
    const Ref<Node> coin = Instantiate(node(), PiggyCoinTemplate);
    const Vec2 direction = RandomDirection();
    coin->setAnchoredPosition(direction * StartRadius);
    // At scale 0 the coin stays unseen while its delay runs.
    coin->setScale(0);
    const Vec2 arrival = direction * (accepted ? AcceptRadius : RefuseRadius);
    Sequence()
        .AppendInterval(delay)
        .Append(Animate(coin).Scale(1, AppearSeconds))
        .Append(Animate(coin).AnchoredMove(arrival, FallSeconds).Eased(Ease::InCirc))
        .OnComplete([=, this] { accepted ? Accept(*coin, delay) : Refuse(*coin, direction, delay); });
}

void ButtonPiggyBank::Accept(Node& coin, float delay) {
    HapticController::Instance().Play(HapticPattern::Medium);
    SoundController::Instance().PlayAudioClip(AudioClip::Named("ui/coin"), 1, 1 + PitchRise * delay);
    coin.Destroy();
    Node& pulsing = button().node();
    // Coins land 0.1 seconds apart but a pulse lasts 0.2, so the previous one may still be running
    // and would fight over the scale.
    KillTweensOf(pulsing);
    pulsing.setScale(PulseScale);
    Animate(pulsing).Scale(1, BounceSeconds);
}

void ButtonPiggyBank::Refuse(Node& coin, Vec2 direction, float delay) {
    HapticController::Instance().Play(HapticPattern::Light);
    SoundController::Instance().PlayAudioClip(AudioClip::Named("ui/coin_reject"), 1.5f,
                                              1.2f + PitchRise * delay);
    // The coin moves back out from radius 12 to 18 while it shrinks. Both tweens take equally
    // long, and the end of the shrinking destroys it.
    Animate(coin).AnchoredMove(direction * BounceRadius, BounceSeconds);
    Animate(coin).Scale(0, BounceSeconds).Eased(Ease::InCirc).OnComplete([&coin] { coin.Destroy(); });
}

} // namespace quillrun
