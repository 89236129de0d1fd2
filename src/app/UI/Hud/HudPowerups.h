#pragma once

#include "core/Powerups/PowerupType.h"
#include "engine/Scene/Component.h"

namespace quillrun {

class GameplayController;
class PowerupBarController;
class TextLocalizable;

/// The time left of up to two powerups, and the banner that names each as it starts.
class HudPowerups final : public Component {
public:
    static constexpr std::size_t SlotsCount = 2;

    struct View {
        std::array<Ref<PowerupBarController>, SlotsCount> powerupBars;
        /// The banner springs out of this, and ends in it.
        Ref<Node> powerupLine;
        Ref<Node> powerupNameBackground;
        Ref<TextLocalizable> lblPowerupName;
    };

    explicit HudPowerups(View view) : _view(view) {}

    void Clear();
    /// A third powerup is named, but gets no bar.
    void ActivatePowerup(PowerupType powerup);
    void UpdateBars(const GameplayController& run);

private:
    void Free(std::size_t slot);
    void AnimatePowerupName(std::string_view nameKey);
    void HideName() const;

    View _view;
    std::array<PowerupType, SlotsCount> _powerups{PowerupType::Undefined, PowerupType::Undefined};
    Tween _showPowerupSequence;
};

} // namespace quillrun
