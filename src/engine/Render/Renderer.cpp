#include "engine/Render/Renderer.h"

#include "engine/Device/Display.h"
#include "engine/Device/Platform.h"
#include "engine/Engine.h"
#include "engine/Render/Camera.h"
#include "engine/Render/WorldGraphics.h"
#include "engine/UI/Canvases.h"

namespace quillrun {

Renderer& Renderer::current() {
    return Engine::Local<Renderer>();
}

bool Renderer::Present() {
    Display& display = Engine::current().platform().display();
    if (!display.watched())
        return false;
    ComposeScreen();
    if (_composed.DrawsSameAs(_shown))
        return false;
    // The frame holds the picture of the list on show, so only what changed since is drawn again.
    const bool partly = _frame.size() == _composed.screenSize() && _changed.Find(_shown, _composed);
    std::swap(_composed, _shown);
    const Vec2i screen = _shown.screenSize();
    const PixelBox whole{0, 0, screen.x, screen.y};
    const std::span<const PixelBox> areas = partly ? std::span(_changed.boxes()) : std::span(&whole, 1);
    if (partly)
        _rasterizer.Draw(_shown, areas, _frame);
    else
        _rasterizer.Draw(_shown, _frame);
    display.Present(_frame, areas);
    return true;
}

Bitmap Renderer::Capture() {
    ComposeScreen();
    return DrawComposed();
}

Bitmap Renderer::Capture(const Camera& camera, Vec2i size) {
    ComposeWorld(&camera, size);
    return DrawComposed();
}

void Renderer::ComposeWorld(const Camera* camera, Vec2i size) {
    _composed.Reset(size, camera ? camera->backgroundColor() : Color::Black(), Time::unscaledNow());
    if (camera)
        Engine::Local<WorldGraphics>().Draw(*camera, _composed);
}

void Renderer::ComposeScreen() {
    ComposeWorld(Camera::main().get(), Engine::current().platform().display().screenSize());
    Canvases::current().Draw(_composed);
}

Bitmap Renderer::DrawComposed() {
    Bitmap picture;
    _rasterizer.Draw(_composed, picture);
    return picture;
}

} // namespace quillrun
