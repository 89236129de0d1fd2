#pragma once

#include "engine/Render/Sprite.h"
#include "engine/Scene/Component.h"

#include <map>

namespace quillrun {

class Image;

/// Small animations that a template defines and a controller starts by name. One plays at a time.
class AnimationTriggers final : public Component {
public:
    /// Starts a tween, for which it may use this component's Animate and Sequence.
    using Clip = std::function<Tween(AnimationTriggers&)>;

    AnimationTriggers& Define(std::string trigger, Clip clip);
    /// A flip-book, which rests on its last frame after that many loops.
    AnimationTriggers& Define(std::string trigger, Image& image, std::vector<Sprite> frames,
                              float framesPerSecond, int loops = 1);

    /// An unknown trigger logs an error.
    void SetTrigger(std::string_view trigger);
    /// The trigger that was set last; empty before the first.
    const std::string& current() const { return _current; }

private:
    std::map<std::string, Clip, std::less<>> _clips;
    std::string _current;
    Tween _playing;
};

} // namespace quillrun
