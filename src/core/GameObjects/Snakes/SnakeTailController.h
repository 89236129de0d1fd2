#pragma once

#include "core/GameObjects/GameSuperObject.h"
#include "core/GameObjects/Snakes/SnakeClock.h"
#include "core/GameObjects/Snakes/SnakeDirection.h"
#include "engine/Render/Sprite.h"

#include <array>

namespace quillrun {

class BoxCollider;
class Material;
class SnakeHeadController;
class SpriteRenderer;

/// One tile of a stepping snake's body. It stays where the head left it: for one step it arrives, for as many
/// as the body is long it rests, and for one more it vanishes.
class SnakeTailController final : public GameSuperObject {
public:
    /// `art` is the common start of its pictures' names.
    static SnakeTailController& Template(Node& root, const std::string& art, const Material& material);

    /// Resets it as the newest segment of a snake.
    void Lay(SnakeHeadController& head, SnakeDirection shape, int bodyLength, SnakeClock clock,
             int sortingOrder);
    /// Keeps it for one step more.
    void Delay();
    void UpdateSpeed(float framesPerSecond) { _clock.setRate(framesPerSecond); }

    /// Null once it is removed.
    SnakeHeadController* snakeHead() const { return _snakeHead.get(); }

private:
    enum Pack { Arriving, Body, Vanishing, PackCount };
    using SnakeTailSprites = std::array<std::span<const Sprite>, PackCount>;

    static SnakeTailSprites LoadPacks(const std::string& art);

    void OnUpdate() override;
    void OnRemove(bool addEffect) override;

    std::span<const Sprite> sprites() const { return (_corner ? _cornerSprites : _tailSprites)[_pack]; }
    int frameCount() const { return static_cast<int>(sprites().size()); }
    void ShowFrame();

    Ref<SpriteRenderer> _spriteRenderer;
    Ref<BoxCollider> _boxCollider;
    SnakeTailSprites _tailSprites;
    SnakeTailSprites _cornerSprites;

    Ref<SnakeHeadController> _snakeHead;
    SnakeClock _clock;
    bool _corner = false;
    Pack _pack = Arriving;
    int _spriteIndex = 0;
    /// Frames for which it holds still.
    int _spriteChangeDelay = 0;
    /// Steps still to be spent as body.
    int _bodyLength = 0;
};

extern const Prefab<SnakeTailController> SnakeTailPrefab;
extern const Prefab<SnakeTailController> PlayerSnakeTailPrefab;

} // namespace quillrun
