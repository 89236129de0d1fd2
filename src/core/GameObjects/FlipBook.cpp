/*
 * Turns frames on a renderer that the caller passes in; Tick decides when and Show does the
 * drawing.
 */
#include "core/GameObjects/FlipBook.h"

#include "engine/Render/SpriteRenderer.h"

namespace quillrun {

void FlipBook::Show(SpriteRenderer& renderer, int index) {
    _index = index;
    renderer.setSprite(sprite());
}

void FlipBook::Restart(SpriteRenderer& renderer, int index) {
    _timer = _period;
    Show(renderer, index);
}

bool FlipBook::Tick(float seconds) {
    if ((_timer -= seconds) > 0)
        return false;
    // A long step still yields one frame: period 0.1, timer 0.02 and a step of 0.25 leave -0.23,
    // refilled to 0.07.
    while (_timer <= 0)
        _timer += _period;
    return true;
}

void FlipBook::ShowNext(SpriteRenderer& renderer) {
    Show(renderer, atLast() ? 0 : _index + 1);
}

void FlipBook::Loop(SpriteRenderer& renderer, float seconds) {
    if (Tick(seconds))
        ShowNext(renderer);
}

} // namespace quillrun
