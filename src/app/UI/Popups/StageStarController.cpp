/*
 * Steps an image through a list of sprites once, starting when the node starts, and leaves the
 * last sprite in place.
 */
#include "app/UI/Popups/StageStarController.h"

#include "engine/UI/Image.h"

namespace quillrun {
namespace {

constexpr float FramesPerSecond = 30;

} // namespace

void StageStarController::WhenStarted() {
    node().setScale(1);
    Run(Play());
}

Routine StageStarController::Play() {
    // An empty list ends the routine at once and leaves the image on its blank initial sprite.
    for (std::size_t frame = 0; frame < _sprites.size(); ++frame) {
        _image->setSprite(_sprites[frame]);
        co_await Seconds(1 / FramesPerSecond);
    }
}

StageStarController& StageStarTemplate(Node& root) {
    root.setName("FlyingStar");
    Image& image = root.Add<Image>(Sprite(), ImageMode::Centered);
    return root.Add<StageStarController>(image, Sprite::Frames("popups/stage/star-flight"));
}

} // namespace quillrun
