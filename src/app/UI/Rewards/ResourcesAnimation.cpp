/*
 * Spawns reward icons at a point, flies them to a counter and cleans up after a fixed time. The
 * public methods all end in AddItems, which wakes the node, restarts the shared timeout, builds
 * the icons and hands each to Launch. A landing plays the sound, pops the target and destroys the
 * icon. EveryFrame counts the timeout down, removes whatever is left and deactivates the node
 * until the next batch.
 */
#include "app/UI/Rewards/ResourcesAnimation.h"

#include "app/UI/Rewards/CardFace.h"
#include "app/UI/Rewards/Celebration.h"
#include "engine/Core/Random.h"
#include "engine/UI/Image.h"

namespace quillrun {
namespace {

constexpr float TimeoutSeconds = 2;
constexpr float FlightSeconds = 0.6f;
constexpr float SecondsBetweenIcons = 0.1f;
constexpr float PitchStep = 0.02f;
constexpr int Scatter = 5;
constexpr float PopScale = 1.1f;
constexpr float IconPopSeconds = 0.1f;
constexpr float TargetPopSeconds = 0.2f;

float ScatterOffset() {
    return static_cast<float>(Random::Range(-Scatter, Scatter));
}

} // namespace

void ResourcesAnimation::AddCoins(Vec2 source, Ref<Node> target, int amount, float delay) {
    AddItems(_view.coin, source, target, amount, delay, "ui/coin");
}

void ResourcesAnimation::AddShields(Vec2 source, Ref<Node> target, int amount, float delay) {
    AddItems(_view.shield, source, target, amount, delay, "ui/shield");
}

void ResourcesAnimation::AddSkipits(Vec2 source, Ref<Node> target, int amount, float delay) {
    AddItems(_view.skipit, source, target, amount, delay, "ui/skipit");
}

void ResourcesAnimation::AddPowerupCards(Vec2 source, Ref<Node> target, int type, int amount, float delay) {
    AddCards(CardFace::OfPowerup(type), source, target, amount, delay);
}

void ResourcesAnimation::AddMaskCards(Vec2 source, Ref<Node> target, int maskId, int amount, float delay) {
    AddCards(CardFace::OfMask(maskId), source, target, amount, delay);
}

void ResourcesAnimation::AddCards(const CardFace& face, Vec2 source, Ref<Node> target, int amount,
                                  float delay) {
    for (Node* card : AddItems(_view.card, source, target, amount, delay, "ui/card"))
        face.PaintOn(*card->Get<Image>(), *card->child(0).Get<Image>());
}

std::vector<Node*> ResourcesAnimation::AddItems(IconTemplate build, Vec2 source, Ref<Node> target, int amount,
                                                float delay, std::string_view sound) {
    if (amount <= 0)
        return {};
    // Each batch restarts the clock, but neither amount nor delay lengthens it. Without a delay
    // the fifteenth icon starts at 1.4 and lands at 2.0 seconds, just as time runs out.
    _timeout = TimeoutSeconds;
    node().SetActive(true);

    std::vector<Node*> icons;
    for (int i = 0; i < amount; ++i) {
        Node& icon = *icons.emplace_back(&build(node()));
        icon.setPosition(amount == 1 ? source : source + Vec2{ScatterOffset(), ScatterOffset()});
        const auto place = static_cast<float>(i);
        Launch(icon, target, delay + SecondsBetweenIcons * place, sound, 1 + PitchStep * place);
    }
    return icons;
}

void ResourcesAnimation::Launch(Node& icon, Ref<Node> target, float delay, std::string_view sound,
                                float pitch) {
    // The end is read once here, so an icon does not follow a target that moves during the flight.
    const Vec2 end = target ? target->position() : Vec2{};
    // Runs after this method has returned, so it copies what it needs and tests the target again
    // on landing.
    const auto land = [=, this, flown = Ref(icon)] {
        Celebration::Play(sound, 1, pitch);
        if (target)
            AnimateTarget(*target);
        flown->Destroy();
    };
    icon.setScale(PopScale);
    Animate(icon).Scale(1, IconPopSeconds);
    // Constant speed in x and growing speed in y bend the path. Both tweens last equally long, so
    // one landing callback is enough.
    Animate(icon).MoveX(end.x, FlightSeconds).Linear().Delay(delay);
    Animate(icon).MoveY(end.y, FlightSeconds).Eased(Ease::InQuad).Delay(delay).OnComplete(land);
}

void ResourcesAnimation::AnimateTarget(Node& target) {
    // Icons start 0.1 seconds apart and a pop lasts 0.2, so the previous pop is often still
    // running and has to go first.
    KillTweensOf(target);
    target.setScale(PopScale);
    Animate(target).Scale(1, TargetPopSeconds);
}

void ResourcesAnimation::EveryFrame() {
    _timeout -= Time::delta();
    if (_timeout > 0)
        return;
    for (Node* icon : node().children()) {
        KillTweensOf(*icon, KillMode::Complete);
        icon->Destroy();
    }
    node().SetActive(false);
}

} // namespace quillrun
