/*
 * Draws and measures small captions: stb_easy_font turns the text into quads, and each quad is
 * filled as one rectangle of the page.
 */
#include "tools/baker/Caption.h"

#include <stb_easy_font.h>

namespace quillrun {

constexpr Pixel CaptionColor = 0xFFC8C8D0;

void DrawCaption(Bitmap& page, Vec2i topLeft, std::string caption) {
    struct Vertex {
        float x, y, z;
        Pixel color;

        Vec2i place() const { return {static_cast<int>(x), static_cast<int>(y)}; }
    };
    constexpr std::size_t MaxStrokesPerLetter = 16;
    std::vector<std::array<Vertex, 4>> strokes(caption.size() * MaxStrokesPerLetter);
    // The print call returns how many quads it wrote, so this drops the unused tail.
    strokes.resize(stb_easy_font_print(0, 0, caption.data(), nullptr, strokes.data(),
                                       static_cast<int>(std::span(strokes).size_bytes())));
    // Corners 0 and 2 are diagonally opposite.
    for (const auto& stroke : strokes)
        page.Fill(topLeft + stroke[0].place(), stroke[2].place() - stroke[0].place(), CaptionColor);
}

int CaptionWidth(std::string caption) {
    return stb_easy_font_width(caption.data());
}

} // namespace quillrun
