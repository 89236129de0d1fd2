#pragma once

#include "app/UI/Kit/Widget.h"

namespace quillrun {

class Countdown;
class Label;

/// The player's energy and, while it is below the maximum, the wait for the next unit.
class BlockEnergyController final : public Component {
public:
    struct View {
        Ref<Label> lblEnergyValue;
        Ref<Node> lblMax;
        Ref<Countdown> nextEnergy;
    };

    explicit BlockEnergyController(View view) : _view(view) {}

private:
    void WhenEnabled() override;
    void WhenFocusChanges(bool focused) override;
    void EveryFrame() override;

    void UpdateContent();

    View _view;
    bool _full = false;
    float _timeToNextEnergy = 0;
};

Widget<BlockEnergyController> AddEnergyBlock(Node& parent);

} // namespace quillrun
