#pragma once

#include "helpers/DeviceInfo/BannerStrip.h"
#include "helpers/DeviceInfo/QvDeviceInfo.h"

namespace quillrun {

/// All that a layout depends on. A controller keeps the one it applied last, and works only when it differs.
struct ScreenState {
    /// In pixels.
    Vec2 size;
    /// In shares of the screen.
    Rect safeRect;
    bool bannerDisabled = true;

    static ScreenState Now() {
        return {QvDeviceInfo::screenSize(), QvDeviceInfo::safeArea(), BannerStrip::disabled()};
    }

    float heightOverWidth() const { return size.y / size.x; }
    /// The share of the height that lies above the safe area.
    float topInset() const { return 1 - safeRect.y - safeRect.height; }

    bool operator==(const ScreenState&) const = default;
};

} // namespace quillrun
