/*
 * Builds the pause popup from top to bottom, gathers the widgets the controller needs in a View,
 * and adds the controller last.
 */
#include "app/Data/DataManager.h"
#include "app/UI/Hud/PauseController.h"
#include "app/UI/Kit/Kit.h"

namespace quillrun {

PauseController& PauseTemplate(Node& root, PauseController::Callback closeAction) {
    const PopupFrame frame = AddPopupFrame(root, "Pause");
    PauseController::View view;
    // PrepareToShow replaces this text in Story, where the header names the stage.
    view.header = AddHeader(frame.panel, "str.pause");

    const auto camp = AddPicture(AddBox(frame.panel, 0, 44).Grow(), "hud/popups/camp");
    // The fire and the mask are both added to the camp picture, so their offsets count from its
    // bottom edge.
    AddFlipBook(camp, "hud/popups/campfire", 8).Pin(At::Bottom, 6, 4);
    AddMaskPicture(camp, DataManager::Instance().activeMaskId()).Pin(At::Bottom, -18, 10);

    const auto switches = AddRow(frame.panel);
    view.music = AddIconToggle(switches, "Music", "ui/icons/music").Grow();
    view.sound = AddIconToggle(switches, "Sound", "ui/icons/sound").Grow();
    view.haptic = AddIconToggle(switches, "Haptic", "ui/icons/haptic").Grow();
    view.doubleTap = AddToggle(frame.panel, "DoubleTap", "str.settings.doubleTap");
    AddRule(frame.panel);

    const auto waysOut = AddRow(frame.panel);
    view.exit = AddOutlinedButton(waysOut, "Exit", "str.btn.exit", "ui/icons/home");
    view.replay = AddOutlinedButton(waysOut, "Replay", "str.btn.replay", "ui/icons/replay");
    view.resume = AddFilledButton(frame.panel, "Resume", "str.btn.resume").Height(24);
    // The controller keeps its own copy of the view, so a widget assigned after this would not
    // reach it.
    return root.Add<PauseController>(frame, view, std::move(closeAction));
}

} // namespace quillrun
