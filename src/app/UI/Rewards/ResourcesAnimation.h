#pragma once

#include "engine/Scene/Component.h"

namespace quillrun {

struct CardFace;

/// Flies streams of small icons from where a reward was shown to the counter of its kind, which bounces as
/// each one lands. It is decoration only: the caller has credited the reward.
///
/// `source` is a world position. Without a `target` the icons fly to the middle of the screen.
class ResourcesAnimation final : public Component {
public:
    using IconTemplate = Node& (*)(Node& parent);
    struct View {
        IconTemplate coin;
        IconTemplate shield;
        IconTemplate skipit;
        /// An image, whose first child is the image for the card's icon.
        IconTemplate card;
    };

    explicit ResourcesAnimation(View view) : _view(view) {}

    void AddCoins(Vec2 source, Ref<Node> target, int amount, float delay);
    void AddShields(Vec2 source, Ref<Node> target, int amount, float delay);
    void AddSkipits(Vec2 source, Ref<Node> target, int amount, float delay);
    void AddPowerupCards(Vec2 source, Ref<Node> target, int type, int amount, float delay);
    void AddMaskCards(Vec2 source, Ref<Node> target, int maskId, int amount, float delay);

private:
    void WhenCreated() override { node().SetActive(false); }
    void EveryFrame() override;

    void AddCards(const CardFace& face, Vec2 source, Ref<Node> target, int amount, float delay);
    std::vector<Node*> AddItems(IconTemplate build, Vec2 source, Ref<Node> target, int amount, float delay,
                                std::string_view sound);
    void Launch(Node& icon, Ref<Node> target, float delay, std::string_view sound, float pitch);
    void AnimateTarget(Node& target);

    View _view;
    /// The seconds until whatever still flies must land.
    float _timeout = 0;
};

ResourcesAnimation& ResourcesAnimationTemplate(Node& root);

} // namespace quillrun
