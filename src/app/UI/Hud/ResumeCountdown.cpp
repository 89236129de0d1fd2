/*
 * Chains the opening of the band, the digits and the closing into one sequence, then calls back.
 * Play begins by stopping any countdown still under way, whose callback is then dropped.
 */
#include "app/UI/Hud/ResumeCountdown.h"

#include "app/UI/Shell/GameStateController.h"
#include "engine/UI/Label.h"
#include "helpers/Feedbacks/SoundController.h"

namespace quillrun {

namespace {

constexpr int FirstDigit = 3;
/// The band springs out of a line, and swells before it rests.
constexpr float LineHeight = 2;
constexpr float Swell = 8;
constexpr float ClosingPitch = 1.4f;
constexpr float TopPitch = 2.4f;
constexpr float PitchStep = 0.2f;

} // namespace

void ResumeCountdown::Play(Action onEnd) {
    StopPauseTimer();
    Node& band = node();
    band.setHeight(LineHeight);
    band.SetActive(true);

    _showTimerSequence = Sequence(Ease::Linear)
                             .AppendInterval(0.1f)
                             .Append(Animate(band).Height(_bgTimerHeight + Swell, 0.06f))
                             .Append(Animate(band).Height(_bgTimerHeight, 0.03f))
                             .AppendCallback([this] { _lblTimer->node().SetActive(true); });
    // A digit takes 0.03 + 0.03 + 0.3 + 0.2 = 0.56 seconds. Three of them, with 0.19 for opening
    // and 0.09 for closing, make 1.96 seconds in all.
    for (int value = FirstDigit; value > 0; --value)
        AppendDigit(value);
    _showTimerSequence.AppendCallback([] { GameStateController::PlayPopupSound(ClosingPitch); })
        .Append(Animate(band).Height(_bgTimerHeight + Swell, 0.03f))
        .Append(Animate(band).Height(LineHeight, 0.06f))
        .OnComplete([this, onEnd = std::move(onEnd)] {
            // The band is hidden first, so onEnd may start another countdown without having it
            // hidden again.
            node().SetActive(false);
            onEnd();
        });
}

void ResumeCountdown::StopPauseTimer() {
    // Killed before hiding, since a running sequence could show the digit again.
    _showTimerSequence.Kill();
    _lblTimer->node().SetActive(false);
    node().SetActive(false);
}

void ResumeCountdown::AppendDigit(int value) {
    // The value is captured by copy, because the callback runs long after this method has
    // returned.
    _showTimerSequence.AppendCallback([this, value] { ShowTimerValue(value); })
        .Append(Animate(_lblTimer).Scale(1.1f, 0.03f))
        .Append(Animate(_lblTimer).Scale(1, 0.03f))
        .AppendInterval(0.3f)
        .Append(Animate(_lblTimer).Fade(0, 0.2f));
}

void ResumeCountdown::ShowTimerValue(int value) const {
    // The pitch climbs as the digits fall: 3 plays at 1.8, 2 at 2.0 and 1 at 2.2.
    SoundController::Instance().PlayAudioClip(AudioClip::Named("ui/timer"), 1,
                                              TopPitch - PitchStep * static_cast<float>(value));
    _lblTimer->setText(std::to_string(value));
    // The digit before faded to 0, so without this the next one would stay invisible.
    _lblTimer->setAlpha(1);
}

} // namespace quillrun
