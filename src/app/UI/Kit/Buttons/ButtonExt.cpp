/*
 * Keeps one state per button and redraws the parts of the view from it, so setters that change the
 * state, the colour or blinking end in the virtual UpdateState. Pointer events change the look and
 * play the feedback but raise no click here. A gamepad press goes through Activate, which shows
 * the highlighted look first and raises the click itself after a delay. The selected flag is
 * remembered apart from the state, so that a press can return to the right look.
 */
#include "app/UI/Kit/Buttons/ButtonExt.h"

#include "app/UI/Kit/RtlMirror.h"
#include "helpers/Feedbacks/HapticController.h"
#include "helpers/Feedbacks/SoundController.h"
#include "helpers/Localization/LocalizationManager.h"
#include "helpers/Settings/GameSettings.h"

namespace quillrun {
namespace {

constexpr float ClickDelay = 0.06f;
constexpr float FocusScale = 1.1f;
constexpr float FocusSeconds = 0.3f;

} // namespace

// All has no look of its own and falls to the normal one.
const ButtonExt::StateData& ButtonExt::States::Of(ButtonExtState state) const {
    switch (state) {
    case ButtonExtState::Selected: return selected;
    case ButtonExtState::Highlighted: return highlighted;
    case ButtonExtState::Disabled: return disabled;
    default: return normal;
    }
}

void ButtonExt::setState(ButtonExtState state) {
    _state = state;
    UpdateState();
}

void ButtonExt::setBadgeValue(int value) {
    _badgeValue = value;
    UpdateBadgeVisibility();
    // 3 reads "3" and -1 reads "!". A badge without children, or whose first child has no label,
    // is still shown or hidden.
    if (Label* number =
            _view.badge && _view.badge->childCount() > 0 ? _view.badge->child(0).Get<Label>() : nullptr)
        number->setText(value < 0 ? "!" : std::to_string(value));
}

void ButtonExt::setBackgroundColor(Color color) {
    _view.backgroundColor = color;
    UpdateState();
}

void ButtonExt::setBlinkAnimationEnabled(bool enabled) {
    _blinkAnimationEnabled = enabled;
    UpdateState();
}

void ButtonExt::setCaptionLocalizableKey(std::string_view key) {
    if (_view.label)
        _view.label->setLocalizableKey(key);
}

void ButtonExt::SetActive(bool value, bool animate) {
    _active = value;
    if (_view.marker)
        _view.marker->setEnabled(_active);
    // Completing a running pulse puts the scale at its end value of 1, so a button that loses
    // focus halfway is not left enlarged.
    KillTweensOf(node(), KillMode::Complete);
    if (animate) {
        node().setScale(FocusScale);
        Animate(node()).Scale(1, FocusSeconds);
    }
}

void ButtonExt::Activate() {
    if (_state == ButtonExtState::Disabled)
        return;
    PlayPressFeedback();
    // A selected button clicks at once and keeps its state; the delayed path would pass through
    // Normal and clear the selection.
    if (_selected)
        return onClick().Raise();
    setState(ButtonExtState::Highlighted);
    After(ClickDelay, [this] { OnClickInvoke(); });
}

void ButtonExt::OnClickInvoke() {
    // The button may have been disabled during the delay, which cancels the click.
    if (_state == ButtonExtState::Disabled)
        return;
    // Normal comes before the click, so that a state set by a handler, such as Disabled, is not
    // overwritten.
    setState(ButtonExtState::Normal);
    onClick().Raise();
}

void ButtonExt::OnPointerDown(const PointerEvent&) {
    // A button already highlighted, for instance by Activate, gives no second feedback. A selected
    // one does, though Highlight leaves its look alone.
    if (_state == ButtonExtState::Highlighted || _state == ButtonExtState::Disabled)
        return;
    _pressed = true;
    Highlight();
    PlayPressFeedback();
}

void ButtonExt::OnPointerUp(const PointerEvent&) {
    _pressed = false;
    EndHighlight();
}

void ButtonExt::OnPointerEnter(const PointerEvent&) {
    // Only a press that began on this button lights it again when the pointer returns; hovering
    // does nothing.
    if (_pressed)
        Highlight();
}

void ButtonExt::OnPointerExit(const PointerEvent&) {
    if (_pressed)
        EndHighlight();
}

void ButtonExt::Highlight() {
    if (_state == ButtonExtState::Normal)
        setState(ButtonExtState::Highlighted);
}

void ButtonExt::EndHighlight() {
    // A button disabled in mid-press stays disabled on release, since only Highlighted is undone.
    if (_state == ButtonExtState::Highlighted)
        setState(_selected ? ButtonExtState::Selected : ButtonExtState::Normal);
}

void ButtonExt::PlayPressFeedback() const {
    // The flag silences the haptic pulse along with the sound.
    if (!_playAudioClipOnPress)
        return;
    SoundController::Instance().PlayAudioClip(_customAudioClip ? _customAudioClip
                                                               : GameSettings::soundButtonDown());
    HapticController::Instance().Play(HapticPattern::Light);
}

void ButtonExt::WhenEnabled() {
    Listen(LocalizationManager::OnLanguageChanged, &ButtonExt::UpdateLayout);
    UpdateLayout();
}

void ButtonExt::UpdateLayout() {
    Node* badge = _view.badge.get();
    if (!badge)
        return;
    const bool rtl = RtlMirror::isRtl();
    const float side = rtl ? 0 : 1;
    // The absolute value makes repeated calls harmless to the distance: -4 from the right edge
    // becomes 4 from the left, and -4 again on the way back.
    const float inset = std::abs(badge->anchoredPosition().x);
    badge->SetAnchors({side, badge->anchorMin().y}, {side, badge->anchorMax().y});
    badge->setAnchoredX(rtl ? inset : -inset);
}

void ButtonExt::UpdateState() {
    if (_state == ButtonExtState::Selected || _state == ButtonExtState::Normal)
        _selected = _state == ButtonExtState::Selected;
    _view.activeZone->setHitTarget(_state != ButtonExtState::Disabled);
    _view.button->setInteractable(_state != ButtonExtState::Disabled);

    const StateData& look = _view.states.Of(_state);
    UpdateBackground(look);
    UpdateContent(look);
    UpdateBadgeVisibility();
    if (_view.marker)
        _view.marker->setEnabled(_active);
}

void ButtonExt::UpdateBackground(const StateData& look) {
    Image* background = _view.background.get();
    if (!background)
        return;
    if (look.spriteBg) {
        // A marker that shares the background's sprite follows it. The comparison has to come
        // before the background changes, or it would test against the new sprite.
        if (_view.marker && _view.marker->sprite() == background->sprite())
            _view.marker->setSprite(look.spriteBg);
        background->setSprite(look.spriteBg);
    }
    const bool blinks = _blinkAnimationEnabled && _state != ButtonExtState::Disabled;
    const Material blink = _overrideBlinkAnimationMaterial ? _overrideBlinkAnimationMaterial
                                                           : GameSettings::blinkAnimationMaterial();
    // Blinking overrides both colours with white. Otherwise the look's colour wins over the
    // button's, and the empty material ends an earlier blink.
    background->setColor(blinks ? Color::White() : look.bgColor.value_or(_view.backgroundColor));
    background->setMaterial(blinks ? blink : Material());
}

void ButtonExt::UpdateContent(const StateData& look) {
    if (_view.icon && look.spriteIcon)
        _view.icon->setSprite(look.spriteIcon);
    if (_view.icon && look.contentColor)
        _view.icon->setColor(*look.contentColor);
    if (_view.label && look.contentColor)
        _view.label->setColor(*look.contentColor);
    // Offset and scale are written for every state, unlike sprites and colours, so a look that
    // omits the scale returns the content to 1.
    if (_view.content) {
        _view.content->setAnchoredPosition(look.contentOffset);
        _view.content->setScale(look.contentScale);
    }
}

void ButtonExt::UpdateBadgeVisibility() {
    // A negative value counts as shown, and a highlighted button keeps its badge.
    if (_view.badge && !_keepBadge)
        _view.badge->SetActive(_badgeValue != 0 && _state != ButtonExtState::Selected &&
                               _state != ButtonExtState::Disabled);
}

} // namespace quillrun
