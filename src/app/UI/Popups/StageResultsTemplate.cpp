/*
 * Builds the popup of a won stage: header, podium with the hero and the star slots, card with the
 * dots bar and its prize, a row with Replay and Next, and the league's strip. The helpers fill the
 * shared View, and the controller is added last because it takes the View and hands its sparkles
 * to the base class. Trigger names and the order of the prize sprites are agreements with the
 * controller, so a change to them must be made on both sides.
 */
#include "app/Data/DataManager.h"
#include "app/UI/Events/EventSculls/ScullsResultStrip.h"
#include "app/UI/Kit/Kit.h"
#include "app/UI/Popups/StageResultsController.h"
#include "engine/UI/AnimationTriggers.h"

namespace quillrun {
namespace {

constexpr float ButtonHeight = 24;

Ref<AnimationTriggers> AddCheeringHero(Node& showcase) {
    constexpr float HopHeight = 7;
    constexpr float HopSeconds = 0.13f;
    // The stand carries the offset of 31, so the hero's own resting height is 0 and the hop can
    // return to it.
    const auto stand = AddBox(showcase).Pin(At::Bottom, 0, 31);
    Node& hero = AddMaskPicture(stand, DataManager::Instance().activeMaskId()).Scaled(2);
    // Each "cheer" raises the hero by 7 units and lets it fall back, 0.13 seconds each way. The
    // controller fires it for every star and again when all dots are in.
    return hero.Add<AnimationTriggers>().Define("cheer", [](AnimationTriggers& self) {
        return self.Sequence()
            .Append(self.Animate(self).AnchoredY(HopHeight, HopSeconds))
            .Append(self.Animate(self).AnchoredY(0, HopSeconds).Eased(Ease::InQuad));
    });
}

void AddPodium(Node& panel, StageResultsController::View& view) {
    const auto showcase = AddShowcase(panel, 82, Palette::Purple);
    AddPicture(showcase, "popups/stage/ferns").Pin(At::Bottom, 0, 12);
    view.hero = AddCheeringHero(showcase);
    const auto ribbon = AddFrame(showcase, "popups/stage/ribbon").Width(130).Pin(At::Bottom);
    AddHeading(ribbon, "str.stage.cleared").Fill({.left = 16, .right = 16, .bottom = 4}).Tint(Color::White());
    // Added after the hero and the ribbon, so the slots are drawn over them.
    view.stars = AddStarSlots(showcase);
}

void AddDotsCard(Node& panel, StageResultsController::View& view) {
    const auto card = AddCard(panel);
    view.dotsBlock = card;
    AddPicture(card, "popups/stage/dots");
    view.dotsBar = AddBar(card, "str.stage.dotsShare");
    // The position in this list is the value of AllDotsRewardType: a reward with value 1 shows the
    // coin. Adding or moving a reward type means changing this order too.
    view.prizeSprites = {Sprite::Named("ui/icons/gift"), Sprite::Named("ui/icons/coin"),
                         Sprite::Named("ui/icons/shield"), Sprite::Named("ui/icons/cards")};
    // The first sprite is only a start, replaced before the popup shows. The muted tint stays
    // until the bar has filled with all dots collected.
    view.dotsPrize = AddPicture(card, view.prizeSprites.front()).Tint(Look::Muted);
}

} // namespace

StageResultsController& StageResultsTemplate(Node& root, StageResultsController::Callback callback) {
    const PopupFrame frame = AddPopupFrame(root, "StageResults");
    StageResultsController::View view;
    // Must be set before the controller is added, since its constructor passes view.sparkles on to
    // start and stop the stars.
    view.sparkles = AddPopupSparkles(frame);

    const auto header = AddHeader(frame.panel, "str.stageValue", 1);
    view.header = header;
    view.close = AddCloseButton(header);
    AddPodium(frame.panel, view);
    AddDotsCard(frame.panel, view);

    const auto buttons = AddRow(frame.panel);
    view.replay = AddIconButton(buttons, "Replay", "ui/icons/replay").Size(30, ButtonHeight);
    // The box grows to take the width that Replay leaves, and the button fills the box.
    view.next = AddFilledButton(AddBox(buttons).Grow().Height(ButtonHeight), "Next", "str.btn.next").Fill();

    // Writes view.scullsStrip, so it must come before the view is passed on below.
    const Ref<SlidingBlock> strip = AddScullsStripBlock(frame, view.scullsStrip);
    auto& popup = root.Add<StageResultsController>(frame, view, std::move(callback));
    // Without a block there is nothing to move along with the popup.
    if (strip)
        popup.SlideAlong(*strip);
    return popup;
}

} // namespace quillrun
