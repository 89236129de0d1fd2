/*
 * Plays one body segment through its arriving, resting and vanishing pictures, then removes it.
 * The head lays it with a copy of its own clock, so both change frames together. Later changes of
 * speed and length are passed on by the head, and the segment reports its removal back.
 */
#include "core/GameObjects/Snakes/SnakeTailController.h"

#include "core/GameObjects/Effects/Effects.h"
#include "core/GameObjects/Snakes/SnakeHeadController.h"
#include "core/GameObjects/TemplateParts.h"
#include "core/Gameplay/GameplayController.h"

namespace quillrun {

const Prefab<SnakeTailController> SnakeTailPrefab("snakeTail", [](Node& root) -> SnakeTailController& {
    return SnakeTailController::Template(root, "run/snakes/chaser", RunMaterials::current().enemies);
});

const Prefab<SnakeTailController>
    PlayerSnakeTailPrefab("playerSnakeTail", [](Node& root) -> SnakeTailController& {
        return SnakeTailController::Template(root, "run/snakes/player", {});
    });

SnakeTailController& SnakeTailController::Template(Node& root, const std::string& art,
                                                   const Material& material) {
    auto& tail = root.Add<SnakeTailController>();
    tail._spriteRenderer = AddSprite(root, {}, SortingLayer::Enemy, material);
    tail._boxCollider = AddBody(root, Tags::SnakeTail, PhysicsLayer::Snakes, TileSize);
    tail._tailSprites = LoadPacks(art + "-straight");
    tail._cornerSprites = LoadPacks(art + "-corner");
    return tail;
}

SnakeTailController::SnakeTailSprites SnakeTailController::LoadPacks(const std::string& art) {
    // In the order of Pack, which indexes this array.
    return {Sprite::Frames(art + "-arriving"), Sprite::Frames(art + "-body"),
            Sprite::Frames(art + "-vanishing")};
}

void SnakeTailController::Lay(SnakeHeadController& head, SnakeDirection shape, int bodyLength,
                              SnakeClock clock, int sortingOrder) {
    Reset();
    _snakeHead = head;
    _clock = clock;
    // The corners come after Down in SnakeDirection, so this test rests on the order of that enum.
    _corner = shape > SnakeDirection::Down;
    _pack = Arriving;
    _spriteIndex = 0;
    _spriteChangeDelay = 0;
    _bodyLength = bodyLength;
    _spriteRenderer->setSortingOrder(sortingOrder);
    Orient(node(), shape);
    ShowFrame();
}

void SnakeTailController::Delay() {
    // A vanishing segment cannot rest again, so it waits at its present frame for as many ticks as
    // the pack has frames.
    if (_pack == Vanishing)
        _spriteChangeDelay = frameCount();
    else
        ++_bodyLength;
}

void SnakeTailController::OnUpdate() {
    if (!_clock.Tick(Time::delta()))
        return;
    if (_spriteChangeDelay > 0) {
        --_spriteChangeDelay;
        return;
    }
    if (++_spriteIndex == frameCount()) {
        if (_pack == Vanishing)
            return RemoveWithEffect(false);
        _spriteIndex = 0;
        // A length of 2 gives Body twice, at 2 and at 1, and then Vanishing at 0. A length of 0
        // goes straight from arriving to vanishing.
        _pack = _bodyLength-- > 0 ? Body : Vanishing;
    }
    ShowFrame();
}

void SnakeTailController::ShowFrame() {
    _spriteRenderer->setSprite(sprites()[_spriteIndex]);
    // Only vanishing shrinks the box, and from the rear. With 4 frames, frame 1 leaves 3/4 of a
    // tile at an offset of 1/8, so the front edge stays at 1/2.
    const int framesGone = _pack == Vanishing ? _spriteIndex : 0;
    const float lost = TileSize * static_cast<float>(framesGone) / static_cast<float>(frameCount());
    _boxCollider->setSize({TileSize - lost, TileSize});
    _boxCollider->setOffset({lost / 2, 0});
}

void SnakeTailController::OnRemove(bool addEffect) {
    if (_snakeHead)
        std::exchange(_snakeHead, nullptr)->RemoveTail(*this);
    if (addEffect)
        LeaveEffect(Effects::Destroy, gc().destroyColors());
}

} // namespace quillrun
