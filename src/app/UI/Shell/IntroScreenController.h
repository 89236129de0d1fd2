#pragma once

#include "app/UI/Kit/GameScreen.h"

namespace quillrun {

class AnimationTriggers;
class ButtonExt;
class Graphic;
class ScreenMaskController;
class SnowEffectController;
class UISpriteEffect;

/// The title screen. The logo writes itself in the dark, the ruin fades in around it, and a tap dives through
/// its gate: to the main screen, or for a new player straight into the first stage.
class IntroScreenController final : public GameScreen {
public:
    struct View {
        Ref<ScreenMaskController> screenMask;
        /// Only one of them shows: the snow, when its node has stayed active.
        Ref<SnowEffectController> snow;
        Ref<Node> stars;
        /// Grows around its pivot after the tap.
        Ref<Node> content;
        /// Has the trigger "Write".
        Ref<AnimationTriggers> logo;
        std::vector<Ref<UISpriteEffect>> leaves;
        Ref<ButtonExt> tapToPlay;
        Ref<Graphic> tapLabel;
        Ref<Node> buttonRow;
        Ref<ButtonExt> settings;
    };

    explicit IntroScreenController(View view) : _view(std::move(view)) {}

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenDestroyed() override;

    Routine Open();
    Routine StirLeaves();
    void BtnTapToPlayPressed();
    void BtnSettingsPressed();
    void ChangeScreen();

    View _view;
};

IntroScreenController& IntroScreenTemplate(Node& root);

} // namespace quillrun
