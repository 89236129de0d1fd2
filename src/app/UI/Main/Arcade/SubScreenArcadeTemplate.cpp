/*
 * Builds the arcade tab from back to front: the temple scene, then the results and the footer over
 * it, then a cover on its own canvas. Along the way it gathers the parts that change at run time
 * into a View, which the controller receives at the end. Texts made without a key stay empty here,
 * because the controller fills them.
 */
#include "app/Data/DataManager.h"
#include "app/UI/Kit/EntryGates.h"
#include "app/UI/Kit/Kit.h"
#include "app/UI/Main/Arcade/SubScreenArcadeController.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/LinearLayout.h"

namespace quillrun {
namespace {

constexpr float PlayHeight = 24;

SubScreenArcadeController::ResultView AddResult(Node& parent, std::string_view key) {
    const auto card = AddCard(parent, Axis::Vertical).Pad(Padding::Symmetric(4, 2));
    card.node().Get<LinearLayout>()->setSpacing(0);
    card->setSprite(Sprite::Named("ui/frames/cell"));
    SubScreenArcadeController::ResultView view;
    AddText(card, key).Tint(Look::Muted);
    view.lblValue = AddHeading(card);
    const Widget<> best = AddRow(card, 2);
    AddPicture(best, "ui/arcade/crown");
    view.lblBestValue = AddText(best);

    // The record badge sits astride the card's lower edge.
    const Widget<> record =
        AddRow(card).HugWidth().Pad(Padding::Symmetric(4, 1)).Pin(At::Bottom, 0, -11).Allow(Leeway::Overhang);
    record->Add<Image>(Sprite::Named("ui/frames/badge"));
    AddText(record, "str.arcade.newRecord").Tint(Color::White());
    // The reference is to the whole badge, so that Show switches its frame and its text together.
    view.newRecord = record;
    return view;
}

/// Around the middle of the screen, where the run's gates will stand.
Widget<> AddTemple(Node& root) {
    const Widget<> scene = AddBox(root).Named("Temple").Fill();
    AddSolid(scene, Color::Black());
    AddPattern(scene, "ui/map/stars");
    const auto jungle = AddPattern(scene, "ui/map/jungle");
    jungle.node().SetAnchors(At::Left, At::Right);
    // Both offsets count from the middle line, so the strip keeps its sprite's height with its
    // foot 24 below the middle: a sprite 60 high reaches from -24 to 36.
    jungle.node().SetOffsets({0, -24}, {0, jungle->sprite().size().y - 24});
    const auto earth = AddPattern(scene, "ui/frames/wall");
    earth.node().SetAnchors(At::BottomLeft, At::Right);
    // The earth fills from the bottom edge up to 24 below the middle, where the jungle's foot
    // stands. Change the two offsets together, or a gap or an overlap appears.
    earth.node().SetOffsets({}, {0, -24});
    AddSolid(earth, Look::Dim).Dock(At::Top).Height(1);
    AddPicture(scene, "ui/arcade/temple").Pin(At::Center, 0, 12);
    AddFlipBook(scene, "ui/arcade/eyes", 6).Pin(At::Center, 0, 30);
    const Widget<> gates = AddEntryGates(scene).node();
    // The mask is read once, as the scene is built; this code does not follow a later change of
    // the active mask.
    AddMaskPicture(scene, DataManager::Instance().activeMaskId());
    return gates;
}

} // namespace

SubScreenArcadeController& SubScreenArcadeTemplate(Node& root) {
    root.setName("SubScreenArcade");
    SubScreenArcadeController::View view;
    // The scene comes first so that the tab's controls lie over it.
    view.gates = AddTemple(root);
    const Widget<> area = AddTabArea(root);

    const Widget<> results = AddRow(area).Dock(At::Top, Look::Margin, Look::Margin);
    view.score = AddResult(results, "str.arcade.score");
    view.distance = AddResult(results, "str.arcade.distance");
    // The controller wires this button as it is created, so it must exist even though Initialize
    // hides it.
    view.btnLeaderboards =
        AddIconButton(results, "Leaderboards", "ui/icons/podium").Width(Look::ButtonHeight);

    const Widget<> footer = AddColumn(area).Dock(At::Bottom, Look::Margin, Look::Margin);
    AddParagraph(footer, "str.arcade.description");
    const Widget<> booster = AddRow(footer);
    AddPicture(booster, "ui/arcade/dots");
    view.boosterProgressBar = AddBar(booster);
    view.imgBoosterIcon = AddPicture(booster, "ui/arcade/pack");
    const auto play = AddFilledButton(footer, "PlayArcade", "str.play", "ui/icons/play").Height(PlayHeight);
    AddShine(play);
    view.btnPlayArcade = play;

    // A canvas of its own lifts the mask over the header and the tab bar.
    Node& cover = root.AddChild("Cover");
    cover.Add<Canvas>(SortingOrder::Popup);
    view.screenMask = AddScreenMask(cover);
    // The controller keeps its own copy of the view, so every reference must be set before this
    // line; one set later would not reach it.
    return root.Add<SubScreenArcadeController>(view);
}

} // namespace quillrun
