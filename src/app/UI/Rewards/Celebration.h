#pragma once

#include "app/UI/Kit/Widget.h"

namespace quillrun {

class ButtonExt;
class SlidingBlock;
class StarsEffectController;
class TutorialOverlayController;

/// What the popups that hand out rewards have in common.
struct Celebration {
    static void Play(std::string_view clip, float volume = 1, float pitch = 1);
    /// Lets the tutorial's hand point up at a button.
    static TutorialOverlayController& PointAt(ButtonExt& button);
};

/// Golden sparkles all over the parent, which wait to be activated.
Widget<StarsEffectController> AddRewardSparkles(Node& parent);
/// The block along the bottom that brings in the Claim button.
Widget<SlidingBlock> AddClaimBlock(Node& content);
/// The currency header, whose button never draws the gamepad's focus away from the reward.
Widget<> AddRewardHeader(Node& content);

} // namespace quillrun
