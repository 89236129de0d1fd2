/*
 * Turns a haptic pattern into one or more rumbles of the platform's system device. Play walks the
 * pulse table, sends the pulses without delay at once and leaves the others to delayed calls,
 * which Mute can still cancel.
 */
#include "helpers/Feedbacks/HapticController.h"

#include "engine/Device/Platform.h"
#include "engine/Device/System.h"
#include "engine/Engine.h"

namespace quillrun {
namespace {

struct Pulse {
    HapticPattern pattern;
    float delay;
    float amplitude;
    float frequency;
    float seconds;
};

/// Success rises, a warning falls, an error stutters. Heavy is long rather than strong.
constexpr Pulse Pulses[] = {
    {HapticPattern::Light, 0, 0.2f, 1, 0.04f},         {HapticPattern::Medium, 0, 0.6f, 1, 0.04f},
    {HapticPattern::Heavy, 0, 0.1f, 1, 0.06f},         {HapticPattern::Success, 0, 0.4f, 0.7f, 0.05f},
    {HapticPattern::Success, 0.12f, 0.9f, 1, 0.08f},   {HapticPattern::Warning, 0, 0.8f, 0.5f, 0.1f},
    {HapticPattern::Warning, 0.2f, 0.4f, 0.5f, 0.06f}, {HapticPattern::Error, 0, 0.7f, 0.3f, 0.06f},
    {HapticPattern::Error, 0.11f, 0.7f, 0.3f, 0.06f},  {HapticPattern::Error, 0.22f, 1, 0.1f, 0.16f},
};

void Rumble(const Pulse& pulse) {
    Engine::current().platform().system().Rumble(pulse.amplitude, pulse.frequency, pulse.seconds);
}

} // namespace

void HapticController::Mute(bool mute) {
    _mute = mute;
    // Without this, the later pulses of a pattern begun before muting would still rumble, since
    // the delayed calls do not look at the mute flag.
    if (mute)
        CancelDelayedCalls();
}

void HapticController::Play(HapticPattern pattern) {
    if (_mute)
        return;
    // The whole table is scanned because a pattern may own several rows: Error rumbles now, after
    // 0.11 and after 0.22 seconds.
    for (const Pulse& pulse : Pulses) {
        if (pulse.pattern != pattern)
            continue;
        if (pulse.delay > 0)
            After(pulse.delay, [pulse] { Rumble(pulse); });
        else
            Rumble(pulse);
    }
}

} // namespace quillrun
