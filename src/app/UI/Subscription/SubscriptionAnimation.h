#pragma once

#include "engine/Render/Sprite.h"
#include "engine/Scene/Component.h"

#include <vector>

namespace quillrun {

class Image;

/// Turns the pages of a picture's flip-book on the image of its own node. It waits on the first frame until
/// `Animate` starts it, and loops from then on.
class SubscriptionAnimation final : public Component {
public:
    struct Settings {
        /// Frames a second; with none above 0 the first frame stays.
        float animationRate = 20;
        /// Each frame gives the image its own size.
        bool setNativeSize = false;
    };

    SubscriptionAnimation(std::vector<Sprite> sprites, Settings settings)
        : _animationRate(settings.animationRate), _setNativeSize(settings.setNativeSize),
          _sprites(std::move(sprites)) {}

    /// Stops on the first frame, of these sprites when any are given.
    void Reset(std::vector<Sprite> sprites = {});
    void Animate() { _animated = true; }

    bool animated() const { return _animated; }
    int frameIndex() const { return _frameIndex; }
    float animationRate() const { return _animationRate; }

private:
    void WhenCreated() override { Reset(); }
    void EveryFrame() override;
    void Show(int index);

    float _animationRate;
    bool _setNativeSize;
    std::vector<Sprite> _sprites;
    bool _animated = false;
    int _frameIndex = 0;
    float _updateSpriteTimeout = 0;
    float _updateSpriteTimer = 0;
};

} // namespace quillrun
