#include "platform/Orvane/RequestQueue.h"

#include <limits>
#include <utility>

namespace quillrun {

OrvaneFault OrvaneFault::Hang() {
    return Late(std::numeric_limits<double>::infinity());
}

void RequestQueue::Add(OrvaneCall call, Request request) {
    _waiting.push_back({_faults[call].delaySeconds, std::move(request)});
}

void RequestQueue::Advance(double seconds) {
    std::vector<Waiting> due;
    for (Waiting& waiting : std::exchange(_waiting, {})) {
        waiting.secondsLeft -= seconds;
        (waiting.secondsLeft > 0 ? _waiting : due).push_back(std::move(waiting));
    }
    for (const Waiting& waiting : due)
        waiting.request(true);
}

void RequestQueue::Drain() {
    for (const Waiting& waiting : std::exchange(_waiting, {}))
        waiting.request(false);
}

} // namespace quillrun
