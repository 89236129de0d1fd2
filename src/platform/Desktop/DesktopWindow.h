#pragma once

#include "engine/Device/Display.h"
#include "engine/Render/Bitmap.h"
#include "engine/Render/Quad.h"
#include "platform/Desktop/ScreenFit.h"

#include <functional>
#include <vector>

struct SDL_Rect;
struct SDL_Surface;
struct SDL_Window;

namespace quillrun {

/// The game's window. It keeps the last frame, so it can repaint itself while the game sleeps. There is one
/// in a process, and the window system is up for as long as it lives.
class DesktopWindow final : public Display {
public:
    /// Paints over a copy of each frame.
    using Overlay = std::function<void(Bitmap& frame)>;

    /// Throws std::runtime_error when there is no display.
    DesktopWindow();
    ~DesktopWindow() override;
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    Vec2i screenSize() const override { return _fit.size; }
    Rect safeArea() const override { return Rect::FromCorners({}, _fit.size.ToVec2()); }
    float dpi() const override;
    float density() const override { return 1; }
    bool watched() const override { return true; }
    void Present(std::shared_ptr<const Bitmap> frame, std::span<const PixelBox> changed) override;
    void Minimize() override;
    void setTargetFrameRate(int framesPerSecond) override;

    int targetFrameRate() const { return _targetFrameRate; }
    Vec2i windowSize() const { return _windowSize; }
    const ScreenFit& fit() const { return _fit; }
    void setOverlay(Overlay overlay);

    /// Takes up the window's present size and shows the last frame again.
    void Refresh();
    void Raise();

private:
    static constexpr int DefaultFrameRate = 60;

    /// All of it unless only some boxes changed.
    void Repaint(std::span<const PixelBox> changed = {});

    SDL_Window* _window = nullptr;
    Vec2i _windowSize;
    ScreenFit _fit;
    /// The last frame, none before the first, and the size that it had then.
    std::shared_ptr<const Bitmap> _frame;
    Vec2i _frameSize;
    Overlay _overlay;
    Bitmap _overlaidFrame;
    /// The surface that the last picture went to.
    SDL_Surface* _painted = nullptr;
    std::vector<SDL_Rect> _sentRects;
    int _targetFrameRate = DefaultFrameRate;
};

} // namespace quillrun
