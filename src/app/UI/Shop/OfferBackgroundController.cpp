#include "app/UI/Shop/OfferBackgroundController.h"

#include "engine/UI/Image.h"

#include <cmath>

namespace quillrun {
namespace {

/// Tiles a second, along both axes.
constexpr float Drift = -0.06f;

} // namespace

void OfferBackgroundController::WhenCreated() {
    if (_scrolling)
        return;
    _scrolling = this;
    _updateTextureOffset = true;
}

void OfferBackgroundController::WhenDestroyed() {
    if (_scrolling != this)
        return;
    if (_image)
        _image->setTileOffset({});
    _scrolling = nullptr;
}

void OfferBackgroundController::EveryFrame() {
    if (!_updateTextureOffset)
        return;
    const Vec2 tile = _image->sprite().size();
    // The offset wraps at a whole tile, where the pattern looks the same.
    Vec2 offset = _image->tileOffset() + tile * (Drift * Time::delta());
    if (tile.x > 0 && tile.y > 0)
        offset = {std::fmod(offset.x, tile.x), std::fmod(offset.y, tile.y)};
    _image->setTileOffset(offset);
}

} // namespace quillrun
