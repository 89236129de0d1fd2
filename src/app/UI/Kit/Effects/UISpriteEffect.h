#pragma once

#include "app/UI/Kit/Effects/FrameTimer.h"
#include "engine/Audio/AudioClip.h"
#include "engine/UI/Image.h"

namespace quillrun {

/// Plays frames in the image on its node, with a sound and a callback on the last frame.
class UISpriteEffect : public Component {
public:
    struct Settings {
        /// Frames a second.
        float animationRate = 20;
        bool destroyAtEnd = false;
        bool looped = false;
        /// Begins on a random frame.
        bool randomize = false;
        bool animateAtStart = true;
        AudioClip audioClip;
        float audioClipGain = 1;
    };

    UISpriteEffect(std::vector<Sprite> sprites, Settings settings)
        : _sprites(std::move(sprites)), _settings(std::move(settings)), _timer(_settings.animationRate) {}

    /// The callback runs when the last frame comes up: in every cycle, if it loops.
    void Animate(Action onComplete = {});
    /// Stops on the first frame.
    void ResetAnimation();
    void SetSprites(std::vector<Sprite> sprites, int startFrom = 0);

    Image& image() const { return *Ref(node().Get<Image>()); }
    Color color() const { return image().color(); }
    void setColor(Color color) { image().setColor(color); }
    int frameIndex() const { return _frameIndex; }

protected:
    /// The last frame has had its time, and the node stays.
    virtual void WhenCycleEnds() {}

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void EveryFrame() override;

    int frameCount() const { return static_cast<int>(_sprites.size()); }
    void Advance();
    void Show(int index);

    std::vector<Sprite> _sprites;
    Settings _settings;
    FrameTimer _timer;
    Action _onComplete;
    bool _animate = false;
    bool _animationDone = false;
    int _frameIndex = 0;
};

} // namespace quillrun
