/*
 * Plays a looping gesture for as long as the node is enabled. Enabling puts the hand at its start,
 * unpressed, and builds one of three sequences; disabling kills it. Each sequence leaves the hand
 * where the next round begins, so the repeats join without a jump.
 */
#include "app/UI/Shell/TutorialHandController.h"

#include "helpers/Feedbacks/SoundController.h"

namespace quillrun {

void TutorialHandController::PlaySwipeSound() {
    SoundController::Instance().PlayAudioClip(AudioClip::Named("ui/tutor_swipe"));
}

void TutorialHandController::PlayDblClickSound() {
    SoundController::Instance().PlayAudioClip(AudioClip::Named("ui/tutor_double_tap"));
}

void TutorialHandController::WhenEnabled() {
    _hand->node().setAnchoredPosition(-_reach);
    // Press only makes the action, so the second pair of parentheses runs it. A loop killed
    // halfway may have left the hand pressed.
    Press(false)();
    _loop = _gesture == Gesture::Swipe ? Swipe() : _gesture == Gesture::DoubleTap ? DoubleTap() : Point();
    _loop.Loops(Tween::Forever);
}

Tween TutorialHandController::Point() {
    return Sequence(Ease::InOutQuad)
        .Append(Animate(_hand).AnchoredY(-4, 0.35f))
        .Append(Animate(_hand).AnchoredY(0, 0.25f));
}

// With a reach of (18, 0) the hand glides from x = -18 to 18 in 0.45 s and, once lifted, returns
// in 0.4 s.
Tween TutorialHandController::Swipe() {
    return Sequence(Ease::InOutQuad)
        .AppendInterval(0.25f)
        .AppendCallback(Press(true))
        .AppendCallback(PlaySwipeSound)
        .Append(Animate(_hand).AnchoredMove(_reach, 0.45f))
        .AppendCallback(Press(false))
        .AppendInterval(0.3f)
        .Append(Animate(_hand).AnchoredMove(-_reach, 0.4f));
}

Tween TutorialHandController::DoubleTap() {
    constexpr float Beat = 0.1f;
    const Tween taps = Sequence().AppendInterval(0.3f).AppendCallback(PlayDblClickSound);
    // The finger is down at 0.3 s, up at 0.4, down at 0.5 and up at 0.6, all under a single
    // playing of the sound.
    for (const bool down : {true, false, true, false})
        taps.AppendCallback(Press(down)).AppendInterval(Beat);
    return taps.AppendInterval(0.6f);
}

Action TutorialHandController::Press(bool down) const {
    return [hand = _hand, down] { hand->setSprite(Sprite::Frames("shell/tutorial/hand")[down ? 1 : 0]); };
}

} // namespace quillrun
