/*
 * Shows a weekly reward as taken, ready or out of reach. UpdateState sets the whole look anew and
 * restarts the pulse, which takes its timing from `_index`, so the index has to be set first.
 */
#include "app/UI/Main/Missions/MissionReward.h"

#include "app/UI/Kit/Buttons/ButtonExt.h"
#include "app/UI/Kit/Look.h"

namespace quillrun {
namespace {

constexpr float PulseScale = 1.2f;
constexpr float StepDelay = 0.1f;
constexpr float ChestDelay = 0.5f;
constexpr float Period = 1.5f;
constexpr float ChestRest = 1;

} // namespace

MissionReward::MissionReward(ButtonExt& button, Image& check) : _button(button), _check(check) {}

void MissionReward::setColor(Color color) {
    _color = color;
    // A claimed icon stays dim; the colour is kept for a later state.
    if (_state != MissionRewardState::Claimed)
        _button->icon()->setColor(color);
}

void MissionReward::UpdateState(MissionRewardState state) {
    _state = state;
    _button->setBadgeValue(state == MissionRewardState::Activated ? -1 : 0);
    _button->icon()->setColor(state == MissionRewardState::Claimed ? Look::Dim : _color);
    _button->setState(state == MissionRewardState::Activated ? ButtonExtState::Normal
                                                             : ButtonExtState::Disabled);
    _check->node().SetActive(state == MissionRewardState::Claimed);
    // The pulse loops for ever and may stop halfway, so the scale is put back too.
    _pulse.Kill();
    _button->icon()->node().setScale(1);
    if (state == MissionRewardState::Activated)
        Pulse();
}

void MissionReward::Pulse() {
    const bool chest = _index == Chest;
    // Each loop lasts 2 seconds, which keeps the wave in step: reward 2 has 0.2 + 0.5 + 1.3, the
    // chest 0.5 + 0.5 + 1.
    const float lead = chest ? ChestDelay : StepDelay * static_cast<float>(_index);
    const float rest = chest ? ChestRest : Period - StepDelay * static_cast<float>(_index);
    const Ref<Node> icon = _button->icon()->node();
    _pulse = Sequence()
                 .AppendInterval(lead)
                 .Append(Animate(icon).Scale(PulseScale, 0.1f))
                 .Append(Animate(icon).Scale(1, 0.4f))
                 .AppendInterval(rest)
                 .Loops(Tween::Forever);
}

} // namespace quillrun
