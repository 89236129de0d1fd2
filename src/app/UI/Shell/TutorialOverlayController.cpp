/*
 * Dims the screen and borrows one node from the interface, remembering its old parent so that it
 * can be returned. FadeIn moves the node onto a stage inside the overlay, dims, then shows the
 * hand and releases the touches. FadeOut reverses the fades and ends in Finish, which returns the
 * node and destroys the overlay. _activated and _leaving let each direction run once.
 */
#include "app/UI/Shell/TutorialOverlayController.h"

#include "app/UI/Shell/GameStateController.h"
#include "engine/UI/Image.h"
#include "engine/UI/Layouts.h"

namespace quillrun {
namespace {

constexpr float DimAlpha = 0.3f;
constexpr float DimSeconds = 0.3f;
constexpr float HandSeconds = 0.2f;

} // namespace

void TutorialOverlayController::WhenCreated() {
    for (const Ref<Image>& image : {_view.background, _view.animation, _view.hand})
        image->setAlpha(0);
}

/// When a change of state takes the element's popup away, nobody is left to hide the overlay.
void TutorialOverlayController::EveryFrame() {
    // The element lives on under the stage when its old parent is destroyed, and the reference to
    // that parent then turns empty. _leaving stops the request once a fade-out has begun.
    if (_highlightedTransform && !_highlightedTransformParent && !_leaving)
        GameStateController::Instance().HideTutorialOverlay();
}

void TutorialOverlayController::FadeIn(Node* highlightedTransform, bool handDirectionUp, Vec2 handOffset,
                                       TouchLock untilShown) {
    if (std::exchange(_activated, true))
        return;
    _untilShown = std::move(untilShown);
    if (highlightedTransform) {
        // Pending layout changes are applied before any rectangle is read, or the stage could be
        // placed by old ones.
        Layouts::Flush();
        Node& element = *highlightedTransform;
        _highlightedTransform = element;
        _highlightedTransformParent = element.parent();

        // A stand-in for the parent keeps an element that is stretched over it at its size.
        Node& stage = node().AddChild("Stage");
        const Rect home = element.parent()->worldRect();
        stage.setSize(element.parent()->size());
        stage.setPosition(home.center());
        // The old parent and its rectangle are taken before this line, since afterwards parent()
        // is the stage.
        element.SetParent(stage, Keep::LocalPlacement);

        _view.handTransform->setLocalRotation(handDirectionUp ? 0 : 180);
        _view.handTransform->setPosition(element.worldRect().center() + handOffset);
    }
    FadeDim(DimAlpha).OnComplete([this] {
        // A stage, if there is one, was added after the hand, so the hand has to move last to be
        // drawn over the element.
        _view.handTransform->SetAsLastSibling();
        Animate(_view.hand).Fade(1, HandSeconds);
        _untilShown.Release();
    });
}

void TutorialOverlayController::FadeOut(Action callback) {
    if (std::exchange(_leaving, true))
        return;
    // Killing the dim-in also drops its completion, which would bring the hand back. A touch hold
    // still kept then is released when the overlay is destroyed.
    for (const Ref<Image>& image : {_view.background, _view.animation, _view.hand})
        KillTweensOf(image);
    Animate(_view.hand).Fade(0, HandSeconds);
    FadeDim(0).OnComplete([this, callback = std::move(callback)] {
        // Finish destroys this object, so nothing after it may use a member; the callback comes
        // from the closure.
        Finish();
        if (callback)
            callback();
    });
}

// Both fades last DimSeconds, so the one returned stands for the end of both.
Tween TutorialOverlayController::FadeDim(float alpha) {
    Animate(_view.background).Fade(alpha, DimSeconds).Linear();
    return Animate(_view.animation).Fade(alpha, DimSeconds).Linear();
}

void TutorialOverlayController::Finish() {
    // The element must leave the stage before the node is destroyed, or it would go with it, as it
    // does when its old parent no longer exists.
    if (_highlightedTransform && _highlightedTransformParent)
        _highlightedTransform->SetParent(_highlightedTransformParent, Keep::LocalPlacement);
    node().DestroyNow();
}

} // namespace quillrun
