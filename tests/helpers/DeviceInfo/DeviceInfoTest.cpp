#include "engine/Render/Camera.h"
#include "helpers/DeviceInfo/CameraContainerController.h"
#include "helpers/Settings/GameSettings.h"
#include "tests/support/EngineTest.h"

namespace quillrun {
namespace {

using DeviceInfoTest = EngineTest;

TEST_F(DeviceInfoTest, ATabletIsWiderThanTwoToThree) {
    const std::pair<Vec2i, bool> cases[] = {
        {{1080, 2400}, false}, {{1000, 1500}, false}, {{1536, 2048}, true}};
    for (const auto& [size, tablet] : cases) {
        platform.display().setScreenSize(size);
        EXPECT_EQ(QvDeviceInfo::isTablet(), tablet) << size.x;
    }
}

TEST_F(DeviceInfoTest, TheSwipeThresholdGoesByABelievableDpiOrElseByTheWindowsHeight) {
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

    platform.display().setScreenSize({750, 1000});
    RunFrames();
    EXPECT_FLOAT_EQ(camera.orthographicSize(), 1.44f * GameSettings::tabletScale());

    platform.display().setScreenSize({500, 1000});
    RunFrames();
    EXPECT_FLOAT_EQ(camera.orthographicSize(), 1.62f);
    EXPECT_EQ(container.position(), Vec2{});

    platform.display().setSafeArea({0, 0, 500, 900});
    RunFrames();
    EXPECT_NEAR(container.position().y, 0.162f, 1e-5f);

    BannerStrip::setDisabled(false);
    RunFrames();
    EXPECT_NEAR(container.position().y, 0.081f, 1e-5f);
}

} // namespace
} // namespace quillrun
