#include "core/GameObjects/FlipBook.h"

#include "engine/Render/SpriteRenderer.h"

namespace quillrun {

void FlipBook::Restart(SpriteRenderer& renderer, int index) {
    _index = index;
    _timer = _period;
    renderer.setSprite(sprite());
}

bool FlipBook::Tick(float seconds) {
    if ((_timer -= seconds) > 0)
        return false;
    while (_timer <= 0)
        _timer += _period;
    return true;
}

void FlipBook::ShowNext(SpriteRenderer& renderer) {
    _index = atLast() ? 0 : _index + 1;
    renderer.setSprite(sprite());
}

void FlipBook::Loop(SpriteRenderer& renderer, float seconds) {
    if (Tick(seconds))
        ShowNext(renderer);
}

} // namespace quillrun
