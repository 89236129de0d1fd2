/*
 * Names a tutorial step through a switch over its enumerators, with the bare number as the
 * fallback.
 */
#include "app/Data/TutorialStep.h"

namespace quillrun {

std::string ToString(TutorialStep step) {
    using enum TutorialStep;
    switch (step) {
    case SwipeRight: return "SwipeRight";
    case SwipeUp: return "SwipeUp";
    case SwipeLeft: return "SwipeLeft";
    case SwipeDown: return "SwipeDown";
    case CompleteStage1: return "CompleteStage1";
    case NextStage: return "NextStage";
    case BuyShield: return "BuyShield";
    case SecondStage: return "SecondStage";
    case UseShield: return "UseShield";
    case CompleteStage2: return "CompleteStage2";
    case Complete: return "Complete";
    }
    // Complete is 10, so a number past it, such as 11, comes out as "11".
    return std::to_string(static_cast<int>(step));
}

} // namespace quillrun
