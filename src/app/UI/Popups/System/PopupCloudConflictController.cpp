/*
 * Sets the figures of the local and the cloud save side by side and settles the conflict as the
 * player chooses. The figures go from SavesManager through FiguresOf into the two columns. The
 * choice goes from a button through Choose into _closeAction, and is carried out only in
 * AfterHideAction.
 */
#include "app/UI/Popups/System/PopupCloudConflictController.h"

#include "app/Data/DataManager.h"
#include "app/Saves/SavesManager.h"
#include "app/UI/Kit/Buttons/ButtonExt.h"
#include "helpers/Localization/TextLocalizable.h"

namespace quillrun {

namespace {

using Figures = std::array<std::string, PopupCloudConflictController::RowCount>;

/// A save as the popup shows it; nothing for a copy that is not known.
Figures FiguresOf(const GameProgressData* save) {
    // An empty initialiser gives a full array of empty strings, so an unknown save leaves its
    // column blank instead of showing zeros.
    if (!save)
        return {};
    const GameProgressData& progress = *save;
    const DataManager& data = DataManager::Instance();
    // The order must match the captions in the template's rows. An array accepts too few values
    // without an error, so a new row needs its figure added here as well.
    return {std::to_string(DataManager::CalculateLevelWithAllScore(progress.allScore)),
            std::to_string(static_cast<std::int64_t>(progress.coinsCount) + progress.coinsBuffer),
            std::to_string(progress.pwShieldsCount),
            std::to_string(progress.bestScore),
            std::to_string(progress.lastUnlockedStage()),
            std::to_string(data.CalculateUnlockedMasks(progress.masks))};
}

} // namespace

std::string PopupCloudConflictController::result() const {
    switch (_closeAction) {
    case CloseAction::KeepLocal: return "keeplocal";
    case CloseAction::UseRemote: return "useremote";
    case CloseAction::Undefined: break;
    }
    return "undefined";
}

void PopupCloudConflictController::WhenCreated() {
    _view.useLocal->OnClick(*this, &PopupCloudConflictController::BtnLocalPressed);
    _view.useRemote->OnClick(*this, &PopupCloudConflictController::BtnRemotePressed);
}

void PopupCloudConflictController::PrepareToShow() {
    const SavesManager& saves = SavesManager::Instance();
    const auto fill = [](const Column& column, const GameProgressData* progress) {
        const Figures figures = FiguresOf(progress);
        for (int row = 0; row < RowCount; ++row)
            column[row]->setText(figures[row]);
    };
    fill(_view.local, saves.gameProgressLocal());
    fill(_view.remote, saves.gameProgressRemote());
    DefaultPopupController::PrepareToShow();
}

void PopupCloudConflictController::BtnLocalPressed() {
    Choose(CloseAction::KeepLocal);
}

void PopupCloudConflictController::BtnRemotePressed() {
    Choose(CloseAction::UseRemote);
}

void PopupCloudConflictController::Choose(CloseAction action) {
    // The first press wins, so touching both buttons in quick succession cannot swap the choice
    // while the popup closes.
    if (_closeAction != CloseAction::Undefined)
        return;
    _closeAction = action;
    Close();
}

void PopupCloudConflictController::AfterHideAction() {
    SavesManager& saves = SavesManager::Instance();
    // The conflict may have been settled elsewhere while the popup was closing.
    if (saves.hasConflict()) {
        if (_closeAction == CloseAction::KeepLocal) {
            saves.SolveConflictWithLocalData();
        } else if (_closeAction == CloseAction::UseRemote) {
            saves.SolveConflictWithRemoteData();
            // The running game was working with the progress that has just been replaced, so it
            // starts again. Keeping the local save needs no restart.
            DataManager::Instance().RestartGame();
        }
    }
    // Runs whether or not there was still a conflict, so the base class always finishes the popup.
    DefaultPopupController::AfterHideAction();
}

} // namespace quillrun
