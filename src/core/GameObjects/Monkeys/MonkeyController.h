#pragma once

#include "core/GameObjects/FlipBook.h"
#include "core/GameObjects/GameSuperObject.h"

namespace quillrun {

enum class MonkeyState { Undefined, Enter, Exit, Idle, Attack };

/// Climbs down from above the screen, hovers, drops one rock and climbs out again. It keeps its column in the
/// maze and its height on the screen.
class MonkeyController final : public GameSuperObject {
public:
    static MonkeyController& Template(Node& root);

    /// The seconds that it waits after its Reset, in the state Undefined, above the camera as the camera
    /// moves.
    void setEnterDelay(float seconds) { _stateTimer = seconds; }
    MonkeyState state() const { return _state; }

private:
    static constexpr float AnimationRate = 10;

    void OnReset() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;

    void CancelAttack();
    void ThrowRock();
    void Leave();
    void Hover(float dt);
    void FollowCamera();

    Ref<SpriteRenderer> _spriteRenderer;
    FlipBook _frames;
    MonkeyState _state = MonkeyState::Undefined;
    /// Seconds left of waiting, hovering or throwing.
    float _stateTimer = 0;
    /// Above the centre of the camera.
    float _offsetY = 0;
    float _hoverPhase = 0;
    float _hoverDirection = -1;
};

extern const Prefab<MonkeyController> MonkeyPrefab;

} // namespace quillrun
