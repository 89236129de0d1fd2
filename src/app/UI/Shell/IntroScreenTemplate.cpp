/*
 * Builds the title screen's nodes and hands the controller the parts that it moves. The helpers
 * fill one scene from back to front, sky, ruin, fronds and logo, because what is added later lies
 * above. The snow, the controls and the mask are kept outside that scene, so the dive does not
 * scale them. The view is filled along the way and must be complete when the controller is added
 * at the end, since it is passed by value.
 */
#include "app/UI/Kit/Effects/NewYearDecoration.h"
#include "app/UI/Kit/Effects/SnowEffectController.h"
#include "app/UI/Kit/Kit.h"
#include "app/UI/Shell/DriftingClouds.h"
#include "app/UI/Shell/IntroScreenController.h"
#include "engine/UI/AnimationTriggers.h"
#include "engine/UI/RectClip.h"

namespace quillrun {
namespace {

/// The scene is drawn around the middle of the temple's gate, through which the tap dives. This is how far
/// that lies below the middle of the screen.
constexpr float GateDepth = 52;

/// `y` is that of the picture's lower edge.
Widget<Image> AddLayer(Node& scene, std::string_view sprite, float x, float y) {
    const auto layer = AddPicture(scene, fmt::format("shell/intro/{}", sprite));
    layer.node().setPivot(At::Bottom);
    layer.node().setAnchoredPosition({x, y});
    return layer;
}

// The name serves twice, for the layer's still picture and for the frames of its animation.
UISpriteEffect& AddAnimation(Node& scene, std::string_view sprite, float x, float y,
                             UISpriteEffect::Settings settings) {
    return AddLayer(scene, sprite, x, y)
        .node()
        .Add<UISpriteEffect>(Sprite::Frames(fmt::format("shell/intro/{}", sprite)), settings);
}

void AddSky(Node& scene, IntroScreenController::View& view) {
    AddLayer(scene, "sky", 0, -24);
    // Centred at 140 and 190 high, the box spans 45 to 235 above the gate. Added before the moon,
    // the stars stay behind it.
    const auto stars = AddBox(scene, 216, 190).Pin(At::Center, 0, 140);
    AddSparkles(stars, {.starsColor = Palette::Freeze, .generationRate = 6});
    view.stars = stars;
    AddLayer(scene, "moon", 0, 4);
    // The clouds pass in front of the moon but behind the temple, which is added after them.
    AddBox(scene, 216, 120).Pin(At::Center, 0, 88)->Add<DriftingClouds>(Sprite::Frames("shell/intro/cloud"));
}

void AddRuin(Node& scene) {
    constexpr UISpriteEffect::Settings Flicker{.animationRate = 10, .looped = true, .randomize = true};
    // The jungle, the temple and its light share the lower edge of -48, which keeps them in line
    // with each other.
    AddLayer(scene, "far-jungle", 0, -48);
    AddLayer(scene, "temple", 0, -48);
    AddLayer(scene, "temple-light", 0, -48);
    AddAnimation(scene, "flame", -28.5f, -2, Flicker);
    AddAnimation(scene, "flame", 28.5f, -2, Flicker);
    AddMaskPicture(scene).Scaled(2).Pin(At::Center, 0, 58);
    AddLayer(scene, "undergrowth", 0, -136);
    AddSparkles(AddBox(scene, 200, 70).Pin(At::Center, 0, -30),
                {.starsColor = Palette::Green, .generationRate = 2});
}

void AddLeaves(Node& scene, IntroScreenController::View& view) {
    // The fronds hold still at first, as the controller's StirLeaves sets them going one at a
    // time.
    constexpr UISpriteEffect::Settings Sway{.animationRate = 8, .animateAtStart = false};
    for (const float side : {-1.0f, 1.0f}) {
        UISpriteEffect& frond = AddAnimation(scene, "frond", side * 86, -92, Sway);
        // The picture is used as drawn on the left, at x = -86 with scale 1, and mirrored on the
        // right, at x = 86 with scale -1.
        frond.node().setLocalScale({-side, 1});
        view.leaves.emplace_back(frond);
    }
}

/// The quill runs from left to right, and the letters appear behind it.
AnimationTriggers& AddLogo(Node& scene) {
    constexpr Vec2 Size{148, 72};
    constexpr float WritingSeconds = 1.4f;
    constexpr int Strokes = 7;
    constexpr Vec2 QuillRest{123, 5};

    Node& logo = AddBox(scene, Size.x, Size.y).Named("Logo").Pin(At::Center, 0, 144);
    // The box starts with no width and clips its pictures to it. They are pinned to its left edge,
    // so they stay in place while it widens and uncovers them.
    const auto ink = AddBox(logo, 0, Size.y).Pin(At::Left);
    ink->Add<RectClip>();
    AddPicture(ink, "shell/logo/shadow").Pin(At::Left);
    AddPicture(ink, "shell/logo/letters").Pin(At::Left);
    const auto quill = AddFlipBook(logo, "shell/logo/quill", 3).Pin(At::BottomLeft, 0, QuillRest.y);

    // The clip is built after this function has returned, so the lambda captures by value.
    return logo.Add<AnimationTriggers>().Define("Write", [=](AnimationTriggers& clip) {
        const Tween writing = clip.Sequence(Ease::InOutQuad);
        // Seven strokes make 14 moves of 0.1 s each: odd ones lift the quill from 5 to 27, even
        // ones bring it down. The last is even, so it ends at rest.
        for (int stroke = 1; stroke <= 2 * Strokes; ++stroke)
            writing.Append(clip.Animate(quill).AnchoredY(QuillRest.y + (stroke % 2 == 1 ? 22 : 0),
                                                         WritingSeconds / (2 * Strokes)));
        // Both run alongside the strokes and are linear, so ink and quill keep together: after 0.7
        // s the quill is at 61.5 and the ink 65.5 wide. The whole takes 1.4 s, within the 2 s that
        // the controller waits.
        return writing.Insert(0, clip.Animate(quill).AnchoredX(QuillRest.x, WritingSeconds).Linear())
            .Insert(0, clip.Animate(ink).Width(QuillRest.x + 8, WritingSeconds).Linear());
    });
}

} // namespace

IntroScreenController& IntroScreenTemplate(Node& root) {
    root.setName("Intro");
    IntroScreenController::View view;

    AddSolid(root, Color::Black());
    // With its middle on the gate, the scene can grow 60 times while the gate stays put. Heights
    // inside count from there: the logo at 144 is 144 - 52 = 92 above the middle of the screen.
    Node& scene = AddBox(root).Named("Scene").Pin(At::Center, 0, -GateDepth);
    view.content = scene;
    AddSky(scene, view);
    AddRuin(scene);
    AddLeaves(scene, view);
    view.logo = AddLogo(scene);
    // The label is part of the scene and dives with it, unlike the button that it speaks for.
    view.tapLabel = AddHeading(scene, "str.tapToPlay").Width(120).Pin(At::Center, 0, -64).Outlined();

    const auto snow = AddBox(root).Fill();
    view.snow = snow->Add<SnowEffectController>(SnowEffectController::Settings{});
    snow->Add<NewYearDecoration>();

    // The whole screen is the button, and it needs no focus mark to say so.
    const auto content = AddCanvas(root, SortingOrder::Screen);
    Node& everywhere = AddBox(content).Named("TapToPlay").Fill();
    view.tapToPlay = everywhere.Add<ButtonExt>(
        ButtonExt::View{.button = everywhere.Add<Button>(), .activeZone = everywhere.Add<Image>()});
    // UpdateActiveButton focuses the button of the highest priority, so this puts the tap ahead of
    // those with less.
    view.tapToPlay->setPriority(1);

    // Added after the button that fills the screen, the row lies above it and receives its own
    // presses.
    const auto buttons = AddRow(content).Dock(At::Bottom, Look::Margin, Look::Margin).Align(At::Right);
    view.buttonRow = buttons;
    view.settings = AddIconButton(buttons, "Settings", "ui/icons/settings");

    view.screenMask = AddScreenMask(root);
    return root.Add<IntroScreenController>(view);
}

} // namespace quillrun
