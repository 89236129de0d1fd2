/*
 * Builds the picture nodes of a template. AddPicture makes a box of the sprite's own size with an
 * Image on it, and frames, patterns, flip books and masks start from that, then change the mode or
 * placement or add a component that animates. Rays and glare lie in a box with a RectClip, which
 * cuts off what reaches past it.
 */
#include "app/UI/Kit/Pictures.h"

#include "app/UI/Kit/Containers.h"
#include "app/UI/Kit/Effects/Shine.h"
#include "engine/UI/RectClip.h"

namespace quillrun {
namespace {

constexpr float RaysFramesPerSecond = 8;
constexpr float ShineInset = 2;

} // namespace

Widget<Image> AddPicture(Node& parent, const Sprite& sprite) {
    return AddBox(parent, sprite.size().x, sprite.size().y)->Add<Image>(sprite, ImageMode::Centered);
}

Widget<Image> AddPicture(Node& parent, std::string_view sprite) {
    return AddPicture(parent, Sprite::Named(sprite));
}

Widget<Image> AddFrame(Node& parent, std::string_view sprite) {
    const Widget<Image> frame = AddPicture(parent, sprite);
    frame->setMode(ImageMode::Stretched);
    return frame;
}

Widget<Image> AddPattern(Node& parent, std::string_view sprite) {
    // Fill takes the pattern out of its parent's layout, so it can lie behind the rows of a panel
    // without taking up room.
    const Widget<Image> pattern = AddPicture(parent, sprite).Fill();
    pattern->setMode(ImageMode::Tiled);
    return pattern;
}

Widget<Image> AddSolid(Node& parent, Color color) {
    return AddBox(parent).Fill()->Add<Image>(color);
}

Widget<Image> AddRule(Node& parent) {
    const Widget<Image> rule = AddFrame(parent, "ui/frames/rule");
    // Replaces the width alone; the height stays that of the sprite.
    Placement::Span(rule);
    AddPicture(rule, "ui/frames/rule-knot");
    return rule;
}

Widget<> AddShowcase(Node& parent, float height, Color rays) {
    const Widget<> showcase = AddBox(parent, 0, height).Named("Showcase");
    Placement::Span(showcase);
    // The clip sits on an inner box, so it cuts the rays but not what a caller adds to the
    // showcase itself.
    const Widget<> niche = AddBox(showcase).Fill();
    niche->Add<RectClip>();
    AddFlipBook(niche, "ui/effects/rays", RaysFramesPerSecond).Tint(rays);
    return showcase;
}

Widget<UISpriteEffect> AddFlipBook(Node& parent, std::string_view sprite, float framesPerSecond) {
    // The picture gives the node its size, and the frames of the same name then play in its image.
    return AddPicture(parent, sprite)
        .node()
        .Add<UISpriteEffect>(Sprite::Frames(sprite),
                             UISpriteEffect::Settings{.animationRate = framesPerSecond, .looped = true});
}

Widget<UIMaskController> AddMaskPicture(Node& parent, int maskId, bool animated) {
    constexpr float HeroSize = 12;
    // Without a sprite the picture has no size of its own to go by, so it is set here.
    return AddPicture(parent)
        .Size(HeroSize, HeroSize)
        .node()
        .Add<UIMaskController>(UIMaskController::Settings{.maskId = maskId, .animateOnStart = animated});
}

Widget<StarsEffectController> AddSparkles(Node& parent, StarsEffectController::Settings settings) {
    return AddBox(parent).Named("Sparkles").Fill()->Add<StarsEffectController>(settings);
}

Widget<Shine> AddShine(Node& parent, ShineRhythm rhythm) {
    const Widget<> window = AddBox(parent).Named("Shine").Fill(ShineInset);
    window->Add<RectClip>();
    return window->Add<Shine>(AddPicture(window, "ui/effects/glare").node(), rhythm);
}

} // namespace quillrun
