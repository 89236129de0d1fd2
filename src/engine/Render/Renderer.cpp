/*
 * A frame is first composed as a draw list, the world and then the canvases over it, and only then
 * turned into pixels. Presenting goes through the repainter, which keeps its picture from frame to
 * frame, while captures are rasterized into a bitmap of their own. Both compose into the same
 * list, so each starts by resetting it.
 */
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
    if (_composed.DrawsSameAs(_repainter.shown()))
        return false;
    // Show swaps the two lists, so the comparison has to come first, and from here on `_composed`
    // holds the frame shown before.
    const std::span<const PixelBox> changed = _repainter.Show(_composed);
    display.Present(_repainter.picture(), changed);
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
    // Without a main camera the canvases lie over plain black.
    ComposeWorld(Camera::main().get(), Engine::current().platform().display().screenSize());
    Canvases::current().Draw(_composed);
}

Bitmap Renderer::DrawComposed() {
    Bitmap picture;
    _rasterizer.Draw(_composed, picture);
    return picture;
}

} // namespace quillrun
