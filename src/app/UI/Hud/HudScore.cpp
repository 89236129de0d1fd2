/*
 * Writes a run's score, distance and multiplier into labels when asked, keeping no copy, so the
 * labels stay as they are until the next call.
 */
#include "app/UI/Hud/HudScore.h"

#include "app/Data/DataManager.h"
#include "app/Saves/GameplayData.h"
#include "core/Constants/GameplayConstants.h"
#include "engine/UI/Image.h"
#include "helpers/Localization/TextLocalizable.h"
#include "helpers/Settings/GameSettings.h"

namespace quillrun {

namespace {

constexpr float UnboostedScale = 0.75f;

} // namespace

void HudScore::Show(const GameplayData& run) const {
    _view.lblScore->setText(std::to_string(run.score));
    _view.lblDistance->SetParams(run.distance);
}

void HudScore::UpdateStarsMultiplier(bool boosted) const {
    // The boost is added to the player's level, not multiplied by it: level 4 with a boost of 10
    // reads "x|14".
    const int boost = boosted ? GameplayConstants::Instance().powerupScoreAdd : 0;
    _view.lblMultiplier->setText("x|" + std::to_string(DataManager::Instance().playerLevel() + boost));
    Image& background = *_view.imgMultiplyBg;
    background.setColor(boosted ? Color::White() : GameSettings::yellowColor());
    // The default Material takes the blinking off again once the boost ends.
    background.setMaterial(boosted ? GameSettings::blinkAnimationMaterial() : Material());
    background.node().setScale(boosted ? 1 : UnboostedScale);
}

} // namespace quillrun
