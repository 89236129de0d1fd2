#pragma once

#include "engine/Core/Object.h"
#include "engine/Device/GamesService.h"
#include "engine/Time/Routine.h"
#include "engine/Time/Time.h"

namespace quillrun {

/// One request to the games service, as a local of the routine that waits for it. An error, or an answer that
/// takes too long, leaves it without data. When it goes, so does the owner of its completion, which is how
/// the service knows that a late answer was never seen.
template <class T>
class CloudRequest : public Object {
public:
    static constexpr double TimeoutSeconds = 3;

    GamesService::Completion<T> completion() {
        return [this](const OrvaneResult<T>& result) {
            data = result.data;
            _answered = true;
        };
    }

    auto Finished() {
        return Until([this] { return _answered || Time::now() >= _deadline; });
    }

    std::optional<T> data;

private:
    double _deadline = Time::now() + TimeoutSeconds;
    bool _answered = false;
};

} // namespace quillrun
