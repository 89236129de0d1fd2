/*
 * Converts a banner's height in points into a share of the screen's height.
 */
#include "helpers/DeviceInfo/BannerStrip.h"

#include "helpers/DeviceInfo/QvDeviceInfo.h"

namespace quillrun {
namespace {

/// In density-independent points.
constexpr float TabletHeight = 114;
constexpr float PhoneHeight = 50;

} // namespace

float BannerStrip::share() {
    if (disabled())
        return 0;
    const float points = QvDeviceInfo::isTablet() ? TabletHeight : PhoneHeight;
    // At scale 3, a phone's 50 points are 150 pixels, or 0.0625 of 2400.
    return QvDeviceInfo::screenScaleFactor() * points / QvDeviceInfo::screenSize().y;
}

} // namespace quillrun
