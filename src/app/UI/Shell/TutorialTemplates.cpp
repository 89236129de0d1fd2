/*
 * Builds the node trees of both tutorials and passes references to their parts to the controllers.
 * Both use AddHand, which separates a fingertip node, placed from outside, from the picture that
 * the gesture moves. The overlay gets one pointing hand, to be placed later, while the tutorial
 * inside a run gets a hidden layer for each hand: four swipe lessons, a double-tap lesson and two
 * shield pointers.
 */
#include "app/UI/Kit/Kit.h"
#include "app/UI/Shell/TutorialGameplayController.h"
#include "app/UI/Shell/TutorialHandController.h"
#include "app/UI/Shell/TutorialOverlayController.h"

namespace quillrun {
namespace {

using Gesture = TutorialHandController::Gesture;

constexpr float SwipeReach = 18;
/// From a button's middle to the fingertip above it.
constexpr float PointerLift = 14;

/// Answers the picture; its parent is the node to place, by the fingertip.
Image& AddHand(Node& parent, Gesture gesture, Vec2 reach = {}) {
    Node& fingertip = AddBox(parent).Named("Hand");
    Image& hand = *AddPicture(fingertip, "shell/tutorial/hand");
    // The pivot puts the fingertip, 0.4 across and 0.8 up the picture, on the parent's origin, so
    // turning the parent turns the hand about its fingertip.
    hand.node().setPivot({0.4f, 0.8f});
    fingertip.Add<TutorialHandController>(hand, gesture, reach);
    return hand;
}

/// The words go above the hero, who is in the middle of the screen. Answers the gesture's place, below.
Node& AddLesson(Node& lesson, std::string_view key, std::string_view keyboardKey) {
    const auto caption = AddCard(lesson, Axis::Vertical).Width(138).Pin(At::Center, 0, 66);
    const auto title = AddParagraph(caption, key).Tint(Palette::Yellow);
    title->setFontSize(Label::HeadingSize);
    title->setBold(true);
    AddParagraph(caption, keyboardKey).Tint(Look::Muted);
    return AddBox(lesson).Pin(At::Center, 0, -56);
}

// The direction moves the hand and the degrees turn the arrow, so the two must agree: {0, 1} with
// 90 sends the hand from (0, -18) to (0, 18) along an arrow that points up.
void AddSwipeLesson(Node& lesson, std::string_view key, Vec2 direction, float degrees) {
    Node& place = AddLesson(lesson, key, "str.tutorial.arrowKeys");
    AddFlipBook(place, "shell/tutorial/arrow").node().setLocalRotation(degrees);
    AddHand(place, Gesture::Swipe, direction * SwipeReach);
}

void AddShieldPointer(Node& lesson, Vec2 corner, Vec2 offset) {
    const Image& hand = AddHand(lesson, Gesture::Point);
    // The half turn makes the hand point down at the button from above. An offset of (-20, 30)
    // puts the fingertip at (-20, 44).
    Widget(*hand.node().parent()).Pin(corner, offset.x, offset.y + PointerLift)->setLocalRotation(180);
}

} // namespace

TutorialOverlayController& TutorialOverlayTemplate(Node& root) {
    root.setName("TutorialOverlay");
    TutorialOverlayController::View view;
    view.background = AddSolid(root, Color::Black());
    // Takes the touches that would otherwise reach the screen below; the lifted element lies above
    // it and can still be pressed.
    view.background->setHitTarget(true);
    view.animation = AddSolid(root, Look::Ink);
    AddCanvas(root, SortingOrder::Tutorial);
    view.hand = AddHand(root, Gesture::Point);
    // The controller places and turns this parent and fades the picture, whose own position
    // belongs to the gesture.
    view.handTransform = view.hand->node().parent();
    return root.Add<TutorialOverlayController>(view);
}

TutorialGameplayController& TutorialGameplayTemplate(Node& root, Vec2 shieldCorner, Vec2 shieldOffset) {
    using enum TutorialGameplayController::Hand;
    Widget(root).Named("Tutorial").Fill().Hidden();
    TutorialGameplayController::View view;
    // Beyond the safe area on every side.
    view.dim = AddSolid(root, Color::Clear()).Fill(-100);
    // Hidden layers keep their hands disabled, so a gesture begins at its start when its layer is
    // shown.
    for (Ref<CanvasGroup>& hand : view.hands)
        hand = AddBox(root).Fill().Hidden()->Add<CanvasGroup>();

    const auto lesson = [&](TutorialGameplayController::Hand hand) -> Node& {
        return view.hands[hand]->node();
    };
    AddSwipeLesson(lesson(SwipeRight), "str.tutorial.swipeRight", {1, 0}, 0);
    AddSwipeLesson(lesson(SwipeUp), "str.tutorial.swipeUp", {0, 1}, 90);
    AddSwipeLesson(lesson(SwipeLeft), "str.tutorial.swipeLeft", {-1, 0}, 180);
    AddSwipeLesson(lesson(SwipeDown), "str.tutorial.swipeDown", {0, -1}, 270);
    AddHand(AddLesson(lesson(DoubleTap), "str.tutorial.doubleTap", "str.tutorial.spaceBar"),
            Gesture::DoubleTap);
    AddShieldPointer(lesson(ShieldPointer), shieldCorner, shieldOffset);
    // Mirrors the pointer for right-to-left languages: corner (1, 0) with offset (-20, 30) becomes
    // (0, 0) with (20, 30).
    AddShieldPointer(lesson(ShieldPointerRtl), {1 - shieldCorner.x, shieldCorner.y},
                     {-shieldOffset.x, shieldOffset.y});
    return root.Add<TutorialGameplayController>(view);
}

} // namespace quillrun
