/*
 * Spawns twinkling stars that look after themselves: each child node gets a sprite effect that
 * destroys it after its last frame. So no list is kept, and the emission decides only how many are
 * added, in a burst on activation and then frame by frame.
 */
#include "app/UI/Kit/Effects/StarsEffectController.h"

#include "app/UI/Kit/Effects/UISpriteEffect.h"
#include "engine/Core/Random.h"

namespace quillrun {
namespace {

constexpr int PrewarmCount = 20;

struct StarKind {
    std::string_view sprite;
    float framesPerSecond;
};
// Picked with equal chances, so the small twinkle, listed twice at different speeds, makes up two
// stars in three.
constexpr StarKind Kinds[] = {
    {"ui/effects/twinkle-small", 7}, {"ui/effects/twinkle-small", 11}, {"ui/effects/twinkle", 13}};

/// An even coordinate within this length around 0.
float RandomCoordinate(float length) {
    // A length of 100 draws a whole number from -25 to 25, and doubling it gives even coordinates
    // from -50 to 50.
    const int min = static_cast<int>(length * -0.25f);
    return static_cast<float>(2 * Random::Range(min, 1 - min));
}

} // namespace

void StarsEffectController::ActivateEmitter() {
    _emission.Activate(_settings.timeout);
    if (_settings.prewarmEmitter)
        AddStars(PrewarmCount);
}

void StarsEffectController::WhenStarted() {
    if (_settings.activateEmitterOnStart)
        ActivateEmitter();
}

void StarsEffectController::AddStars(int count) {
    for (int i = 0; i < count; ++i) {
        Node& star = node().AddChild();
        star.SetAsFirstSibling();
        star.setAnchoredPosition({RandomCoordinate(node().width()), RandomCoordinate(node().height())});
        // Comes before the effect, which supplies the sprite: it shows its first frame as soon as
        // it is created.
        star.Add<Image>(Sprite(), ImageMode::Centered).setColor(_settings.starsColor);
        const StarKind& kind = Kinds[Random::Range(0, static_cast<int>(std::size(Kinds)))];
        star.Add<UISpriteEffect>(
            Sprite::Frames(kind.sprite),
            UISpriteEffect::Settings{.animationRate = kind.framesPerSecond, .destroyAtEnd = true});
    }
}

} // namespace quillrun
