#pragma once

#include "app/Events/EventState.h"

#include <string>
#include <vector>

namespace quillrun {

/// What is saved of the word of the day.
struct EventWordState : EventState {
    /// In upper case.
    std::string word;
    /// The letters found so far, in the order found.
    std::vector<char16_t> letters;

    /// Cuts and clamps what a loaded save holds to what play can make under the tuning.
    void Hold();
    void ResetState() override { *this = {}; }

    QUILLRUN_FIELDS_WITH_BASE(EventState, word, letters)
};

} // namespace quillrun
