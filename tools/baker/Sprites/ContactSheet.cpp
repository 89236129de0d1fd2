#include "tools/baker/Sprites/ContactSheet.h"

#include <fmt/format.h>
#include <stb_easy_font.h>

#include <array>

namespace quillrun {
namespace {

constexpr int PageWidth = 1200;
constexpr int Margin = 12;
constexpr int FrameGap = 3;
constexpr int CaptionHeight = 12;
constexpr Pixel PageColor = 0xFF202028;
constexpr Pixel CaptionColor = 0xFFC8C8D0;

/// A sprite's frames at one zoom, wrapped to the width of the page.
struct Strip {
    const SpriteArt& art;
    int zoom;

    int count() const { return static_cast<int>(art.frames.size()); }
    Vec2i pitch() const { return art.size * zoom + Vec2i{FrameGap, FrameGap}; }
    int columns() const { return std::clamp((PageWidth - 2 * Margin) / pitch().x, 1, count()); }
    Vec2i size() const { return {columns() * pitch().x, (count() + columns() - 1) / columns() * pitch().y}; }

    void Draw(Bitmap& page, Vec2i topLeft) const {
        const std::array colors{Bitmap::Black, art.firstInk, art.secondInk, Bitmap::Black};
        for (int frame = 0; frame < count(); ++frame) {
            const Vec2i corner =
                topLeft + Vec2i{frame % columns() * pitch().x, frame / columns() * pitch().y};
            for (int i = 0; const Ink ink : art.frames[frame]) {
                const Vec2i place{i % art.size.x, art.size.y - 1 - i / art.size.x};
                page.Fill(corner + place * zoom, {zoom, zoom}, colors[static_cast<int>(ink)]);
                ++i;
            }
        }
    }
};

std::string CaptionOf(const SpriteArt& art) {
    std::string caption = fmt::format("{} {}x{}", art.name, art.size.x, art.size.y);
    std::ranges::replace_if(
        caption, [](char letter) { return letter < ' ' || letter > '~'; }, '?');
    return caption;
}

void DrawCaption(Bitmap& page, Vec2i topLeft, std::string caption) {
    struct Vertex {
        float x, y, z;
        Pixel color;

        Vec2i place() const { return {static_cast<int>(x), static_cast<int>(y)}; }
    };
    constexpr std::size_t MaxStrokesPerLetter = 16;
    std::vector<std::array<Vertex, 4>> strokes(caption.size() * MaxStrokesPerLetter);
    strokes.resize(stb_easy_font_print(0, 0, caption.data(), nullptr, strokes.data(),
                                       static_cast<int>(std::span(strokes).size_bytes())));
    for (const auto& stroke : strokes)
        page.Fill(topLeft + stroke[0].place(), stroke[2].place() - stroke[0].place(), CaptionColor);
}

} // namespace

Bitmap DrawContactSheet(const std::vector<SpriteArt>& sprites, int zoom) {
    std::vector<Vec2i> places;
    Vec2i next{Margin, Margin};
    Vec2i extent = next;
    for (const SpriteArt& art : sprites) {
        const Vec2i zoomed = Strip{art, zoom}.size();
        const Vec2i plain = Strip{art, 1}.size();
        const int width = std::max({zoomed.x, plain.x, stb_easy_font_width(CaptionOf(art).data())}) + Margin;
        if (next.x > Margin && next.x + width > PageWidth)
            next = {Margin, extent.y};
        places.push_back(next);
        next.x += width;
        extent = {std::max(extent.x, next.x),
                  std::max(extent.y, next.y + CaptionHeight + zoomed.y + plain.y + Margin)};
    }

    Bitmap page(extent, PageColor);
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const Strip zoomed{sprites[i], zoom};
        DrawCaption(page, places[i], CaptionOf(sprites[i]));
        zoomed.Draw(page, places[i] + Vec2i{0, CaptionHeight});
        Strip{sprites[i], 1}.Draw(page, places[i] + Vec2i{0, CaptionHeight + zoomed.size().y});
    }
    return page;
}

} // namespace quillrun
