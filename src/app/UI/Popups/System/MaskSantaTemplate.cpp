/*
 * Builds the mask popup and passes the header, mask picture and two buttons to its controller. The
 * sparkles are left out of the view, as the controller does not drive them.
 */
#include "app/UI/Kit/Kit.h"
#include "app/UI/Popups/System/MaskSantaController.h"

namespace quillrun {

MaskSantaController& MaskSantaTemplate(Node& root, int maskId) {
    const PopupFrame frame = AddPopupFrame(root, "MaskSanta");
    MaskSantaController::View view;
    AddSparkles(frame.content, {.starsColor = Palette::Yellow, .generationRate = 24})
        .node()
        .SetAsFirstSibling();

    // This text remains if the mask id is not found in the catalogue.
    const auto header = AddHeader(frame.panel, "str.maskSanta");
    view.header = header;
    view.close = AddCloseButton(header);
    const auto showcase = AddShowcase(frame.panel, 64, Palette::Freeze);
    AddPicture(showcase, "shell/system/snowdrift").Pin(At::Bottom);
    view.maskIcon = AddMaskPicture(AddBox(showcase).Pin(At::Bottom, 0, 22), maskId, false).Scaled(3);
    AddParagraph(frame.panel, "str.maskSanta.text");
    // The caption is only a start; UpdateContent sets it again before the popup shows.
    view.select = AddFilledButton(AddBox(frame.panel).Grow().Height(24), "Select", "str.btn.select").Fill();

    return root.Add<MaskSantaController>(frame, view, maskId);
}

} // namespace quillrun
