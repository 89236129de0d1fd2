#pragma once

#include "engine/Core/Ref.h"
#include "engine/Math/Affine.h"
#include "engine/UI/PointerHandler.h"

#include <optional>

namespace quillrun {

class Input;
class Node;
struct Touch;

/// Turns the first finger on the screen into presses, clicks and drags on the canvases. It consumes nothing:
/// raw touches stay readable in Input.
class PointerRouter {
public:
    /// How far a finger must move before it drags, in UI units.
    static constexpr float DragThreshold = 4;

    /// The node whose handlers a touch at this point of the screen (pixels) would press, or null.
    static Node* ReceiverAt(Vec2 screenPoint);

    /// The engine's turn.
    void Route(const Input& input);

private:
    struct Press {
        int fingerId = 0;
        Affine toScreen;
        Vec2 start;
        Vec2 last;
        Ref<Node> pressed;
        Ref<Node> dragged;
        bool inside = true;
        bool dragging = false;
    };

    void Begin(const Touch& touch);
    void Follow(const Touch& touch);
    void FollowDrag(const PointerEvent& event);
    void End(bool lifted);

    std::optional<Press> _press;
};

} // namespace quillrun
