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
    for (const Sprite& sprite : _sprites) {
        _image->setSprite(sprite);
        co_await Seconds(1 / FramesPerSecond);
    }
}

StageStarController& StageStarTemplate(Node& root) {
    root.setName("FlyingStar");
    Image& image = root.Add<Image>(Sprite(), ImageMode::Centered);
    return root.Add<StageStarController>(image, Sprite::Frames("popups/stage/star-flight"));
}

} // namespace quillrun
