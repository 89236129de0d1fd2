/*
 * Checks that a colour given to a container reaches the active images below it, at any depth tried
 * here.
 */
#include "helpers/Utils/ImagesContainer.h"

#include "engine/UI/Image.h"
#include "helpers/ScriptsExtensions/QvColorExtensions.h"
#include "helpers/Settings/Palette.h"
#include "tests/support/EngineTest.h"

namespace quillrun {
namespace {

using ImagesContainerTest = EngineTest;

TEST_F(ImagesContainerTest, TintsActiveImagesIncludingThoseAddedBeforeTheFirstFrame) {
    ImagesContainer& group = Node::Create().Add<ImagesContainer>();
    // No image exists yet, so the first frame has to carry the colour to those added since.
    group.setColor(Palette::Green);
    const Image& shown = group.node().AddChild().AddChild().Add<Image>(Color::Black());
    const Image& hidden = group.node().AddChild().Add<Image>(Color::Black());
    hidden.node().SetActive(false);
    RunFrames();
    EXPECT_EQ(shown.color(), Palette::Green);

    // After the first frame a change shows at once, with no further frame, and passes over the
    // inactive image.
    QvMaskableGraphicExtensions::SetAlpha(group, 0.5f);
    EXPECT_EQ(shown.color(), Palette::Green.WithAlpha(0.5f));
    EXPECT_EQ(hidden.color(), Color::Black());
}

} // namespace
} // namespace quillrun
