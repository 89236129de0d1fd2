#pragma once

#include "engine/Render/Sprite.h"

#include <span>

namespace quillrun {

class SpriteRenderer;

/// Frames and the timer that turns them. The frames must outlive it, as those of the atlas and the settings
/// do.
class FlipBook {
public:
    FlipBook() = default;
    FlipBook(std::span<const Sprite> frames, float framesPerSecond)
        : _frames(frames), _period(1 / framesPerSecond), _timer(_period) {}
    FlipBook(std::string_view picture, float framesPerSecond)
        : FlipBook(Sprite::Frames(picture), framesPerSecond) {}

    int count() const { return static_cast<int>(_frames.size()); }
    int index() const { return _index; }
    void setIndex(int index) { _index = index; }
    bool atLast() const { return _index >= count() - 1; }
    Sprite sprite() const { return At(_index); }
    /// The frame for any count from 0 up, such as one of the run's clocks.
    Sprite At(int clock) const { return _frames.empty() ? Sprite() : _frames[clock % count()]; }

    /// Shows a frame, and leaves the timer as it is.
    void Show(SpriteRenderer& renderer, int index);
    /// Shows a frame and fills the timer.
    void Restart(SpriteRenderer& renderer, int index = 0);
    /// Fills the timer, so that the next frame waits a whole period.
    void Rewind() { _timer = _period; }
    /// Runs the timer alone; true when it is time for another frame.
    bool Tick(float seconds);
    /// Shows the next frame, or the first after the last.
    void ShowNext(SpriteRenderer& renderer);
    /// Plays round and round.
    void Loop(SpriteRenderer& renderer, float seconds);

private:
    std::span<const Sprite> _frames;
    float _period = 1;
    float _timer = 1;
    int _index = 0;
};

} // namespace quillrun
