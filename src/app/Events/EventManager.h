#pragma once

#include "app/Events/EventController.h"
#include "app/Events/SavedEventState.h"
#include "engine/Core/Console.h"
#include "helpers/Singleton/QvSingleton.h"

#include <fmt/format.h>

#include <optional>

namespace quillrun {

/// The base of the ten recurring events: a static facade over one scheduler and one saved record. Until it is
/// initialised an event is NotAvailable and its times are 0. Whether the player has come far enough to see it
/// is for the caller to ask of DataManager.
///
/// A manager that names itself in the log, by a `LogName`, warns there when its calendar leaves it
/// unavailable.
///
/// An event with a screen also answers `isHighlighted` (it deserves a badge), `canBeCompleted`, and
/// `completesSilently` (the player has nothing in it, so it needs no screen to end).
template <class Manager, class State, class EventSettings>
class EventManager : public QvSingleton<Manager> {
public:
    using Settings = EventSettings;
    using SavedState = State;

    /// Raised before the next occurrence is tried.
    static inline const ClassSignal<> OnCompleted;

    /// Without a calendar, takes that of the settings. Only an instance's first call does anything.
    static void Initialize(const std::optional<EventInfo>& eventInfo) {
        if (controller())
            return;
        state().Validate();
        controller().emplace(eventInfo.value_or(settings().eventInfo), &SavedEventState<State>, true);
        if (status() == EventStatus::Undefined)
            StartNewEvent();
        else if (isAvailable())
            self().ResumeOccurrence();
        else if constexpr (requires { Manager::LogName; })
            Console::Warning(fmt::format("[{}] Event is NOT available", Manager::LogName));
    }

    static EventStatus status() { return controller() ? controller()->status() : EventStatus::NotAvailable; }
    static bool isAvailable() { return status() != EventStatus::NotAvailable; }
    static bool inProgress() { return status() == EventStatus::InProgress; }
    static bool timeIsOver() { return status() == EventStatus::TimeOver; }
    /// An occurrence has begun and is not completed.
    static bool started() { return inProgress() || timeIsOver(); }
    static int eventIndex() { return isAvailable() ? controller()->eventIndex() : 0; }
    static int timeLeft() { return isAvailable() ? controller()->timeLeft() : 0; }
    static int timeToNext() { return isAvailable() ? controller()->timeToNext() : 0; }
    /// After a run started from its screen, whether the event has something new to show there; an event
    /// that calls the player back answers its own.
    static bool hasNewsAfterRun() { return false; }

    /// Begins an occurrence if the calendar has a new one open.
    static void StartNewEvent() {
        if (isAvailable() && controller()->CanBeStarted() && self().canBePlayed())
            BeginOccurrence();
    }

    /// May begin the next occurrence at once, so decide any reward first.
    static void Complete() {
        if (isAvailable())
            self().CompleteEvent();
    }

    static void DebugStopEvent() {
        if (controller())
            controller()->DebugStopEvent();
    }

    static void DebugStartEvent(int index = 0) {
        if (controller())
            controller()->DebugStartEvent(index);
    }

protected:
    static State& state() { return SavedEventState<State>(); }
    static const Settings& settings() { return Settings::Instance(); }
    static std::optional<EventController>& controller() { return self()._eventController; }

    static void BeginOccurrence() {
        controller()->StartNewEvent();
        self().SetUpOccurrence();
    }

    /// An event whose stages do not ship never begins.
    virtual bool canBePlayed() const { return true; }
    /// Fills the record of an occurrence that has just begun.
    virtual void SetUpOccurrence() {}
    /// The game was started in the middle of an occurrence.
    virtual void ResumeOccurrence() {}

    virtual void CompleteEvent() {
        controller()->CompleteEvent();
        OnCompleted.Raise();
        StartNewEvent();
    }

private:
    static EventManager& self() { return Manager::Instance(); }

    std::optional<EventController> _eventController;
};

} // namespace quillrun
