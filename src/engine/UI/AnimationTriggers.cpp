/*
 * Keeps clips by name and plays one at a time: a trigger ends the running tween, then lets its
 * clip start the next.
 */
#include "engine/UI/AnimationTriggers.h"

#include "engine/Core/Console.h"
#include "engine/UI/Image.h"

#include <fmt/format.h>

namespace quillrun {

AnimationTriggers& AnimationTriggers::Define(std::string trigger, Clip clip) {
    _clips[std::move(trigger)] = std::move(clip);
    return *this;
}

AnimationTriggers& AnimationTriggers::Define(std::string trigger, Image& image, std::vector<Sprite> frames,
                                             float framesPerSecond, int loops) {
    const auto count = static_cast<float>(frames.size());
    const auto show = [image = Ref(image), frames = std::move(frames)](float progress) {
        // The tween runs up to the number of frames, one past the last index. With 4 frames, a
        // progress of 3.9 shows frame 3, and the end value 4 is held to 3 as well.
        if (!frames.empty())
            image->setSprite(frames[std::min(static_cast<std::size_t>(progress), frames.size() - 1)]);
    };
    return Define(std::move(trigger), [=, image = Ref(image)](AnimationTriggers& self) {
        // Puts the first frame up at once, without waiting for the tween's first turn.
        show(0);
        return self.Animate(image).Value(0, count, count / framesPerSecond, show).Linear().Loops(loops);
    });
}

void AnimationTriggers::SetTrigger(std::string_view trigger) {
    const auto clip = _clips.find(trigger);
    if (clip == _clips.end())
        return Console::Error(fmt::format("\"{}\" has no animation \"{}\"", node().name(), trigger));
    _playing.Kill();
    _current = trigger;
    _playing = clip->second(*this);
}

} // namespace quillrun
