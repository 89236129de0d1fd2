/*
 * Owns coroutine frames and resumes them by polling: Advance asks the wait stored in the promise,
 * and once that is over the coroutine runs on until it stores another wait or ends.
 */
#include "engine/Time/Routine.h"

#include "engine/Core/Guarded.h"
#include "engine/Time/Time.h"

namespace quillrun {
namespace {

/// Lets a wait of 0.1 s end on the sixth frame, although the float 0.1 is a little more than a tenth.
constexpr double Slack = 1e-5;

} // namespace

void Routine::promise_type::unhandled_exception() const {
    // Called while the exception is being handled, so the bare throw passes that same exception to
    // Guarded.
    Guarded([] { throw; });
}

Routine& Routine::operator=(Routine&& other) noexcept {
    // The old frame goes only after the new handle is in place, as destroying its locals may run
    // other code.
    Routine old(std::exchange(_handle, std::exchange(other._handle, nullptr)));
    return *this;
}

Routine::~Routine() {
    if (_handle)
        _handle.destroy();
}

bool Routine::Advance(FramePhase phase) {
    if (!_handle || _handle.done())
        return true;
    Wait*& waiting = _handle.promise().waiting;
    if (waiting && !waiting->IsOver(phase))
        return false;
    // The wait may be destroyed as soon as the coroutine goes on, so the pointer is dropped first.
    waiting = nullptr;
    _handle.resume();
    return _handle.done();
}

Seconds::Seconds(float seconds) : _due(Time::now() + seconds - Slack), _frame(Time::frame()) {}

bool Seconds::IsOver(FramePhase phase) {
    return phase == FramePhase::Update && Time::frame() > _frame && Time::now() >= _due;
}

UnscaledSeconds::UnscaledSeconds(float seconds)
    : _due(Time::unscaledNow() + seconds - Slack), _frame(Time::frame()) {}

bool UnscaledSeconds::IsOver(FramePhase phase) {
    return phase == FramePhase::Update && Time::frame() > _frame && Time::unscaledNow() >= _due;
}

} // namespace quillrun
