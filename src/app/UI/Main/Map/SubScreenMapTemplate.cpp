/*
 * Builds the map tab and the pieces that repeat along its trail: the stage buttons, the lines
 * between them and the effect of an unlock. SubScreenMapTemplate lays the scenery behind a
 * scrolled content, collects the parts that the controller moves in a View and adds the controller
 * last, when the View is complete. Lines and stage buttons begin inactive and are made by their
 * own templates, each on a node that the caller supplies.
 */
#include "app/Data/DataManager.h"
#include "app/UI/Kit/Buttons/FocusMark.h"
#include "app/UI/Kit/Kit.h"
#include "app/UI/Main/Map/ButtonStageController.h"
#include "app/UI/Main/Map/Parallax.h"
#include "app/UI/Main/Map/SubScreenMapController.h"
#include "engine/UI/RectClip.h"

namespace quillrun {
namespace {

constexpr Vec2 StageSize{30, 26};
constexpr float StarSpacing = 8;
/// A column and a half beyond the screen, so that the gamepad always finds the next stage.
constexpr float WindowReach = 75;
/// The ground, from the middle of the tab: a little below the lowest row.
constexpr float GroundY = -78;
constexpr float TorchFramesPerSecond = 10;

/// Puts the middle of a node on the middle of its parent's left edge, where the trail is measured from.
Widget<> OnTrail(Widget<> thing) {
    thing->SetAnchor(At::Left);
    return thing;
}

/// A pattern across the tab, whose lower edge is `y` above `anchorY`.
Widget<Image> AddStrip(Node& area, std::string_view sprite, float anchorY, float y) {
    const auto strip = AddPattern(area, sprite);
    // Both anchors have the same height, so the width follows the tab and the offsets alone give
    // the height. The torches, at -78 + 11, have their lower edge 67 below the middle.
    strip.node().SetAnchors({0, anchorY}, {1, anchorY});
    strip.node().SetOffsets({0, y}, {0, y + strip->sprite().size().y});
    return strip;
}

void AddScenery(Node& area, Node& content) {
    // The pace grows from the far layers to the near ones: 0.04 for the stars, 0.2 and 0.5 for
    // what stands behind, 1 for the ground and 1.4 for the plants in front.
    const auto slide = [&](Widget<Image> pattern, float pace) -> Node& {
        return pattern.node().Add<Parallax>(*pattern, content, pace).node();
    };
    AddSolid(area, Color::Black());
    slide(AddPattern(area, "ui/map/stars"), 0.04f);
    // Not passed to `slide`, so the moon keeps its corner while the layers move.
    AddPicture(area, "ui/map/moon").Pin(At::TopRight, -14, -17).Mirrored();
    slide(AddStrip(area, "ui/map/temples", 0.5f, GroundY), 0.2f);
    slide(AddStrip(area, "ui/map/jungle", 0.5f, GroundY), 0.5f);

    const auto earth = AddPattern(area, "ui/map/earth");
    // Reaches from the tab's lower edge up to the ground line, 78 below the middle, so a higher
    // tab shows more earth and no gap.
    earth.node().SetAnchors(At::BottomLeft, At::Right);
    earth.node().SetOffsets({}, {0, GroundY});
    slide(earth, 1);
    slide(AddStrip(area, "ui/map/terrace", 0.5f, GroundY - 12), 1);
    slide(AddStrip(area, "ui/map/torches", 0.5f, GroundY + 11), 1)
        .Add<UISpriteEffect>(Sprite::Frames("ui/map/torches"),
                             UISpriteEffect::Settings{.animationRate = TorchFramesPerSecond, .looped = true});
    slide(AddStrip(area, "ui/map/ferns", 0, 0), 1.4f);
    // A strip is placed by its lower edge, so this one is lowered by its own height to bring its
    // upper edge to the top of the tab.
    slide(AddStrip(area, "ui/map/canopy", 1, -Sprite::Named("ui/map/canopy").size().y), 1.4f);
    AddSparkles(area, {.starsColor = Palette::Green, .generationRate = 2});
}

Widget<> AddHero(Node& parent) {
    const Widget<> stage = AddBox(parent, StageSize.x, StageSize.y).Named("Hero");
    AddFlipBook(stage, "ui/map/halo");
    AddMaskPicture(stage, DataManager::Instance().activeMaskId()).Pin(At::TopLeft, -1, 12).Mirrored();
    return stage;
}

void AddComingSoon(Node& content, SubScreenMapController::View& view) {
    const auto sign = AddPicture(content, "ui/map/sign").Named("ComingSoon");
    view.comingSoon = OnTrail(sign.node());
    const auto text = AddText(sign, "str.comingSoon").Fill({.left = 5, .right = 5, .top = 12, .bottom = 10});
    text->setWraps(true);
    view.comingSoonElements = {sign, text};
}

} // namespace

SubScreenMapController& SubScreenMapTemplate(Node& root) {
    root.setName("SubScreenMap");
    const Widget<> area = AddTabArea(root);
    const Widget<> scenery = AddBox(area).Named("Scenery").Fill();
    const Widget<> viewport = AddBox(area).Named("Scroll").Fill();
    viewport->Add<RectClip>();
    // Makes the whole window a hit target, so that a drag can also begin between the stages.
    viewport->Add<Image>().setHitTarget(true);
    const Widget<> content = AddBox(viewport).Named("Content").Dock(At::Left);
    // The scenery's box was made before the viewport and so lies behind it, but it is filled only
    // now, because its layers need the content they follow.
    AddScenery(scenery, content);

    SubScreenMapController::View view;
    view.scroll = viewport->Add<ScrollView>(*content, Axis::Horizontal);
    // The markers belong to the area and not to the content, so they stay in place while the trail
    // scrolls. They stand 75 outside the left and the right edge.
    view.markerLeft = AddBox(area).Pin(At::Left, -WindowReach);
    view.markerRight = AddBox(area).Pin(At::Right, WindowReach);
    view.lines = OnTrail(AddBox(content));
    view.buttons = OnTrail(AddBox(content));
    AddComingSoon(content, view);
    // The content is only a first parent for the hero and the hand: PutHeroOn and ShowTutorialHand
    // move them to a stage's button.
    view.hero = AddHero(content);
    const auto hand = AddFlipBook(content, "ui/map/hand", 4).Named("Hand").Hidden();
    hand.node().setPivot({0.5f, 0.8f});
    view.tutorialHand = hand.Mirrored(RtlMirror::Aspect::Picture)->image();
    return root.Add<SubScreenMapController>(view);
}

SubScreenMapController::Line TrailLineTemplate(Node& root, TrailWay way) {
    struct Shape {
        std::string_view sprite;
        /// The edge of the picture that lies on the stage.
        Vec2 start;
        FillOrigin fillOrigin;
    };
    // In the order of TrailWay, whose value is the index: Down is 0, Up is 1, Right is 2. A new
    // way needs its row in the same place.
    constexpr Shape Shapes[] = {{"ui/map/trail-down", At::Top, FillOrigin::Top},
                                {"ui/map/trail-up", At::Bottom, FillOrigin::Bottom},
                                {"ui/map/trail-right", At::Left, FillOrigin::Left}};
    const Shape& shape = Shapes[static_cast<int>(way)];
    root.SetActive(false);
    // The stroke is on the root itself and the fill is its child, so hiding the root hides both.
    Image& stroke = root.Add<Image>(Sprite::Named(shape.sprite));
    stroke.SetNativeSize();
    // With the pivot on the edge that touches the stage, a line placed at a stage begins there.
    // The one for Down hangs from its top edge.
    root.setPivot(shape.start);
    const auto fill = AddFrame(root, shape.sprite).Tint(Palette::Yellow).Hidden();
    // The same edge as the pivot, so the fill grows away from the stage that the line leaves.
    fill->setFillOrigin(shape.fillOrigin);
    return {root, stroke, fill};
}

// Built by hand, without the kit's badge and layouts: there are hundreds of these.
ButtonStageController& ButtonStageTemplate(Node& root) {
    root.SetActive(false);
    root.setSize(StageSize);
    ButtonExt::View view{.button = root.Add<Button>()};
    view.activeZone = view.background = root.Add<Image>(Sprite::Named("ui/map/stage"));
    view.states.normal.spriteBg = Sprite::Named("ui/map/stage");
    view.states.highlighted = {.spriteBg = Sprite::Named("ui/map/stage-down"), .contentOffset = {0, -2}};
    // A disabled stage looks pressed in, with its content 2 lower, just like a highlighted one.
    view.states.disabled = view.states.highlighted;

    const Widget<> content = AddBox(root, StageSize.x, StageSize.y);
    view.content = content;
    view.icon = AddPicture(content, "ui/icons/lock").Tint(Palette::Purple).Pin(At::Center, 0, 1);
    // 26 wide, which leaves 2 free on either side of the stage.
    view.label = AddBox(content, StageSize.x - 4, 12).Pin(At::Top, 0, -2)->Add<TextLocalizable>();
    view.label->setFontSize(Label::HeadingSize);
    view.label->setBold(true);
    view.label->setColor(Palette::Paper);

    ButtonStageController::Progress progress;
    float x = -StarSpacing;
    for (Ref<Image>& star : progress.stars)
        star = AddPicture(content, "ui/map/star")
                   .Pin(At::Bottom, std::exchange(x, x + StarSpacing), 5)
                   .Mirrored();
    progress.allDotIndicator = AddPicture(content, "ui/map/dots").Pin(At::TopRight, 3, 3).Mirrored();
    view.marker = AddFrame(root, "ui/frames/focus").Fill(-2);
    root.Add<FocusMark>(*view.marker);
    return root.Add<ButtonStageController>(view, progress);
}

// The effect is destroyed when its animation ends, so a caller must not use the reference after
// that. The image has no sprite of its own, as the effect brings the frames.
UISpriteEffect& StageUnlockTemplate(Node& root) {
    root.Add<Image>(Sprite(), ImageMode::Centered);
    return root.Add<UISpriteEffect>(
        Sprite::Frames("ui/map/unlock"),
        UISpriteEffect::Settings{.destroyAtEnd = true, .audioClip = AudioClip::Named("ui/upgrade")});
}

} // namespace quillrun
