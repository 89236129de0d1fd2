/*
 * Stands in for a real display by answering from plain fields that the setters change at any time.
 * Nothing is drawn; requests to minimize and to change the frame rate are only recorded, so that a
 * caller can read them back.
 */
#pragma once

#include "engine/Device/Display.h"

#include <optional>

namespace quillrun {

/// A screen of any shape that nobody looks at, unless a test says so.
class HeadlessDisplay final : public Display {
public:
    explicit HeadlessDisplay(Vec2i screenSize) : _screenSize(screenSize) {}

    Vec2i screenSize() const override { return _screenSize; }
    // Until one is set, the safe area is the whole screen and follows later changes of size. Once
    // set, it stays as given, whatever the screen size becomes.
    Rect safeArea() const override { return _safeArea.value_or(Rect::FromCorners({}, _screenSize.ToVec2())); }
    float dpi() const override { return _dpi; }
    float density() const override { return _density; }
    bool watched() const override { return _watched; }
    // The picture is dropped at once.
    void Present(std::shared_ptr<const Bitmap>, std::span<const PixelBox>) override {}
    void Minimize() override { ++_minimizeCount; }
    void setTargetFrameRate(int framesPerSecond) override { _targetFrameRate = framesPerSecond; }

    void setScreenSize(Vec2i size) { _screenSize = size; }
    void setSafeArea(Rect area) { _safeArea = area; }
    void setWatched(bool watched) { _watched = watched; }
    void setDpi(float dpi) { _dpi = dpi; }
    void setDensity(float density) { _density = density; }
    int minimizeCount() const { return _minimizeCount; }
    int targetFrameRate() const { return _targetFrameRate; }

private:
    Vec2i _screenSize;
    std::optional<Rect> _safeArea;
    bool _watched = false;
    // Stays 0 until setDpi is called, so code that divides by it must allow for that.
    float _dpi = 0;
    float _density = 1;
    int _minimizeCount = 0;
    int _targetFrameRate = 0;
};

} // namespace quillrun
