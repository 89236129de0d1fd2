/*
 * Feeds GestureReader a frame of touches at a time and checks the gesture it answers for each. A
 * case is a list of moments played in order into one new reader, because the answer depends on
 * what came before: where the drag was last measured from, how long ago, and which finger it
 * follows.
 */
#include "app/UI/Hud/GestureReader.h"

#include <gtest/gtest.h>

namespace quillrun {
namespace {

using enum Gesture;
using enum TouchPhase;

/// One frame of one finger, so many seconds after the last.
struct Moment {
    TouchPhase phase;
    Vec2 position;
    Gesture expected = None;
    // Handed to Read as the time passed since the frame before; only the slow cases raise it.
    float after = 0.02f;
    int finger = 0;
    /// Finger 0 rests on the screen beside it.
    bool firstHeld = false;
};

struct Case {
    std::string name;
    std::vector<Moment> moments;
    GestureReader::Rules rules{.threshold = 10};
};

TEST(GestureReaderTest, ReadsSwipesAndDoubleTaps) {
    // Exactly 10 units is not yet a swipe, but 11 is. After a swipe the distance counts from that
    // point: from (11, 3) to (12, 14) is 11 up. In the slow drag it counts from 9, so 15 is too
    // near and 20 is enough.
    const Case cases[] = {
        {"a drag swipes at the threshold, and again at each turn",
         {{Began, {0, 0}},
          {Moved, {10, 0}},
          {Moved, {11, 3}, SwipeRight},
          {Moved, {12, 14}, SwipeUp},
          {Moved, {0, 14}, SwipeLeft},
          {Moved, {0, 0}, SwipeDown}}},
        {"a slow drag is measured anew",
         {{Began, {0, 0}}, {Moved, {9, 0}, None, 0.31f}, {Moved, {15, 0}}, {Moved, {20, 0}, SwipeRight}}},
        {"a running hero only steers",
         {{Began, {0, 0}}, {Moved, {1, 20}, SwipeRight}},
         {.threshold = 10, .horizontalOnly = true}},
        {"two quick taps", {{Began, {}}, {Ended, {}}, {Began, {}, DoubleTap}, {Moved, {20, 0}}}},
        {"two slow taps", {{Began, {}}, {Ended, {}, None, 0.1f}, {Began, {}, None, 0.1f}}},
        {"two quick swipes", {{Began, {}}, {Moved, {20, 0}, SwipeRight}, {Ended, {}}, {Began, {}}}},
        {"a cancelled tap", {{Began, {}}, {Canceled, {}}, {Began, {}}}},
        {"a second finger",
         {{Began, {}}, {Began, {}, None, 0.02f, 1, true}, {Moved, {20, 0}, None, 0.02f, 1, true}}},
        {"a finger lifted unseen, and the next under its id",
         {{Began, {}}, {Moved, {20, 0}, SwipeRight}, {Began, {40, 40}}, {Moved, {60, 42}, SwipeRight}}},
        {"a finger lifted unseen, and the next under another id",
         {{Began, {}}, {Began, {40, 40}, None, 0.3f, 1}, {Moved, {40, 60}, SwipeUp, 0.02f, 1}}},
        {"double tap switched off",
         {{Began, {}}, {Ended, {}}, {Began, {}}, {Moved, {20, 0}, SwipeRight}},
         {.threshold = 10, .doubleTapEnabled = false}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        GestureReader reader;
        Vec2 last;
        for (const Moment& moment : test.moments) {
            std::vector<Touch> touches{
                {moment.finger, moment.phase, moment.position, moment.position - last}};
            // Added behind the moving finger, so the list is not in order of ids.
            if (moment.firstHeld)
                touches.push_back({0, Stationary, {}, {}});
            last = moment.position;
            EXPECT_EQ(reader.Read(touches, moment.after, test.rules), moment.expected);
        }
    }
}

} // namespace
} // namespace quillrun
