/*
 * Builds the revive popup and passes its widgets to the controller in a View. Blocks that the
 * tutorial leaves out are built all the same, and the controller's PrepareToShow decides what is
 * visible.
 */
#include "app/UI/Hud/SaveGameController.h"
#include "app/UI/Kit/Kit.h"
#include "engine/UI/AnimationTriggers.h"

namespace quillrun {

namespace {

/// The hero's mask on wings, between staying and leaving.
AnimationTriggers& AddSpirit(Node& parent) {
    const auto spirit = AddPicture(parent, "hud/popups/spirit");
    // The names must match the triggers the controller sets: "idle" on showing, then "happy" or
    // "sad" on hiding. The first and last loop; "sad" is not told to.
    return spirit.node()
        .Add<AnimationTriggers>()
        .Define("idle", *spirit, Sprite::Frames("hud/popups/spirit"), 7, Tween::Forever)
        .Define("sad", *spirit, Sprite::Frames("hud/popups/spirit-sad"), 6)
        .Define("happy", *spirit, Sprite::Frames("hud/popups/spirit-happy"), 14, Tween::Forever);
}

} // namespace

SaveGameController& SaveGameTemplate(Node& root, SaveGameController::Callback closeAction) {
    const PopupFrame frame = AddPopupFrame(root, "SaveGame");
    SaveGameController::View view;
    view.close = AddCloseButton(AddHeader(frame.panel, "str.revive.header"));

    const auto showcase = AddShowcase(frame.panel, 60);
    view.animationMan = AddSpirit(AddBox(showcase).Pin(At::Center, 0, 4));
    const auto revives = AddRow(showcase, 2).Pin(At::TopLeft).Mirrored();
    AddPicture(revives, "ui/icons/heart").Tint(Palette::Epic);
    view.lblRevivesValue = *AddHeading(revives).Tint(Palette::Paper).Outlined();
    // The whole row is handed over, so hiding it removes the heart together with the number.
    view.blockRevivesCount = revives;
    view.barTimeout = AddBar(showcase, {}).Dock(At::Bottom);
    view.barTimeout->setColor(Palette::Green);

    // This caption is provisional: PrepareToShow sets it again, with the price when the revive is
    // paid.
    view.save = AddFilledButton(frame.panel, "Continue", "str.btn.continue").Height(24);

    const auto shields = AddCard(frame.panel);
    // The card holds the count and the buy button, so the controller can hide the shield offer in
    // one call.
    view.blockBtnShield = shields;
    AddPicture(shields, "ui/rewards/shield");
    view.lblShieldsCount = *AddHeading(shields).Tint(Palette::Paper);
    AddText(shields, "str.shields").Grow().Align(At::Left).Tint(Look::Muted);
    view.buyShield = AddOutlinedButton(shields, "BuyShield", "str.shield").Width(42);

    view.replay = AddOutlinedButton(frame.panel, "Replay", "str.btn.replay", "ui/icons/replay");
    // The view is copied into the controller, so it must be complete by now.
    return root.Add<SaveGameController>(frame, view, std::move(closeAction));
}

} // namespace quillrun
