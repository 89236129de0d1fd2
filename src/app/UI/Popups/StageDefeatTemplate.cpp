/*
 * Builds the popup of a lost stage: header, showcase with candles and a skull, two texts and the
 * replay button, then the league's strip. The controller comes last, since it takes the finished
 * View.
 */
#include "app/UI/Events/EventSculls/ScullsResultStrip.h"
#include "app/UI/Kit/Kit.h"
#include "app/UI/Popups/StageDefeatController.h"
#include "engine/UI/AnimationTriggers.h"

namespace quillrun {

StageDefeatController& StageDefeatTemplate(Node& root, StageDefeatController::Callback callback) {
    constexpr std::string_view Skull = "popups/stage/skull";
    constexpr int Cackles = 4;
    const PopupFrame frame = AddPopupFrame(root, "StageDefeat");
    StageDefeatController::View view;

    // The 1 only fills the caption's parameter until PrepareToShow sets the real stage number.
    const auto header = AddHeader(frame.panel, "str.stageValue", 1);
    view.header = header;
    view.close = AddCloseButton(header);
    const auto showcase = AddShowcase(frame.panel);
    AddFlipBook(showcase, "popups/stage/candles", 7).Pin(At::Bottom);
    const auto skull = AddPicture(showcase, Skull).Pin(At::Bottom, 0, 4);
    // The trigger's name must match the one that StageDefeatController fires after the popup is
    // shown.
    view.skull =
        skull.node().Add<AnimationTriggers>().Define("animate2", *skull, Sprite::Frames(Skull), 14, Cackles);
    AddHeading(frame.panel, "str.defeat").Tint(Palette::Epic);
    AddParagraph(frame.panel, "str.stage.lost");
    view.replay = AddFilledButton(frame.panel, "Replay", "str.btn.replay").Height(24);

    // This fills view.scullsStrip, so it has to run before the view is handed to the controller.
    // The returned block can be null, and then nothing slides along with the popup.
    const Ref<SlidingBlock> strip = AddScullsStripBlock(frame, view.scullsStrip);
    auto& popup = root.Add<StageDefeatController>(frame, view, std::move(callback));
    if (strip)
        popup.SlideAlong(*strip);
    return popup;
}

} // namespace quillrun
