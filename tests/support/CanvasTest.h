#pragma once

#include "engine/Render/Renderer.h"
#include "engine/UI/Canvas.h"
#include "tests/support/EngineTest.h"

#include <filesystem>

namespace quillrun {

/// A test of things on a canvas of 162 x 288 units, with a finger that is moved in those units.
class CanvasTest : public EngineTest {
protected:
    CanvasTest() : EngineTest({.screenSize = {486, 864}}) {}

    Vec2 OnScreen(Vec2 point) const { return canvas.toScreen().Apply(point); }

    void Press(Vec2 point) { Touch(TouchPhase::Began, point); }
    void MoveTo(Vec2 point) { Touch(TouchPhase::Moved, point); }
    void Release(Vec2 point) { Touch(TouchPhase::Ended, point); }
    void Tap(Vec2 point) {
        Press(point);
        Release(point);
    }
    void Touch(TouchPhase phase, Vec2 point) {
        platform.input().Send(TouchEvent{0, phase, OnScreen(point)});
        RunFrames();
    }

    Pixel PixelAt(Vec2 point) const {
        const Bitmap picture = Renderer::current().Capture();
        return picture.At(FloorToInt(OnScreen(point).x),
                          picture.height() - 1 - FloorToInt(OnScreen(point).y));
    }
    /// Leaves a picture of the screen for people to look at, in "shots" beside the folder of the programs.
    static void SavePicture(const std::string& name) {
        const auto folder =
            std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "shots";
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(Renderer::current().Capture().WritePng(folder / (name + ".png")));
    }

    Node& root = Node::Create("Canvas");
    Canvas& canvas = root.Add<Canvas>();
};

} // namespace quillrun
