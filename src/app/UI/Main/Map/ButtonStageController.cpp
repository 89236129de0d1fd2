/*
 * Draws one stage button as locked or unlocked, and plays its stars and its unlocking. The
 * progress is cached by ReadProgress and painted by ShowProgress, so RemoveProgress can blank it
 * and AnimateProgress can read it anew. Initialize must come before any drawing or press, because
 * it supplies the index and the listener.
 */
#include "app/UI/Main/Map/ButtonStageController.h"

#include "app/Data/DataManager.h"
#include "app/UI/Kit/Effects/UISpriteEffect.h"
#include "engine/Scene/Instantiate.h"
#include "helpers/Settings/GameSettings.h"

namespace quillrun {
namespace {

constexpr float SecondsPerStar = 0.1f;

} // namespace

void ButtonStageController::Initialize(int stageIndex, Ref<IBtnStageListener> listener) {
    _stageIndex = stageIndex;
    _listener = listener;
    node().setName("Stage" + std::to_string(stageIndex + 1));
    ReadProgress();
}

void ButtonStageController::ReadProgress() {
    // Clamped because the count is compared with an array of three stars.
    _starsCount = std::clamp(DataManager::Instance().StageStars(_stageIndex), 0, StarsCount);
    _allDotsCollected = DataManager::Instance().AllDotsCollected(_stageIndex);
}

void ButtonStageController::WhenCreated() {
    OnClick(*this, &ButtonStageController::BtnPressed);
}

void ButtonStageController::WhenEnabled() {
    ButtonExt::WhenEnabled();
    // A purchase may change which stages are open, so the button asks again.
    Listen(DataManager::OnProductPurchased, [this] { UpdateContent(); });
    UpdateContent();
}

void ButtonStageController::UpdateContent() {
    UpdateContent(DataManager::Instance().StageUnlocked(_stageIndex));
}

void ButtonStageController::UpdateContent(bool unlocked) {
    // Without a listener the button has not been initialized, and its index is still the default
    // 0, so nothing is drawn for it.
    if (!_listener)
        return;
    label()->node().SetActive(unlocked);
    label()->setText(std::to_string(_stageIndex + 1));
    for (const Ref<Image>& star : _progress.stars)
        star->node().SetActive(unlocked);
    _progress.allDotIndicator->node().SetActive(unlocked);
    // The icon is the lock, so it shows exactly when the number and the stars don't.
    icon()->node().SetActive(!unlocked);
    setAvailable(unlocked);
    ShowProgress();
}

// The base class paints first, and its colour for Disabled is then replaced.
void ButtonStageController::UpdateState() {
    ButtonExt::UpdateState();
    if (state() == ButtonExtState::Disabled)
        imgBackground()->setColor(GameSettings::purpleColor());
}

void ButtonStageController::ShowProgress() const {
    for (int i = 0; i < StarsCount; ++i)
        _progress.stars[i]->setColor(i < _starsCount ? GameSettings::yellowColor()
                                                     : GameSettings::purpleColor());
    // The mark stands for dots still left, so it vanishes once all are collected.
    _progress.allDotIndicator->setAlpha(_allDotsCollected ? 0 : 1);
}

void ButtonStageController::RemoveProgress() {
    _starsCount = 0;
    _allDotsCollected = false;
    ShowProgress();
}

// Each tint takes no time and only waits its turn: three stars light at 0, 0.1 and 0.2 seconds,
// the dot mark goes at 0.3, and 0.3 is returned. The stars are seen to light only if
// RemoveProgress has darkened them before.
float ButtonStageController::AnimateProgress() {
    ReadProgress();
    for (int i = 0; i < _starsCount; ++i)
        Animate(_progress.stars[i])
            .Tint(GameSettings::yellowColor(), 0)
            .Delay(static_cast<float>(i) * SecondsPerStar);
    const float seconds = static_cast<float>(_starsCount) * SecondsPerStar;
    if (_allDotsCollected)
        Animate(_progress.allDotIndicator).Fade(0, 0).Delay(seconds);
    return seconds;
}

void ButtonStageController::UnlockAnimated() {
    icon()->node().SetActive(false);
    imgBackground()->setColor(GameSettings::yellowColor());
    UISpriteEffect& burst = Instantiate(content(), StageUnlockTemplate);
    burst.node().setPosition(icon()->node().position());
    // Only the end of the burst makes the button available and brings up its number and stars.
    burst.Animate([this] { UpdateContent(true); });
}

} // namespace quillrun
