#pragma once

#include "app/Events/EventManager.h"
#include "app/Events/EventWord/EventWordSettings.h"
#include "app/Events/EventWord/EventWordState.h"

namespace quillrun {

/// The word of the day, whose letters are picked up in runs. A finished word waits until it is claimed; an
/// unfinished one is dropped after its day.
class EventWord final : public EventManager<EventWord, EventWordState, EventWordSettings> {
public:
    static std::string word() { return state().word; }
    static std::vector<char16_t> letters() { return state().letters; }
    /// Those still to be found, in the word's order. A double letter is needed twice.
    static std::vector<char16_t> freeLetters();

    static bool finished() { return started() && !word().empty() && freeLetters().empty(); }
    static bool canBeCompleted() { return timeIsOver() || finished(); }

    /// Counts whatever the status, so a run may outlast the day.
    static void CollectLetter(char16_t letter) { state().letters.push_back(letter); }
    /// Begins the day's word afresh, even if it has been claimed.
    static void DebugStartEvent();

private:
    void SetUpOccurrence() override;
    void ResumeOccurrence() override;
};

} // namespace quillrun
