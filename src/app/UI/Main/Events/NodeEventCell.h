#pragma once

#include "app/Data/DataManager.h"
#include "app/Data/GameState.h"
#include "app/Events/EventStatus.h"
#include "app/UI/Kit/Look.h"
#include "app/UI/Kit/Widget.h"
#include "engine/Math/Saturating.h"
#include "engine/Render/Sprite.h"

#include <array>
#include <string>
#include <vector>

namespace quillrun {

class ButtonExt;
class Image;
class TextLocalizable;

/// An event of the events tab: its name and picture, whether it is unlocked and runs, the time to its next
/// change, the player's standing while it runs or waits to be completed, and a "!" while it waits for a
/// visit. The frame is green while the event runs or waits to be completed, yellow while it is due to begin,
/// and purple while it is locked. The cell is a place in the list; its button fills it, or rests on the
/// pinned stack once the cell has scrolled past the top. A press opens the event, unless it is still locked.
///
/// An unlocked event is looked at on every physics step: the cell redraws once the status or a figure has
/// changed, and otherwise only ticks its clock, begins the next occurrence once it is due, and lets the event
/// catch up.
class NodeEventCell final : public Component {
public:
    /// A small number with its icon, such as the lives left or the player's place.
    struct Figure {
        /// Names the figure's node, so that a check finds "Lives" or "Place".
        std::string_view name;
        Sprite icon;
        Color tint = Color::White();
        std::string value;
    };
    static constexpr std::size_t MaxFigures = 3;

    /// One of the pictures an event shows in turn, such as one per boss, at the size that fits the cell.
    struct Picture {
        std::string_view sprite;
        Color tint = Color::White();
        float scale = 2;
    };

    /// What the cell needs to know of its event.
    struct Event {
        GameState eventId = GameState::Undefined;
        std::string_view nameKey;
        std::string_view picture;
        /// For a white icon.
        Color tint = Color::White();
        EventStatus (*status)() = nullptr;
        int (*timeLeft)() = nullptr;
        int (*timeToNext)() = nullptr;
        /// Begins the next occurrence, once its countdown has run out.
        void (*startNewEvent)() = nullptr;
        /// The unlock gate; an event without one is open to all.
        bool (*unlocked)() = nullptr;
        /// Run on every redraw of an unlocked event, before the figures are read: a life whose time has come
        /// returns, and rivals catch up.
        void (*poll)() = nullptr;
        /// The figures shown while the event runs or waits to be completed, at most `MaxFigures`.
        std::vector<Figure> (*progress)() = nullptr;
        /// In place of `picture`: the pictures of which `pictureIndex` tells the one to show, locked or not.
        std::vector<Picture> pictures;
        int (*pictureIndex)() = nullptr;
    };

    struct View {
        Ref<ButtonExt> button;
        /// All that the button shows on its frame.
        Ref<Node> face;
        /// The one shown; there are more when the event has `pictures`.
        Ref<Image> picture;
        std::vector<Ref<Image>> pictures;
        Ref<TextLocalizable> name;
        Ref<TextLocalizable> state;
        /// The holder of the figures, hidden while there are none.
        Ref<Node> progress;
        /// The figures' slots; a slot without a figure hides.
        struct Slot {
            Ref<Node> node;
            Ref<Image> icon;
            Ref<TextLocalizable> value;
        };
        std::array<Slot, MaxFigures> figures;
    };

    NodeEventCell(View view, Event event) : _view(view), _event(event) {}

    GameState eventId() const { return _event.eventId; }
    ButtonExt& button() const { return *_view.button; }
    /// The button's rectangle, wherever the button rests.
    Node& content() const;
    const TextLocalizable& name() const { return *_view.name; }
    const TextLocalizable& state() const { return *_view.state; }
    /// The event's gate holds and its status is not NotAvailable, as of the last redraw.
    bool available() const { return _available; }
    /// Redraws the whole cell.
    void UpdateContent();
    /// Off for a pinned button that the next one covers but for its edge: its face hides, and a tap on the
    /// edge opens nothing.
    void SetFaceShown(bool shown);

private:
    void WhenCreated() override;
    void EveryStep() override;

    EventStatus status() const;
    /// The figures of the event as it stands, or none while it is neither running nor waiting to be
    /// completed.
    std::vector<Figure> figures(EventStatus status) const;
    bool contentChanged() const;
    void UpdateTimers();
    void FitName();
    void ShowPicture();
    void ShowFigures(const std::vector<Figure>& figures);

    View _view;
    Event _event;
    bool _available = false;
    bool _faceShown = true;
    /// What the cell last drew.
    EventStatus _status = EventStatus::NotAvailable;
    std::vector<std::string> _figureValues;
    int _secondsShown = -1;
};

/// The nine events, in the order of the list.
std::vector<NodeEventCell::Event> EventsInList();

/// The pieces from which an event describes its cell.
namespace event_cell {

using Figure = NodeEventCell::Figure;

template <class Manager>
NodeEventCell::Event Of(GameState eventId, std::string_view nameKey, std::string_view picture, Color tint,
                        bool (*unlocked)()) {
    return {.eventId = eventId,
            .nameKey = nameKey,
            .picture = picture,
            .tint = tint,
            .status = &Manager::status,
            .timeLeft = &Manager::timeLeft,
            .timeToNext = &Manager::timeToNext,
            .startNewEvent = &Manager::StartNewEvent,
            .unlocked = unlocked};
}

/// A life comes back while the list is open, without a tap.
template <class Manager>
void RestoreLife() {
    if (Manager::inProgress() && Manager::attempts() > 0 && Manager::attemptRestoreCooldown() <= 0)
        Manager::UpdateAttempts();
}

template <class Manager>
NodeEventCell::Figure LivesLeft() {
    return {
        "Lives", Sprite::Named("ui/icons/heart"), Palette::Legendary,
        std::to_string(std::max(Saturated(std::int64_t{Manager::attemptsMax()} - Manager::attempts()), 0))};
}

inline NodeEventCell::Figure Place(int rankFromZero) {
    return {"Place", Sprite::Named("ui/icons/medal"), Palette::Yellow, std::to_string(rankFromZero + 1)};
}

inline NodeEventCell::Figure Count(std::string_view name, std::string_view icon, int value,
                                   Color tint = Color::White()) {
    return {name, Sprite::Named(icon), tint, std::to_string(value)};
}

inline const DataManager& Data() {
    return DataManager::Instance();
}

} // namespace event_cell

NodeEventCell& NodeEventCellTemplate(Node& parent, const NodeEventCell::Event& event);

} // namespace quillrun
