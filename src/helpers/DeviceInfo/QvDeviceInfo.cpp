/*
 * Turns what the platform's display reports into answers for layout and gesture code. Size and
 * safe area are read from the display on each call, so they follow a change of screen, while
 * density and dpi come from the Metrics kept after first use. The tablet check rests on the screen
 * size, and the view scale on the tablet check.
 */
#include "helpers/DeviceInfo/QvDeviceInfo.h"

#include "engine/Device/Display.h"
#include "engine/Device/Platform.h"
#include "engine/Engine.h"
#include "helpers/Logs/Log.h"
#include "helpers/Settings/GameSettings.h"

namespace quillrun {
namespace {

constexpr float WidestPhone = 0.6666667f;
/// Devices report all sorts of things; only a figure strictly between these is believed.
constexpr float LowestDpi = 100;
constexpr float HighestDpi = 1000;
constexpr float SwipeInches = 0.16f;
constexpr float SwipeShareOfHeight = 0.03f;

Display& TheDisplay() {
    return Engine::current().platform().display();
}

/// Asked of the device once, on first use.
struct Metrics {
    float density = TheDisplay().density();
    float dpi = TheDisplay().dpi();
};

} // namespace

Vec2 QvDeviceInfo::screenSize() {
    return TheDisplay().screenSize().ToVec2();
}

bool QvDeviceInfo::isTablet() {
    const Vec2 screen = screenSize();
    // 1080 by 1920 gives 0.5625, a phone; 1536 by 2048 gives 0.75, a tablet.
    return screen.x / screen.y > WidestPhone;
}

float QvDeviceInfo::viewScale() {
    // A tablet setting below 1 is raised to 1.
    return isTablet() ? std::max(1.0f, GameSettings::tabletScale()) : 1;
}

Rect QvDeviceInfo::safeArea() {
    const Rect pixels = TheDisplay().safeArea();
    const Vec2 screen = screenSize();
    return {pixels.x / screen.x, pixels.y / screen.y, pixels.width / screen.x, pixels.height / screen.y};
}

float QvDeviceInfo::screenScaleFactor() {
    return Engine::Local<Metrics>().density;
}

float QvDeviceInfo::swipeOffsetThreshold() {
    const float dpi = Engine::Local<Metrics>().dpi;
    // At 400 dpi the threshold is 64 pixels. A dpi of 0 falls back to the height: 60 pixels on a
    // screen 2000 high.
    return dpi > LowestDpi && dpi < HighestDpi ? dpi * SwipeInches : screenSize().y * SwipeShareOfHeight;
}

void QvDeviceInfo::MinimizeApp() {
    try {
        TheDisplay().Minimize();
    } catch (const std::exception& error) {
        Log::Error(error.what());
    }
}

} // namespace quillrun
