#pragma once

#include "app/Data/GameState.h"
#include "app/Events/EventStatus.h"
#include "app/UI/Kit/Widget.h"

namespace quillrun {

class ButtonExt;
class Image;
class TextLocalizable;

/// An event of the events tab: its name and picture, whether it runs, and the time to its next change. The
/// cell is a place in the list; its button fills it, or rests on the pinned stack once the cell has scrolled
/// past the top. A press opens the event.
class NodeEventCell final : public Component {
public:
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
        /// For an event with lives: brings back those whose time has come, and answers how many are left.
        int (*livesLeft)() = nullptr;
    };

    struct View {
        Ref<ButtonExt> button;
        /// All that the button shows on its frame.
        Ref<Node> face;
        Ref<Image> picture;
        Ref<TextLocalizable> name;
        Ref<TextLocalizable> state;
        /// A heart with the lives left, while an event with lives runs.
        Ref<Node> lives;
        Ref<TextLocalizable> livesValue;
    };

    NodeEventCell(View view, Event event) : _view(view), _event(event) {}

    GameState eventId() const { return _event.eventId; }
    ButtonExt& button() const { return *_view.button; }
    /// The button's rectangle, wherever the button rests.
    Node& content() const;
    const TextLocalizable& state() const { return *_view.state; }
    void UpdateContent();
    /// Off for a pinned button that the next one covers but for its edge: its face hides, and a tap on the
    /// edge opens nothing.
    void SetFaceShown(bool shown);

private:
    void WhenCreated() override;
    void EveryFrame() override;

    View _view;
    Event _event;
    float _sinceUpdate = 0;
};

/// The nine events, in the order of the list.
std::vector<NodeEventCell::Event> EventsInList();

NodeEventCell& NodeEventCellTemplate(Node& parent, const NodeEventCell::Event& event);

} // namespace quillrun
