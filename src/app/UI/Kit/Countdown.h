#pragma once

#include "app/UI/Kit/Widget.h"
#include "helpers/Localization/TextLocalizable.h"

namespace quillrun {

/// A small clock and the time that is left.
class Countdown final : public Component {
public:
    enum class Format {
        /// "2h 5m"
        TwoUnits,
        /// "02:05:09", and two units from a day up.
        Clock
    };

    Countdown(TextLocalizable& label, Format format) : _label(label), _format(format) {}

    /// Raised when a followed time reaches 0.
    Signal<> onElapsed;

    /// Less than 0 shows as 0.
    void Show(int seconds);
    /// Shows what the function answers, from now on.
    void Follow(std::function<int()> secondsLeft);

    TextLocalizable& label() const { return *_label; }

private:
    void EveryFrame() override;

    Ref<TextLocalizable> _label;
    Format _format;
    std::function<int()> _secondsLeft;
    int _shown = -1;
};

/// Shows this many seconds on the label, in this format; less than 0 shows as 0.
void ShowDuration(TextLocalizable& label, int seconds,
                  Countdown::Format format = Countdown::Format::TwoUnits);

Widget<Countdown> AddCountdown(Node& parent, Countdown::Format format = Countdown::Format::TwoUnits);

} // namespace quillrun
