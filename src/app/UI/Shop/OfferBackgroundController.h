#pragma once

#include "engine/Scene/Component.h"

namespace quillrun {

class Image;

/// Lets the tiles behind a bundle offer drift slowly. Only the first of them that is alive moves, so that two
/// offers on top of each other do not flicker against each other.
class OfferBackgroundController final : public Component {
public:
    explicit OfferBackgroundController(Image& image) : _image(image) {}

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void EveryFrame() override;

    Ref<Image> _image;
    bool _updateTextureOffset = false;
    static inline OfferBackgroundController* _scrolling = nullptr;
};

} // namespace quillrun
