/*
 * Derives the streak's visibility and place from one age that wraps after each round.
 */
#include "app/UI/Kit/Effects/Shine.h"

namespace quillrun {

void Shine::Restart() {
    _age = 0;
    _streak->SetActive(false);
}

void Shine::EveryFrame() {
    const float round = _rhythm.before + _rhythm.sweep + _rhythm.after;
    _age = std::fmod(_age + Time::delta(), round);
    // By default this is 0 at 2 seconds and 1 at 2.5; outside that span the streak is hidden.
    const float swept = (_age - _rhythm.before) / _rhythm.sweep;
    _streak->SetActive(swept > 0 && swept <= 1);
    // Half of both widths takes a centred streak just past either edge.
    const float reach = (node().width() + _streak->width()) / 2;
    _streak->setAnchoredX(std::round(LerpClamped(-reach, reach, swept)));
}

} // namespace quillrun
