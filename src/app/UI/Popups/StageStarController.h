#pragma once

#include "engine/Render/Sprite.h"
#include "engine/Scene/Component.h"

namespace quillrun {

class Image;

/// One earned star, which whirls in and stays on its last frame.
class StageStarController final : public Component {
public:
    StageStarController(Ref<Image> image, std::vector<Sprite> sprites)
        : _image(image), _sprites(std::move(sprites)) {}

private:
    void WhenStarted() override;
    Routine Play();

    Ref<Image> _image;
    std::vector<Sprite> _sprites;
};

StageStarController& StageStarTemplate(Node& root);

} // namespace quillrun
