#pragma once

#include "app/UI/Kit/Effects/FrameTimer.h"
#include "engine/UI/Image.h"

namespace quillrun {

/// Shows a hero's idle frames in the image on its node. The last frame is the resting pose.
class UIMaskController final : public Component {
public:
    struct Settings {
        int maskId = 0;
        int startFrame = 0;
        bool animateOnStart = false;
        /// Frames a second.
        float animationRate = 10;
    };

    explicit UIMaskController(Settings settings) : _settings(settings), _timer(settings.animationRate) {}

    int maskId() const { return _settings.maskId; }
    void setMaskId(int maskId);
    /// A locked mask is a black silhouette.
    void setLocked(bool locked);
    void AnimateMask(bool animate);
    /// Plays the idle frames on from this one, counted round the loop, so that masks side by side keep apart.
    void AnimateMaskFrom(int frame);
    bool animating() const { return _animate; }

    Image& image() const { return *Ref(node().Get<Image>()); }

private:
    void WhenCreated() override { setMaskId(_settings.maskId); }
    void WhenStarted() override;
    void EveryFrame() override;

    int lastFrame() const { return static_cast<int>(_sprites.size()) - 1; }
    void Show(int index);

    Settings _settings;
    FrameTimer _timer;
    std::vector<Sprite> _sprites;
    bool _locked = false;
    bool _animate = false;
    int _frameIndex = 0;
};

} // namespace quillrun
