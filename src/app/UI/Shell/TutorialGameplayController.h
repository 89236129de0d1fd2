#pragma once

#include "engine/Scene/Component.h"

#include <array>

namespace quillrun {

class CanvasGroup;
class Image;

/// The tutorial inside a run: it dims the maze and shows the hand of the present step. It lies in the HUD,
/// and whatever is made its child is drawn above the dim.
class TutorialGameplayController final : public Component {
public:
    enum Hand {
        SwipeRight,
        SwipeUp,
        SwipeLeft,
        SwipeDown,
        DoubleTap,
        ShieldPointer,
        ShieldPointerRtl,
        HandCount
    };

    struct View {
        Ref<Image> dim;
        std::array<Ref<CanvasGroup>, HandCount> hands;
    };

    explicit TutorialGameplayController(View view) : _view(view) {}

    bool visible() const { return _visible; }
    void FadeIn(Action callback = {});
    /// Exchanges the hands, and calls back once the new one has been seen.
    void ActivateHand(Action callback = {});
    void FadeOut();
    void Hide();

private:
    void FadeHandsOut();
    void ShowHand(Hand hand);

    View _view;
    bool _visible = false;
};

/// Covers its parent. `shieldOffset` is where the middle of the HUD's shield button lies, counted from
/// `shieldCorner` (see At) in a left-to-right language.
TutorialGameplayController& TutorialGameplayTemplate(Node& root, Vec2 shieldCorner, Vec2 shieldOffset);

} // namespace quillrun
