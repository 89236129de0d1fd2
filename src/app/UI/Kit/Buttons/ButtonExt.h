#pragma once

#include "engine/Audio/AudioClip.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "helpers/Localization/TextLocalizable.h"
#include "helpers/Settings/Palette.h"

namespace quillrun {

enum class ButtonExtState { Normal = 0, Highlighted = 1, Selected = 2, Disabled = 4, All = 7 };

/// What the game adds to a plain Button on the same node: a look for each state, the sound and pulse of a
/// press, a badge, blinking, and the focus and press of a gamepad.
class ButtonExt : public Component, public PointerHandler {
public:
    /// The look of one state. What is not set stays as it was.
    struct StateData {
        Sprite spriteBg;
        Sprite spriteIcon;
        Vec2 contentOffset;
        float contentScale = 1;
        /// In place of the button's background colour.
        std::optional<Color> bgColor;
        /// Of the caption and the icon.
        std::optional<Color> contentColor;
    };
    struct States {
        StateData normal;
        StateData selected;
        StateData highlighted;
        StateData disabled;

        const StateData& Of(ButtonExtState state) const;
    };
    /// Only the first two are required.
    struct View {
        Ref<Button> button;
        Ref<Image> activeZone;
        Ref<Node> content;
        Ref<Image> marker;
        Ref<Image> background;
        Ref<Image> icon;
        Ref<TextLocalizable> label;
        /// Its first child may carry the label for the number.
        Ref<Node> badge;
        Color backgroundColor = Palette::Yellow;
        States states;
    };

    explicit ButtonExt(View view) : _view(std::move(view)) {}

    Signal<>& onClick() const { return _view.button->onClick; }
    /// For the owner's life: `button->OnClick(*this, &PauseController::BtnResumePressed)`, or a lambda.
    template <class Owner, class Handler>
    void OnClick(Owner& owner, Handler handler) const {
        if constexpr (std::is_member_function_pointer_v<Handler>)
            onClick().Subscribe(owner, [&owner, handler] { (owner.*handler)(); });
        else
            onClick().Subscribe(owner, std::move(handler));
    }

    ButtonExtState state() const { return _state; }
    void setState(ButtonExtState state);
    void UpdateState(ButtonExtState state) { setState(state); }
    /// Normal or Disabled.
    void setAvailable(bool available) {
        setState(available ? ButtonExtState::Normal : ButtonExtState::Disabled);
    }
    /// For a template to adjust before the button is first shown.
    States& states() { return _view.states; }

    /// 0 hides the badge, and a negative value shows "!".
    int badgeValue() const { return _badgeValue; }
    void setBadgeValue(int value);
    /// While set, the button never shows or hides its badge.
    void setKeepBadge(bool keep) { _keepBadge = keep; }

    void setBackgroundColor(Color color);
    void setBlinkAnimationEnabled(bool enabled);
    void setOverrideBlinkAnimationMaterial(Material material) {
        _overrideBlinkAnimationMaterial = std::move(material);
    }
    void setPlayAudioClipOnPress(bool play) { _playAudioClipOnPress = play; }
    void setCustomAudioClip(AudioClip clip) { _customAudioClip = std::move(clip); }

    void setCaptionLocalizableKey(std::string_view key);
    template <class... Values>
    void SetCaptionLocalizableKeyAndParams(std::string_view key, const Values&... values) {
        if (_view.label)
            _view.label->SetLocalizableKeyAndParams(key, values...);
    }

    /// The highest takes the gamepad's focus first; a negative one never gets it.
    int priority() const { return _priority; }
    void setPriority(int priority) { _priority = priority; }
    /// Whether it holds the gamepad's focus.
    bool active() const { return _active; }
    virtual void SetActive(bool value, bool animate);
    /// Presses it as a gamepad does: the click follows after a moment.
    void Activate();

    Node& rectTransform() const { return node(); }
    /// What moves when the button is pressed; further things go in here.
    Node& content() const { return _view.content ? *_view.content : node(); }
    Ref<Image> icon() const { return _view.icon; }
    Ref<Image> iconA() const { return _view.marker; }
    Ref<Image> imgBackground() const { return _view.background; }
    Ref<TextLocalizable> label() const { return _view.label; }
    Ref<Node> badge() const { return _view.badge; }

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerEnter(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override;

protected:
    void WhenCreated() override { ButtonExt::UpdateState(); }
    void WhenEnabled() override;
    void WhenStarted() override { InitState(); }

    /// Puts the badge on the trailing corner.
    virtual void UpdateLayout();
    virtual void InitState() { UpdateState(); }
    virtual void UpdateState();

    Image& activeZone() const { return *_view.activeZone; }

private:
    void UpdateBackground(const StateData& look);
    void UpdateContent(const StateData& look);
    void UpdateBadgeVisibility();
    void Highlight();
    void EndHighlight();
    void PlayPressFeedback() const;
    void OnClickInvoke();

    View _view;
    int _priority = 0;
    bool _keepBadge = false;
    bool _playAudioClipOnPress = true;
    AudioClip _customAudioClip;
    bool _blinkAnimationEnabled = false;
    Material _overrideBlinkAnimationMaterial;
    bool _active = false;
    bool _pressed = false;
    /// Set by Selected and cleared by Normal; it outlasts the other two states.
    bool _selected = false;
    int _badgeValue = 0;
    ButtonExtState _state = ButtonExtState::Normal;
};

} // namespace quillrun
