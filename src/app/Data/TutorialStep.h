#pragma once

#include <string>

namespace quillrun {

/// What the tutorial is waiting for the player to do, in order.
enum class TutorialStep {
    SwipeRight,
    SwipeUp,
    SwipeLeft,
    SwipeDown,
    CompleteStage1,
    NextStage,
    BuyShield,
    SecondStage,
    UseShield,
    CompleteStage2,
    Complete,
};

/// The enumerator's name, such as "BuyShield".
std::string ToString(TutorialStep step);

} // namespace quillrun
