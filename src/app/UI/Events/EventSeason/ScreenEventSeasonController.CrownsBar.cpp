/*
 * Draws the bar that fills towards the season's next reward step. UpdateContent sets the bar at
 * once and stores the active step in _prizeIndex; AnimateProgressValue starts from that stored
 * step and the fill now on screen, and plays the steps passed since before it settles on the
 * present count. The stored step must therefore still be the old one when the animation starts.
 */
#include "app/UI/Events/EventSeason/ScreenEventSeasonController.h"

#include "app/Events/EventSeason/EventSeason.h"
#include "app/UI/Kit/Kit.h"
#include "app/UI/Kit/ProgressBar.h"
#include "engine/UI/Image.h"
#include "helpers/Feedbacks/HapticController.h"
#include "helpers/Feedbacks/SoundController.h"

#include <algorithm>

namespace quillrun {

// An index of -1, before the first step, gives 1, and an index of 3 gives 5. With ten steps the
// last index, 9, would give 11 and is held at 10.
int EventSeasonCrownsBar::NextStepNumber() {
    return std::clamp(EventSeason::activeRewardIndex() + 2, 0,
                      EventSeason::Settings::Instance().rewardsCount());
}

void EventSeasonCrownsBar::UpdateContent() {
    KillOwnTweens();
    // A step's flash that was cut short leaves no colour behind.
    _view.box->setColor(Palette::Yellow);
    _view.box->node().setScale(1);
    _prizeIndex = EventSeason::activeRewardIndex();
    const int target = EventSeason::crownsTarget();
    _view.bar->Show(std::clamp(EventSeason::crownsCollected(), 0, target), target);
    _view.nextStep->setText(std::to_string(NextStepNumber()));
}

void EventSeasonCrownsBar::AnimateProgressValue() {
    KillOwnTweens();
    const float shown = _view.bar->fillAmount();
    const auto fill = [this](float amount) { _view.bar->setFillAmount(amount); };
    // One step is played per call, and its completion calls back in for the next. Going from 2 to
    // 4 with more steps ahead fills the bar for 3, empties it, fills it for 4, empties it again
    // and ends in the partial fill below.
    if (_prizeIndex < EventSeason::activeRewardIndex()) {
        ++_prizeIndex;
        const auto& steps = EventSeason::Settings::Instance().rewardsPairs;
        const int passed = steps[static_cast<std::size_t>(std::min<int>(_prizeIndex, std::ssize(steps) - 1))]
                               .crownsToUnlockStep;
        _view.bar->SetParams({std::to_string(passed), std::to_string(passed)});
        // The time follows the distance left, so the speed stays even: from 0.4 the fill takes
        // 0.36 seconds.
        Animate(_view.bar->node()).Value(shown, 1, (1 - shown) * 0.6f, fill).Linear().OnComplete([this] {
            SoundController::Instance().PlayAudioClip(AudioClip::Named("ui/bar_full"));
            HapticController::Instance().Play(HapticPattern::Heavy);
            _view.nextStep->setText(std::to_string(
                std::clamp(_prizeIndex + 2, 0, EventSeason::Settings::Instance().rewardsCount())));
            _view.box->setColor(Palette::Green);
            Animate(*_view.box).Tint(Palette::Yellow, 0.3f);
            _view.box->node().setScale(1.2f);
            Animate(_view.box->node()).Scale(1, 0.3f);
            // The last step leaves the bar full: there is nothing after it to fill towards.
            const int lastStep = EventSeason::Settings::Instance().rewardsCount() - 1;
            if (_prizeIndex >= lastStep || _prizeIndex > EventSeason::activeRewardIndex())
                return;
            _view.bar->setFillAmount(0);
            AnimateProgressValue();
        });
        return;
    }
    const int target = EventSeason::crownsTarget();
    const int collected = std::clamp(EventSeason::crownsCollected(), 0, target);
    _view.bar->SetParams({std::to_string(collected), std::to_string(target)});
    // A target of zero leaves the bar empty instead of dividing by it.
    const float to = target > 0 ? static_cast<float>(collected) / static_cast<float>(target) : 0;
    Animate(_view.bar->node()).Value(shown, to, std::abs(to - shown) * 0.6f, fill).Linear();
}

} // namespace quillrun
