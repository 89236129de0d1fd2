#pragma once

#include "engine/Scene/Component.h"

namespace quillrun {

class GameplayController;

/// The common beats on which all rotors turn, all cannons fire and all fish swell.
class RunBeats final : public Component {
public:
    explicit RunBeats(GameplayController& run);

    void Restart();
    void Update(float dt);

    /// Each shooter reports how loud it is to the hero. A beat sounds once, as loud as the loudest.
    void UpdateCannonsVolume(float volume) { _shotCannonVolume = std::max(_shotCannonVolume, volume); }
    void UpdateFishesVolume(float volume) { _shotFishesVolume = std::max(_shotFishesVolume, volume); }

private:
    void FireCannons();
    void FireFishes();

    Ref<GameplayController> _run;
    float _rotorTimer = 0;
    float _shotTimerCannons = 0;
    float _shotTimerFishes = 0;
    float _shotCannonVolume = 1;
    float _shotFishesVolume = 1;
};

} // namespace quillrun
