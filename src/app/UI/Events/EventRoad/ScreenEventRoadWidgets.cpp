/*
 * Animates the small parts of the board screen: step cells, the rolled die, walkers' tokens, their
 * markers on the bar and the gates' sparks. The die and the gates advance frame by frame on their
 * own clocks, while tokens and markers start tweens when the controller asks for a move. The die
 * reports the end of its tumble through a callback; the other moves report nothing, so the
 * controller waits for the same duration that it passed in.
 */
#include "app/UI/Events/EventRoad/ScreenEventRoadWidgets.h"

#include "app/Events/EventRoad/EventRoad.h"
#include "app/UI/Kit/Effects/UIMaskController.h"
#include "app/UI/Kit/Kit.h"
#include "core/Masks/MasksSettings.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Core/Random.h"
#include "engine/Time/Time.h"
#include "engine/UI/Image.h"
#include "helpers/Feedbacks/SoundController.h"
#include "helpers/Localization/LocalizationManager.h"
#include "helpers/Localization/TextLocalizable.h"
#include "helpers/Settings/GameSettings.h"

#include <cmath>

namespace quillrun {
namespace {

/// The tumble, at 24 frames a second: squashed, turned, upright and turned again, twice over, then the
/// landing and the rest. The number shows only on the frames that face the player, and hides on the first.
constexpr std::array<ScreenEventRoadDice::Frame, 14> DiceFrames{{
    {0, false, -1},
    {1, false, 0},
    {2, true, 1},
    {3, false, 0},
    {0, false, -1},
    {1, false, 0},
    {2, true, 1},
    {3, false, 0},
    {0, false, -1},
    {1, false, 0},
    {2, true, 1},
    {3, false, 0},
    {4, true, -1},
    {5, true, 0},
}};
// The face shown before the first roll.
constexpr int RestingFace = 2;
constexpr float SparkEvery = 0.5f;
constexpr float SparkRise = 14;
constexpr float SparkSeconds = 5;
constexpr float SparkFadeDelay = 2;
constexpr float SparkFadeSeconds = 3;

Sprite DiceFace(int index) {
    return Sprite::Named("events/road/face#" + std::to_string(index));
}

} // namespace

void ScreenEventRoadCell::Initialize(int number, Color color, bool chest, bool last) {
    _number = number;
    _chest = chest;
    // Indexes count from 0 and the numbers on the bricks from 1.
    _view.value->setText(std::to_string(number + 1));
    _view.chest->node().SetActive(chest);
    _view.chest->setSprite(Sprite::Named(last ? "ui/rewards/chest-epic" : "ui/rewards/chest"));
    const std::vector<Sprite>& bricks = Sprite::Frames("events/road/brick");
    // The brick pictures repeat along the board: with 3 of them, step index 7 takes the one at 1.
    if (!bricks.empty())
        _view.brick->setSprite(bricks[static_cast<std::size_t>(number) % bricks.size()]);
    _view.brick->setColor(color);
    // Mirrored at random, each way on its own draw.
    const float across = Random::Value() > 0.5f ? -1.0f : 1.0f;
    const float upDown = Random::Value() > 0.5f ? -1.0f : 1.0f;
    // Just the brick is mirrored; the number hangs on the cell beside it and stays readable.
    _view.brick->node().setLocalScale({across, upDown});
}

void ScreenEventRoadCell::HideChest() {
    _chest = false;
    _view.chest->node().SetActive(false);
}

float ScreenEventRoadCell::brickHeight() const {
    return _view.brick->node().height();
}

void ScreenEventRoadDice::WhenCreated() {
    _numberIndex = RestingFace;
    // Set by hand, because ShowFrame changes the face only when the number goes from visible to
    // hidden.
    _view.number->setSprite(DiceFace(_numberIndex));
    ShowFrame(static_cast<int>(DiceFrames.size()) - 1);
}

void ScreenEventRoadDice::setCount(int count) {
    _view.value->setText(std::to_string(count));
}

// The result is drawn at the start and the tumble merely leads up to it. The callback is kept
// until EveryFrame reaches the last frame.
void ScreenEventRoadDice::Roll(std::function<void()> callback) {
    _callback = std::move(callback);
    SoundController::Instance().PlayAudioClip(AudioClip::Named("ui/dice"), 1, 1);
    _animate = true;
    _view.valueContainer->SetActive(false);
    // Has to come before ShowFrame(0): that frame hides the resting number and swaps in the new
    // face, so the number that reappears during the tumble is already the result.
    _numberIndex = Random::Range(0, 6);
    _frameIndexFloat = 0;
    ShowFrame(0);
}

void ScreenEventRoadDice::EveryFrame() {
    if (!_animate)
        return;
    // Time and not the number of updates drives the tumble: after 0.25 s at 24 frames a second it
    // stands at frame 6, and it reaches the last one, 13, after about 0.54 s. A long pause is
    // clamped to that last frame, so the roll still ends.
    _frameIndexFloat += Time::delta() * FramesPerSecond;
    const int last = static_cast<int>(DiceFrames.size()) - 1;
    const int frame = std::clamp(static_cast<int>(_frameIndexFloat), 0, last);
    if (frame != _frameIndex)
        ShowFrame(frame);
    if (_frameIndex == last) {
        _animate = false;
        _view.valueContainer->SetActive(true);
        // The callback is taken out before it runs, so it fires once, and a new roll started from
        // inside it can store its own without having it wiped.
        if (std::function<void()> callback = std::exchange(_callback, nullptr))
            callback();
    }
}

void ScreenEventRoadDice::ShowFrame(int index) {
    // Read before SetActive changes it. The face is swapped at the moment the number disappears,
    // so the change is not seen.
    const bool wasVisible = _view.number->node().activeSelf();
    _frameIndex = index;
    const Frame& frame = DiceFrames[static_cast<std::size_t>(index)];
    _view.body->setSprite(Sprite::Named("events/road/dice#" + std::to_string(frame.sprite)));
    _view.number->node().SetActive(frame.numberVisible);
    _view.number->node().setAnchoredY(frame.numberOffset);
    if (wasVisible && !frame.numberVisible)
        _view.number->setSprite(DiceFace(_numberIndex));
}

/// Each token idles from a frame of its own.
void ScreenEventRoadPlayer::SetMask(int maskId) {
    _mask->setMaskId(maskId);
    _mask->AnimateMaskFrom(Random::Range(0, 1000));
}

void ScreenEventRoadPlayer::setDirection(float direction) {
    Node& mask = _mask->node();
    // Turns the mask across and keeps its height scale, which belongs to the hop's squash and
    // stretch.
    mask.setLocalScale({direction, mask.localScale().y});
}

void ScreenEventRoadPlayer::StopAll() {
    _hop.Kill();
    // Finishing the moves, not just dropping them, puts the token at its last target, so the next
    // move starts from the right place.
    KillTweensOf(node(), KillMode::Complete);
    KillTweensOf(_mask->node(), KillMode::Complete);
}

void ScreenEventRoadPlayer::AnimateMovement(Vec2 target, float duration, bool lastStep) {
    StopAll();
    Node& mask = _mask->node();
    // The move begins a tenth late, after the crouch, and so ends at 1.1 times the duration. The
    // next hop starts at 1.0, and its StopAll finishes the rest. Hops on the way aim 2 units above
    // the brick; the last one comes down right on it.
    Animate(node()).AnchoredMove(target + Vec2{0, lastStep ? 0.0f : 2.0f}, duration).Delay(0.1f * duration);
    const float peak = lastStep ? 10 : 2;
    // The parts add up to the duration: a crouch of 0.1, a stretched rise of 0.4, a squashed fall
    // of 0.4 and 0.1 to straighten up. For a last hop of 0.3 s that is 0.03, 0.12, 0.12 and 0.03
    // s. Each Join runs alongside the Append before it.
    _hop = Sequence()
               .Append(Animate(mask).ScaleY(0.8f, 0.1f * duration))
               .Append(Animate(mask).AnchoredY(peak, 0.4f * duration).Eased(Ease::OutQuad))
               .Join(Animate(mask).ScaleY(1.2f, 0.4f * duration).Eased(Ease::OutQuad))
               .Append(Animate(mask).AnchoredY(0, 0.4f * duration).Eased(Ease::InQuad))
               .Join(Animate(mask).ScaleY(0.8f, 0.4f * duration).Eased(Ease::InQuad))
               .Append(Animate(mask).ScaleY(1, 0.1f * duration));
}

void ScreenEventRoadPlayer::Glide(Vec2 target, float duration) {
    StopAll();
    Animate(node()).AnchoredMove(target, duration).Eased(Ease::InOutQuad);
}

void ScreenEventRoadPlayerBar::Initialize(int maskId, bool isUser, int position) {
    _view.mask->setMaskId(maskId);
    _view.userMarker->SetActive(isUser);
    _position = position;
    _view.value->setText(std::to_string(position));
    UpdateLayout();
}

float ScreenEventRoadPlayerBar::Share(int position) const {
    // At least 1, so that an empty board does not divide by zero. Position 10 of 40 gives 0.25, or
    // 0.75 in right-to-left layouts, where the bar is read from the other end.
    const int steps = std::max(EventRoad::Settings::Instance().stepsCount(), 1);
    const float share = static_cast<float>(position) / static_cast<float>(steps);
    return LocalizationManager::Instance().isRtl() ? 1 - share : share;
}

void ScreenEventRoadPlayerBar::UpdateLayout() {
    // Only the facing turns; the size is the template's.
    Node& mask = _view.mask->node();
    // The sign is dropped first, so calling this again does not turn the mask back: a scale of
    // 0.75 becomes -0.75 each time in right-to-left layouts.
    const float across = std::abs(mask.localScale().x);
    mask.setLocalScale({LocalizationManager::Instance().isRtl() ? -across : across, mask.localScale().y});
    const float x = Share(_position);
    // Both anchors share one point, so the marker sits at a share of the bar's width, whatever
    // that width is.
    node().SetAnchors({x, 0.5f}, {x, 0.5f});
}

void ScreenEventRoadPlayerBar::AnimatePosition(int position, float duration) {
    _position = position;
    _view.value->setText(std::to_string(position));
    // Starts from where the marker stands now, which may be on the way to an earlier target.
    const float from = node().anchorMin().x;
    const float to = Share(position);
    Animate(node())
        .Value(from, to, duration,
               [this](float x) {
                   node().SetAnchors({x, 0.5f}, {x, 0.5f});
               })
        .Eased(Ease::InOutQuad);
}

void ScreenEventRoadGates::EveryFrame() {
    _timeout -= Time::delta();
    if (_timeout > 0)
        return;
    _index = (_index + 1) % _emitters.size();
    Emit(*_emitters[_index]);
    // Added to the remainder instead of set, so a late frame does not slow the rhythm: at -0.02
    // the next wait is 0.48 s.
    _timeout += SparkEvery;
}

/// A spark drifts up from the post and fades on the way.
void ScreenEventRoadGates::Emit(Node& emitter) {
    const Ref<Node> spark =
        AddPicture(emitter, "events/road/spark").Pin(At::Bottom, Random::Range(-3.0f, 3.0f), 0);
    Animate(*spark->Get<Image>()).Fade(0, SparkFadeSeconds).Delay(SparkFadeDelay).Eased(Ease::OutQuart);
    // The spark removes itself at the top. The reference is checked because the node may be gone
    // by then.
    Animate(spark).AnchoredY(SparkRise, SparkSeconds).Linear().OnComplete([spark] {
        if (spark)
            spark->Destroy();
    });
}

void ScreenEventRoadGates::WhenDisabled() {
    for (const Ref<Node>& emitter : _emitters)
        for (int index = 0; index < emitter->childCount(); ++index) {
            Node& spark = emitter->child(index);
            // The rise runs on the node and the fade on its image, so each is stopped on its own
            // target.
            KillTweensOf(spark);
            if (const Ref<Image> image = spark.Get<Image>())
                KillTweensOf(image);
        }
}

} // namespace quillrun
