#pragma once

#include "engine/Engine.h"
#include "platform/Headless/HeadlessPlatform.h"
#include "tests/support/LogRecorder.h"

#include <gmock/gmock.h>

#include <functional>
#include <optional>

namespace quillrun {

/// A test with a running engine on a headless device. An unexpected error in the log fails it.
class EngineTest : public testing::Test {
protected:
    static constexpr float FrameSeconds = 1.0f / 60;

    explicit EngineTest(const HeadlessOptions& options = {});

    void RunFrames(int count = 1);
    void RunSeconds(float seconds);
    /// Runs frames until the condition holds; false when it still does not after this much game time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds = 10);

    /// Quits the engine and starts a new one on the same device, with the same folders and clock.
    void RestartEngine();

    LogRecorder log;
    HeadlessPlatform platform;
    std::optional<Engine> engine;
};

} // namespace quillrun
