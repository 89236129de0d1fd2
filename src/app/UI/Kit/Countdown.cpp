/*
 * Writes a number of seconds on a label as localized text, either once or by asking a function in
 * each frame. `_shown` keeps the last value without its sign below 0: it spares the label repeated
 * formatting and reveals the moment a followed time runs out.
 */
#include "app/UI/Kit/Countdown.h"

#include "app/UI/Kit/Containers.h"
#include "app/UI/Kit/Pictures.h"
#include "app/UI/Kit/Texts.h"
#include "helpers/TimeManager/QvTimeManager.h"

namespace quillrun {

void ShowDuration(TextLocalizable& label, int seconds, Countdown::Format format) {
    seconds = std::max(seconds, 0);
    const TimeText time = format == Countdown::Format::Clock
                              ? QvTimeManager::SeparateTimeToShortLocalizedString(seconds)
                              : QvTimeManager::SeparateTimeToLocalizedString(seconds);
    label.SetLocalizableKeyAndParams(time.key, time.parameters);
}

void Countdown::Show(int seconds) {
    seconds = std::max(seconds, 0);
    // `_shown` starts at -1, which no clamped value equals, so the first call sets the text even
    // for 0.
    if (std::exchange(_shown, seconds) != seconds)
        ShowDuration(*_label, seconds, _format);
}

// The function must not be empty, since it is called at once. A time that is already 0 here is
// shown without raising onElapsed.
void Countdown::Follow(std::function<int()> secondsLeft) {
    _secondsLeft = std::move(secondsLeft);
    Show(_secondsLeft());
}

void Countdown::EveryFrame() {
    if (!_secondsLeft)
        return;
    // Answers of 2, 1, 0, 0 raise the signal once, at the first 0. If the time climbs above 0
    // again, its next end raises it again.
    const bool wasRunning = _shown > 0;
    Show(_secondsLeft());
    if (wasRunning && _shown == 0)
        onElapsed.Raise();
}

Widget<Countdown> AddCountdown(Node& parent, Countdown::Format format) {
    const Widget<> row = AddRow(parent, 2).Named("Countdown");
    AddPicture(row, "ui/icons/clock-small").Tint(Palette::Green);
    return row->Add<Countdown>(*AddText(row).Tint(Palette::Green), format);
}

} // namespace quillrun
