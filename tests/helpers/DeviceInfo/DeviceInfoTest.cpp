/*
 * Changes the size, DPI and safe area of a headless display and checks how the device class, the
 * camera and the canvas layout follow. The fixture pins the reference size, tablet scale and top
 * cut, so the expected numbers can be worked out from 162 by 288. Camera and layout are read after
 * RunFrames, which gives them the frames to take up a change.
 */
#include "engine/Render/Camera.h"
#include "engine/Storage/Json.h"
#include "engine/UI/Canvas.h"
#include "helpers/DeviceInfo/CameraContainerController.h"
#include "helpers/DeviceInfo/CanvasLayoutController.h"
#include "helpers/Settings/GameSettings.h"
#include "tests/support/EngineTest.h"

namespace quillrun {
namespace {

class DeviceInfoTest : public EngineTest {
protected:
    DeviceInfoTest() {
        GameSettings::Override(FromJson<GameSettings>(R"({"_referenceGameplaySize": [162, 288],
            "_referenceAspectRatio": [9, 16], "_tabletScale": 1.25, "_cutSafeAreaTop": 10})")
                                   .value());
    }

    static CanvasLayoutController& AddCanvas(CanvasLayoutOptions options) {
        Node& root = Node::Create();
        // This square differs from the 162 by 288 of the settings, which tells a reshaped canvas
        // from one that keeps its reference.
        root.Add<Canvas>().setReferenceResolution({162, 162});
        Node& content = root.AddChild();
        content.Stretch();
        return root.Add<CanvasLayoutController>(&content, options);
    }

    static auto Near(float value) { return testing::FloatNear(value, 1e-3f); }
};

TEST_F(DeviceInfoTest, ATabletIsWiderThanTwoToThree) {
    // The limit itself is no tablet: 1000 / 1500 is exactly two thirds, while 1536 / 2048 = 0.75
    // lies above it.
    const std::pair<Vec2i, bool> cases[] = {
        {{1080, 2400}, false}, {{1000, 1500}, false}, {{1536, 2048}, true}};
    for (const auto& [size, tablet] : cases) {
        platform.display().setScreenSize(size);
        EXPECT_EQ(QvDeviceInfo::isTablet(), tablet) << size.x;
    }
}

TEST_F(DeviceInfoTest, TheSwipeThresholdGoesByABelievableDpiOrElseByTheWindowsHeight) {
    // A DPI of 400 gives 0.16 x 400 = 64; the other three fall back to 3% of the height, 0.03 x
    // 1000 = 30.
    const std::pair<float, float> cases[] = {{400, 64}, {100, 30}, {1000, 30}, {0, 30}};
    platform.display().setScreenSize({500, 1000});
    for (const auto& [dpi, threshold] : cases) {
        RestartEngine();
        platform.display().setDpi(dpi);
        EXPECT_FLOAT_EQ(QvDeviceInfo::swipeOffsetThreshold(), threshold) << dpi;
    }
    platform.display().setScreenSize({1000, 2000});
    EXPECT_FLOAT_EQ(QvDeviceInfo::swipeOffsetThreshold(), 60);
}

TEST_F(DeviceInfoTest, TheCameraFollowsTheScreenTheSafeAreaAndTheBanner) {
    Node& container = Node::Create();
    Camera& camera = container.AddChild().Add<Camera>();
    container.Add<CameraContainerController>(camera);
    RunFrames();
    EXPECT_FLOAT_EQ(camera.orthographicSize(), 1.44f);

    // A tablet scales the size by 1.25, so 1.44 becomes 1.8. The 1 to 2 screen below keeps the
    // width of 162 instead, which makes the height 324 and the size 1.62.
    platform.display().setScreenSize({750, 1000});
    RunFrames();
    EXPECT_FLOAT_EQ(camera.orthographicSize(), 1.8f);

    platform.display().setScreenSize({500, 1000});
    RunFrames();
    EXPECT_FLOAT_EQ(camera.orthographicSize(), 1.62f);
    EXPECT_EQ(container.position(), Vec2{});

    // The top 100 of 1000 pixels are lost, 0.324 of a view 3.24 high, and the container moves by
    // half of that.
    platform.display().setSafeArea({0, 0, 500, 900});
    RunFrames();
    EXPECT_NEAR(container.position().y, 0.162f, 1e-5f);

    BannerStrip::setDisabled(false);
    RunFrames();
    EXPECT_NEAR(container.position().y, 0.081f, 1e-5f);
}

TEST_F(DeviceInfoTest, ACanvasTakesTheReferenceShapeAndGrowsToTheScreens) {
    const CanvasLayoutController& shaped = AddCanvas({});
    const CanvasLayoutController& kept = AddCanvas({.keepReferenceResolution = true});
    // On the second screen the shaped canvas is 288 x 1.25 = 360 high and 0.75 x 360 = 270 wide,
    // while the kept one stays 162 wide and grows to 162 / 0.75 = 216.
    const struct {
        Vec2i screen;
        Vec2 shaped, kept;
    } cases[] = {{{500, 1000}, {162, 324}, {162, 324}}, {{750, 1000}, {270, 360}, {162, 216}}};
    for (const auto& expected : cases) {
        platform.display().setScreenSize(expected.screen);
        RunFrames();
        EXPECT_LT(Distance(shaped.canvasSize(), expected.shaped), 1e-3f) << expected.screen.x;
        EXPECT_LT(Distance(shaped.node().size(), expected.shaped), 1e-3f) << expected.screen.x;
        EXPECT_LT(Distance(kept.canvasSize(), expected.kept), 1e-3f) << expected.screen.x;
    }
}

TEST_F(DeviceInfoTest, ContentKeepsToTheSafeAreaLessTheCutAndAboveTheBanner) {
    using testing::FieldsAre;
    platform.display().setScreenSize({324, 648});
    const CanvasLayoutController& inset = AddCanvas({});
    const CanvasLayoutController& overBanner = AddCanvas({.ignoreBannerAspect = true});
    const CanvasLayoutController& whole = AddCanvas({.ignoreSafeArea = true});

    platform.display().setSafeArea(Rect::FromCorners({4, 20}, {316, 640}));
    RunFrames();
    // Two pixels make a unit, so the top inset is (648 - 640) / 2 = 4; being under the cut of 10,
    // it stays whole.
    EXPECT_THAT(inset.safeArea(), FieldsAre(Near(2), Near(4), Near(4), Near(10)));

    platform.display().setSafeArea(Rect::FromCorners({4, 20}, {316, 600}));
    BannerStrip::setDisabled(false);
    RunFrames();
    // The top inset is now 48 / 2 = 24, less the cut of 10, and the banner adds 25 to the bottom
    // inset of 10.
    EXPECT_THAT(inset.contentTransform()->offsetMin(), FieldsAre(Near(2), Near(35)));
    EXPECT_THAT(inset.contentTransform()->offsetMax(), FieldsAre(Near(-4), Near(-14)));
    EXPECT_THAT(overBanner.safeArea().bottom, Near(10));
    EXPECT_EQ(whole.contentTransform()->size(), (Vec2{162, 324}));
}

} // namespace
} // namespace quillrun
