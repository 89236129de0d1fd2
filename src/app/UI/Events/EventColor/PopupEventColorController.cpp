/*
 * Runs the colour event's soon popup and the gallery button that slides in with it. PrepareToShow
 * picks the direction and parks the button out of sight, Show brings it in, and Hide sends it back
 * the same way. Both movements depend on the direction chosen in PrepareToShow.
 */
#include "app/UI/Events/EventColor/PopupEventColorController.h"

#include "app/Events/EventColor/EventColor.h"
#include "app/UI/Kit/Kit.h"
#include "app/UI/Shell/GameStateController.h"

namespace quillrun {
namespace {

constexpr float SlideDelay = 0.6f;
constexpr float Overshoot = 6;
constexpr float SlideInSeconds = 0.06f;
constexpr float SettleSeconds = 0.03f;

} // namespace

EventStatus PopupEventColorController::eventStatus() const {
    return EventColor::status();
}

int PopupEventColorController::timeToNext() const {
    return EventColor::timeToNext();
}

void PopupEventColorController::StartEvent() {
    EventColor::StartNewEvent();
}

void PopupEventColorController::WhenCreated() {
    PopupEventSoonController::WhenCreated();
    _btnGallery->OnClick(*this, &PopupEventColorController::BtnGalleryPressed);
}

float PopupEventColorController::hiddenX() const {
    // A full popup width to one side: with a width of 200, 200 when reading left to right and -200
    // when reading right to left.
    return node().size().x * static_cast<float>(_directionMultiply);
}

void PopupEventColorController::PrepareToShow() {
    PopupEventSoonController::PrepareToShow();
    // Has to come before hiddenX below, which uses it; with an old value the button would wait on
    // the wrong side after a change of language direction.
    _directionMultiply = RtlMirror::isRtl() ? -1 : 1;
    _btnGallery->setBadgeValue(EventColor::gallery().AnyRewardAvailable() ? -1 : 0);
    _btnGallery->node().setAnchoredX(hiddenX());
}

void PopupEventColorController::Show() {
    PopupEventSoonController::Show();
    const float direction = static_cast<float>(_directionMultiply);
    // The steps run one after another: 0.6 s of waiting, 0.06 s to 6 units past its place, and
    // 0.03 s back to 0. Coming from a positive x it overshoots to -6, and from a negative one to
    // 6.
    Sequence(Ease::Linear)
        .AppendInterval(SlideDelay)
        .Append(Animate(_btnGallery->node()).AnchoredX(-Overshoot * direction, SlideInSeconds))
        .Append(Animate(_btnGallery->node()).AnchoredX(0, SettleSeconds));
}

void PopupEventColorController::Hide() {
    PopupEventSoonController::Hide();
    const float direction = static_cast<float>(_directionMultiply);
    Sequence(Ease::Linear)
        .Append(Animate(_btnGallery->node()).AnchoredX(-Overshoot * direction, SettleSeconds))
        .Append(Animate(_btnGallery->node()).AnchoredX(hiddenX(), SlideInSeconds));
}

/// The gallery opens over the announcement, which stays beneath it.
void PopupEventColorController::BtnGalleryPressed() {
    // The button is still on screen while the popup slides away, so a late press is ignored.
    if (closed())
        return;
    // Cleared just for now: the next PrepareToShow asks the gallery again, and the badge returns
    // if a reward is still waiting.
    _btnGallery->setBadgeValue(0);
    GameStateController::Instance().ShowEventColorGallery();
}

PopupEventColorController& PopupEventColorTemplate(Node& root) {
    const EventSoonParts parts = AddEventSoonFrame(root, "PopupEventColor", "str.event.color.soon",
                                                   "str.event.color.rule", Palette::Epic);
    AddPicture(parts.showcase, "gallery/feast/previews").Pin(At::Center);
    const auto gallery =
        AddIconButton(parts.showcase, "Gallery", "events/color/gallery").Pin(At::BottomRight, -2, 2);
    gallery.Mirrored();
    return root.Add<PopupEventColorController>(parts.frame, parts.view, gallery);
}

} // namespace quillrun
