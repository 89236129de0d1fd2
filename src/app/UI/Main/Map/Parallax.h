#pragma once

#include "engine/UI/Image.h"

namespace quillrun {

/// Slides the pattern on its node along with a scrolling content, the slower the further away it is.
class Parallax final : public Component {
public:
    /// At a `pace` of 1 it keeps up with the content.
    Parallax(Image& pattern, Node& content, float pace) : _pattern(pattern), _content(content), _pace(pace) {}

private:
    void WhenEnabled() override { Run(Follow()); }

    /// At the end of the frame, since tweens move the content after the frame's callbacks.
    Routine Follow() {
        for (;;) {
            co_await EndOfFrame();
            _pattern->setTileOffset({-_content->anchoredPosition().x * _pace, 0});
        }
    }

    Ref<Image> _pattern;
    Ref<Node> _content;
    float _pace;
};

} // namespace quillrun
