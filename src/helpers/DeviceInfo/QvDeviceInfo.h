#pragma once

#include "engine/Math/Rect.h"

namespace quillrun {

/// What layout and gesture code asks about the device.
class QvDeviceInfo {
public:
    /// In pixels.
    static Vec2 screenSize();
    /// Whether the screen is wider than 2:3.
    static bool isTablet();
    /// The factor by which a tablet shows more than a phone; 1 on a phone.
    static float viewScale();
    /// In shares of the screen, from its lower left corner.
    static Rect safeArea();
    /// The display's density.
    static float screenScaleFactor();
    /// The shortest swipe, in pixels.
    static float swipeOffsetThreshold();

    static void MinimizeApp();
    /// No device that the game runs on has a settings page for it.
    static void OpenAppSettings() {}
};

} // namespace quillrun
