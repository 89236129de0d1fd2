#pragma once

#include "core/GameObjects/FlipBook.h"
#include "core/GameObjects/Player/PlayerState.h"
#include "engine/Core/Random.h"
#include "engine/Math/Color.h"
#include "engine/Scene/Component.h"

namespace quillrun {

class Backing;
class SpriteEffect;
struct MaskData;

/// How the hero looks: the frames of its mask for each state, its colour, its entrance and its shield. It
/// sits on the hero's node.
class PlayerSkin final : public Component {
public:
    static PlayerSkin& AddTo(Node& hero);

    /// Without a mask the hero is not seen.
    void UpdateSkin(const MaskData* mask, PlayerState state);
    const MaskData* mask() const { return _mask; }
    PlayerState state() const { return _state; }
    void UpdatePlayerState(PlayerState state);
    /// Quickens the frames from the next state on.
    void setRunning(bool running) { _running = running; }
    void DoUpdate(float dt);

    /// Ends the fade of the entrance.
    void Reveal();
    void SetShieldActive(bool active);
    /// Flattens the hero against what stopped it, for a moment.
    void Squash() { _squashLeft = SquashSeconds; }
    void BlinkWithColor(Color color);

private:
    std::span<const Sprite> FramesOf(PlayerState state) const;
    Color mainColor() const;
    void SetBodyColor(Color color);
    void AddEntranceEffect();

    const MaskData* _mask = nullptr;
    Ref<SpriteRenderer> _body;
    Ref<SpriteRenderer> _bottom;
    /// Sets the hero off from a light picture.
    Ref<Backing> _backing;
    Ref<SpriteEffect> _shield;
    PlayerState _state = PlayerState::Undefined;
    std::vector<Sprite> _spritesFrontIdle;
    FlipBook _frames;
    /// Apart from the game's, so that the look of a mask does not change a run.
    RandomStream _scatter;
    static constexpr float SquashSeconds = 0.1f;
    void UpdateSquash(float dt);

    float _entranceEffectTime = 0;
    float _squashLeft = 0;
    bool _running = false;
};

} // namespace quillrun
