#include "platform/Desktop/DesktopWindow.h"

#include "platform/Desktop/Environment.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <csignal>
#include <stdexcept>
#include <utility>

namespace quillrun {
namespace {

constexpr int TitleBarHeight = 40;

[[noreturn]] void FailToOpen() {
    const std::string reason = SDL_GetError();
    SDL_Quit();
    throw std::runtime_error("cannot open a window: " + reason);
}

/// Left to itself SDL falls back to an invisible window, and the game would run on unseen.
void ChooseVideoDriver() {
    if (!EnvironmentValue("SDL_VIDEODRIVER").empty())
        return;
    const bool x11 = !EnvironmentValue("DISPLAY").empty();
    const bool wayland = !EnvironmentValue("WAYLAND_DISPLAY").empty();
    if (!x11 && !wayland)
        throw std::runtime_error("cannot open a window: there is no display (DISPLAY is not set)");
    SDL_SetHint(SDL_HINT_VIDEODRIVER, wayland ? "x11,wayland" : "x11");
}

void StartVideo() {
    ChooseVideoDriver();
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // SDL turns SIGINT into a request to quit unless it is ignored, as it is in a script's background job.
    std::signal(SIGINT, SIG_DFL);
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        FailToOpen();
    // X11 takes our pixels as they are; loading OpenGL for that would cost more than the rest of the start.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11")
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // An input method would swallow the letter keys.
    SDL_StopTextInput();
}

bool HasTouchScreen() {
    for (int index = 0; index < SDL_GetNumTouchDevices(); ++index) {
        if (SDL_GetTouchDeviceType(SDL_GetTouchDevice(index)) == SDL_TOUCH_DEVICE_DIRECT)
            return true;
    }
    return false;
}

} // namespace

DesktopWindow::DesktopWindow() {
    StartVideo();
    SDL_Rect room{};
    SDL_GetDisplayUsableBounds(0, &room);
    const Vec2i size = ScreenFit::FirstWindowSize({room.w, room.h - TitleBarHeight});
    _window = SDL_CreateWindow("Quillrun", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
    if (!_window)
        FailToOpen();
    SDL_SetWindowMinimumSize(_window, ScreenFit::ReferenceSize.x, ScreenFit::ReferenceSize.y);
    SDL_ShowWindow(_window);
    if (!SDL_GetWindowSurface(_window))
        FailToOpen();
    Refresh();
}

DesktopWindow::~DesktopWindow() {
    SDL_DestroyWindow(_window);
    SDL_Quit();
}

float DesktopWindow::dpi() const {
    float horizontal = 0;
    float vertical = 0;
    if (!HasTouchScreen() ||
        SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(_window), nullptr, &horizontal, &vertical) != 0)
        return 0;
    return (horizontal + vertical) / 2;
}

void DesktopWindow::Present(std::shared_ptr<const Bitmap> frame, std::span<const PixelBox> changed) {
    const bool resized = !_frame || frame->size() != _frameSize;
    _frame = std::move(frame);
    _frameSize = _frame->size();
    // Most frames change a few small parts of the screen: only those are sent on.
    Repaint(resized ? std::span<const PixelBox>() : changed);
}

void DesktopWindow::Minimize() {
    SDL_MinimizeWindow(_window);
}

void DesktopWindow::setTargetFrameRate(int framesPerSecond) {
    _targetFrameRate = framesPerSecond > 0 ? framesPerSecond : DefaultFrameRate;
}

void DesktopWindow::setOverlay(Overlay overlay) {
    _overlay = std::move(overlay);
    Repaint();
}

void DesktopWindow::Refresh() {
    SDL_GetWindowSize(_window, &_windowSize.x, &_windowSize.y);
    _fit = ScreenFit::InWindow(_windowSize);
    Repaint();
}

void DesktopWindow::Raise() {
    SDL_RestoreWindow(_window);
    SDL_RaiseWindow(_window);
}

void DesktopWindow::Repaint(std::span<const PixelBox> changed) {
    SDL_Surface* surface = SDL_GetWindowSurface(_window);
    if (!surface)
        return;
    // Black until the first frame.
    Bitmap blank;
    if (!_frame)
        blank.Reset(_fit.size);
    const Bitmap& frame = _frame ? *_frame : blank;
    if (_overlay) {
        _overlaidFrame = frame;
        _overlay(_overlaidFrame);
    }
    const Bitmap& picture = _overlay ? _overlaidFrame : frame;
    // A new surface, as after a resize, holds nothing yet; an overlay may lie anywhere.
    const bool partly = !changed.empty() && !_overlay && surface == _painted && picture.size() == _fit.size;
    _painted = surface;

    // SDL only reads from the surface that a blit starts from.
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Pixel*>(picture.Row(0)), picture.width(), picture.height(), 32,
        picture.width() * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGB888);
    if (partly) {
        _sentRects.clear();
        const PixelBox whole{0, 0, picture.width(), picture.height()};
        for (const PixelBox& part : changed) {
            const PixelBox box = part.Intersection(whole);
            if (box.empty())
                continue;
            SDL_Rect from{box.left, picture.height() - box.top, box.width(), box.top - box.bottom};
            SDL_Rect to{_fit.topLeft.x + from.x, _fit.topLeft.y + from.y, from.w, from.h};
            SDL_BlitSurface(source, &from, surface, &to);
            _sentRects.push_back(to);
        }
        SDL_FreeSurface(source);
        SDL_UpdateWindowSurfaceRects(_window, _sentRects.data(), static_cast<int>(_sentRects.size()));
        return;
    }

    if (_fit.size != _windowSize)
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    // The sizes differ, and the picture is stretched, only between a resize and the next frame.
    SDL_Rect target{_fit.topLeft.x, _fit.topLeft.y, _fit.size.x, _fit.size.y};
    // SDL scales pixel by pixel even at the same size, where a plain blit copies whole rows.
    if (picture.size() == _fit.size)
        SDL_BlitSurface(source, nullptr, surface, &target);
    else
        SDL_BlitScaled(source, nullptr, surface, &target);
    SDL_FreeSurface(source);
    SDL_UpdateWindowSurface(_window);
}

} // namespace quillrun
