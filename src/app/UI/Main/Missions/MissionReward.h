#pragma once

#include "app/Missions/MissionsSettings.h"
#include "engine/Scene/Component.h"

namespace quillrun {

class ButtonExt;
class Image;

/// A step of the week's reward track, or the chest at its end: it pulses while it waits to be taken.
class MissionReward final : public Component {
public:
    /// The chest has no index; it pulses after the steps, and a check marks it once taken.
    static constexpr int Chest = -1;

    MissionReward(ButtonExt& button, Image& check);

    void setIndex(int index) { _index = index; }
    int index() const { return _index; }
    MissionRewardState state() const { return _state; }
    void setColor(Color color);
    void UpdateState(MissionRewardState state);
    ButtonExt& button() const { return *_button; }

private:
    void Pulse();

    Ref<ButtonExt> _button;
    Ref<Image> _check;
    Color _color = Color::White();
    MissionRewardState _state = MissionRewardState::Disabled;
    int _index = 0;
    Tween _pulse;
};

} // namespace quillrun
