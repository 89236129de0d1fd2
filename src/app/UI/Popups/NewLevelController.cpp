/*
 * Fills in the level popup and plays its sound. One number serves twice: at level 7 the medal
 * reads 7 and the reward text gets 7 as its parameter.
 */
#include "app/UI/Popups/NewLevelController.h"

#include "app/Data/DataManager.h"
#include "app/UI/Kit/Buttons/ButtonExt.h"
#include "helpers/Feedbacks/SoundController.h"
#include "helpers/Localization/TextLocalizable.h"

namespace quillrun {

void NewLevelController::WhenCreated() {
    _view.close->OnClick(*this, &NewLevelController::BtnClosePressed);
}

void NewLevelController::PrepareToShow() {
    // A run may have earned several levels; the bar is passing this one.
    const int level = DataManager::Instance().playerPrevLevel();
    _view.level->setText(std::to_string(level));
    _view.reward->SetLocalizableKeyAndParams("str.scoreMultX", level);
    SparklingPopupController::PrepareToShow();
}

void NewLevelController::Show() {
    SparklingPopupController::Show();
    // Played from Show, so it sounds with the entrance and not a frame earlier during preparation.
    SoundController::Instance().PlayAudioClip(AudioClip::Named("ui/new_level"));
}

} // namespace quillrun
