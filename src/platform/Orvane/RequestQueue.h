#pragma once

#include <functional>
#include <map>
#include <vector>

namespace quillrun {

enum class OrvaneCall { Profile, Player, ListBlobs, ReadBlob, WriteBlob, SubmitStat, Unlock, Telemetry };

/// What goes wrong with a call, for tests of the game's side. The default is nothing.
struct OrvaneFault {
    bool fails = false;
    double delaySeconds = 0;

    static OrvaneFault Fail() { return {.fails = true}; }
    static OrvaneFault Hang();
    static OrvaneFault Late(double seconds) { return {.delaySeconds = seconds}; }
};

/// The requests that wait for their turn, and the faults that hold them up.
class RequestQueue {
public:
    /// `answered` is false when the queue is drained, and nobody may be called back any more.
    using Request = std::function<void(bool answered)>;

    /// Holds for all later calls of that kind.
    void Inject(OrvaneCall call, OrvaneFault fault) { _faults[call] = fault; }
    bool Fails(OrvaneCall call) { return _faults[call].fails; }

    void Add(OrvaneCall call, Request request);
    /// Runs, oldest first, the requests that are due. Those that they add wait for the next call.
    void Advance(double seconds);
    /// Runs every waiting request at once.
    void Drain();

private:
    struct Waiting {
        double secondsLeft = 0;
        Request request;
    };

    std::map<OrvaneCall, OrvaneFault> _faults;
    std::vector<Waiting> _waiting;
};

} // namespace quillrun
