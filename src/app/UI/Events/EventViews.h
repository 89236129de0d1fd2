#pragma once

#include "app/UI/Main/Events/NodeEventCell.h"

#include <array>
#include <optional>

namespace quillrun {

class GameScreen;
class PopupEventSoonController;

/// A number of an event that the HUD keeps beside the coins in story and arcade runs, while `shown` says so.
struct EventRunCounter {
    std::string_view icon;
    int (*value)() = nullptr;
    const ClassSignal<>* changed = nullptr;
    bool (*shown)() = nullptr;
};

/// What the player sees of an event with a screen of its own: the screen, the popup that announces its next
/// occurrence, its cell in the events tab, and for some its counter in a run. Each event's folder gives its
/// own; a test holds the list to `EventRegistry`.
struct EventViews {
    GameScreen& (*screenTemplate)(Node& root) = nullptr;
    PopupEventSoonController& (*soonTemplate)(Node& root) = nullptr;
    NodeEventCell::Event (*cell)() = nullptr;
    std::optional<EventRunCounter> runCounter;

    /// The state of the screen, which is the event's id.
    GameState screen() const { return cell().eventId; }
};

/// The views of an event whose screen and announcement these templates build.
template <auto Screen, auto Soon>
EventViews ViewsOf(NodeEventCell::Event (*cell)(), std::optional<EventRunCounter> runCounter = std::nullopt) {
    return {[](Node& root) -> GameScreen& { return Screen(root); },
            [](Node& root) -> PopupEventSoonController& { return Soon(root); }, cell, runCounter};
}

/// In the order of the events tab.
std::array<EventViews, 9> AllEventViews();

/// None for a state that is no event's screen.
std::optional<EventViews> EventViewsOf(GameState screen);

} // namespace quillrun
