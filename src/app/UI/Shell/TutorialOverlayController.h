#pragma once

#include "app/UI/Shell/TouchLock.h"
#include "engine/Scene/Component.h"

namespace quillrun {

class Image;

/// The tutorial outside a run: it dims the screen, lifts one element above the dim, where alone it can be
/// pressed, and points a hand at it. The element comes back as its parent's last child, so it should sit
/// alone in a slot of fixed size.
class TutorialOverlayController final : public Component {
public:
    struct View {
        Ref<Image> background;
        /// Fades along with the background.
        Ref<Image> animation;
        Ref<Image> hand;
        /// At the fingertip.
        Ref<Node> handTransform;
    };

    explicit TutorialOverlayController(View view) : _view(view) {}

    /// Only the first call counts. `untilShown`, the opener's hold on the touches, is given back when the
    /// hand appears.
    void FadeIn(Node* highlightedTransform, bool handDirectionUp, Vec2 handOffset, TouchLock untilShown = {});
    /// Gives the element back, destroys the overlay and calls back.
    void FadeOut(Action callback = {});

private:
    void WhenCreated() override;
    void EveryFrame() override;

    Tween FadeDim(float alpha);
    void Finish();

    View _view;
    bool _activated = false;
    bool _leaving = false;
    TouchLock _untilShown;
    Ref<Node> _highlightedTransform;
    Ref<Node> _highlightedTransformParent;
};

TutorialOverlayController& TutorialOverlayTemplate(Node& root);

} // namespace quillrun
