/*
 * Wraps the shell, the sound controller and the UI kit for the popups that give rewards. It keeps
 * no state of its own, so callers hold on to the widgets they get back.
 */
#include "app/UI/Rewards/Celebration.h"

#include "app/UI/Kit/Kit.h"
#include "app/UI/Main/Header/BlockHeaderController.h"
#include "app/UI/Shell/GameStateController.h"
#include "helpers/Feedbacks/SoundController.h"

namespace quillrun {

void Celebration::Play(std::string_view clip, float volume, float pitch) {
    SoundController::Instance().PlayAudioClip(AudioClip::Named(clip), volume, pitch);
}

TutorialOverlayController& Celebration::PointAt(ButtonExt& button) {
    constexpr Vec2 HandOffset{0, -8};
    return GameStateController::Instance().ShowTutorialOverlay(&button.node(), true, HandOffset);
}

Widget<StarsEffectController> AddRewardSparkles(Node& parent) {
    // The emitter starts switched off, so nothing sparkles until the caller activates it.
    const auto sparkles = AddSparkles(
        parent, {.activateEmitterOnStart = false, .starsColor = Palette::Yellow, .generationRate = 30});
    // As the first sibling it is drawn behind the parent's other children.
    sparkles.node().SetAsFirstSibling();
    return sparkles;
}

Widget<SlidingBlock> AddClaimBlock(Node& content) {
    constexpr float Depth = 90;
    // The tutorial's hand needs the room beneath the button.
    return AddBottomBlock(content, Depth).Pad({.left = 26, .right = 26, .bottom = 36});
}

Widget<> AddRewardHeader(Node& content) {
    Node& header = AddCurrencyHeader(content);
    // The result is dereferenced unchecked, so the currency header has to contain a button.
    header.GetInChildren<ButtonExt>()->setPriority(-1);
    return header;
}

} // namespace quillrun
