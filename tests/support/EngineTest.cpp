/*
 * Advances a test's engine in fixed frames of FrameSeconds, with spans in seconds rounded to whole
 * frames.
 */
#include "tests/support/EngineTest.h"

#include "engine/Math/Scalar.h"

namespace quillrun {

EngineTest::EngineTest(const HeadlessOptions& options) : platform(options), engine(std::in_place, platform) {}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i)
        engine->RunFrame(FrameSeconds);
}

void EngineTest::RunSeconds(float seconds) {
    RunFrames(RoundToInt(seconds / FrameSeconds));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, float seconds) {
    for (int framesLeft = RoundToInt(seconds / FrameSeconds); !condition(); --framesLeft) {
        // Checked after the condition, so the state left by the last frame still counts.
        if (framesLeft == 0)
            return false;
        RunFrames();
    }
    return true;
}

void EngineTest::RestartEngine() {
    // emplace destroys the old engine before it builds the next.
    engine.emplace(platform);
}

} // namespace quillrun
