/*
 * Passes events of the run on to the host, and sounds and vibrations to their controllers. Some
 * reports are adjusted on the way, by the game type, the active powerups or whether an object is
 * passed for the first time. Either controller may be null, in which case the request is dropped,
 * so callers need no check of their own.
 */
#include "core/Gameplay/GameplayController.h"

#include "core/Constants/Tags.h"
#include "core/GameObjects/Player/PlayerController.h"
#include "core/Gameplay/ScreenEffects.h"
#include "helpers/Feedbacks/IHapticController.h"
#include "helpers/Feedbacks/ISoundController.h"

namespace quillrun {

namespace {

constexpr float HearingDistance = 1.5f;

} // namespace

void GameplayController::ProcessObjectCollection(std::string_view objectTag) {
    // Dots score in Arcade runs alone, but the collection below is reported in every type of run.
    if (objectTag == Tags::Dot && _gameplayType == GameplayType::Arcade)
        host().IncrementScore(1, scoreBooster());
    // The bonus reaches the host as a count of 2 in one report, not as two reports.
    const bool doubled = objectTag == Tags::Coin && IsPowerupActive(PowerupType::CoinAddict);
    host().ProcessObjectCollected(objectTag, doubled ? 2 : 1);
}

void GameplayController::ProcessLetterCollection(char16_t letter, Vec2 position) {
    RedeemLetter(letter);
    host().ProcessLetterCollected(letter, _camera.ToViewport(position));
}

// Strikes out one occurrence: collecting A from "ABA" leaves "BA". A letter that is not in the
// list changes nothing.
void GameplayController::RedeemLetter(char16_t letter) {
    std::u16string& letters = _parameters.letters;
    if (const std::size_t place = letters.find(letter); place != std::u16string::npos)
        letters.erase(place, 1);
    // With no letters left to find, the chance drops to zero.
    if (letters.empty())
        _parameters.letterChance = 0;
}

// The swipe is reset on each pass, while the host is told of the portal on the first one only.
void GameplayController::ProcessTeleportPassed(bool firstPass) {
    host().ResetSwipe();
    if (firstPass)
        host().ProcessObjectTouched(Tags::Portal);
}

void GameplayController::ProcessTrampolinesPassed(bool firstPass) {
    host().ResetSwipe();
    if (firstPass)
        host().ProcessObjectTouched(Tags::Trampoline);
}

void GameplayController::ProcessFillerBlocksActivated() {
    host().ProcessObjectTouched(Tags::TimerWall);
}

void GameplayController::ProcessFishesPassed() {
    host().ProcessObjectTouched(Tags::FishTrigger);
}

void GameplayController::PlayAudioClip(std::string_view clip, float gain, float pitch, bool loop) const {
    if (_parameters.soundController)
        _parameters.soundController->PlayAudioClip(AudioClip::Named(clip), gain, pitch, loop);
}

void GameplayController::StopAudioClip(std::string_view clip) const {
    if (_parameters.soundController)
        _parameters.soundController->StopAudioClip(AudioClip::Named(clip));
}

void GameplayController::UpdateAudioClipVolume(std::string_view clip, float gain) const {
    if (_parameters.soundController)
        _parameters.soundController->UpdateAudioClipVolume(AudioClip::Named(clip), gain);
}

void GameplayController::PlayHaptic(HapticPattern pattern) const {
    if (_parameters.hapticController)
        _parameters.hapticController->Play(pattern);
}

// Falls with the square of the distance from the hero: 1 at the hero, 0.75 at half the hearing
// distance (1 - 0.5625 / 2.25), and 0 from 1.5 onwards. Working with squares avoids a root.
float GameplayController::GainAt(Vec2 position) const {
    const float squaredDistance = (position - _playerController->position()).squaredLength();
    return std::max(1 - squaredDistance / (HearingDistance * HearingDistance), 0.0f);
}

void GameplayController::PlayAudioClipAt(std::string_view clip, Vec2 position) const {
    // Out of earshot no clip is started at all, rather than one with zero gain.
    if (const float gain = GainAt(position); gain > 0)
        PlayAudioClip(clip, gain);
}

void GameplayController::ShakeGameWithRotation(float amplitude, bool longShake) const {
    _screen->ShakeGame(amplitude, longShake ? ShakeType::Long : ShakeType::Short);
}

} // namespace quillrun
