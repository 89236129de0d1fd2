/*
 * Lays sprites out in rows on a page, each with a caption, its enlarged frames and the same frames
 * at zoom 1. The first pass picks a place for each sprite and grows the extent; the second draws
 * onto a page of that size. Both passes take their measures from Strip and CaptionOf, so what is
 * drawn fits the room that was set aside.
 */
#include "tools/baker/Sprites/ContactSheet.h"

#include "tools/baker/Caption.h"

#include <fmt/format.h>

#include <array>

namespace quillrun {
namespace {

constexpr int PageWidth = 1200;
constexpr int Margin = 12;
constexpr int FrameGap = 3;
constexpr Pixel PageColor = 0xFF202028;

/// A sprite's frames at one zoom, wrapped to the width of the page.
struct Strip {
    // Only a reference, so the art has to outlive the strip.
    const SpriteArt& art;
    int zoom;

    int count() const { return static_cast<int>(art.frames.size()); }
    Vec2i pitch() const { return art.size * zoom + Vec2i{FrameGap, FrameGap}; }
    // Frames 16 wide at zoom 4 have a pitch of 67, so 1176 / 67 = 17 fit in a row. A frame wider
    // than the page still gets one column. The art needs at least one frame, or the clamp's bounds
    // would cross.
    int columns() const { return std::clamp((PageWidth - 2 * Margin) / pitch().x, 1, count()); }
    Vec2i size() const { return {columns() * pitch().x, (count() + columns() - 1) / columns() * pitch().y}; }

    void Draw(Bitmap& page, Vec2i topLeft) const {
        // Indexed by Ink, so the order must match it. The first and last entries are both black,
        // which makes those two inks look the same on the sheet.
        const std::array colors{Bitmap::Black, art.firstInk, art.secondInk, Bitmap::Black};
        for (int frame = 0; frame < count(); ++frame) {
            const Vec2i corner =
                topLeft + Vec2i{frame % columns() * pitch().x, frame / columns() * pitch().y};
            for (int i = 0; const Ink ink : art.frames[frame]) {
                // Art is stored from the bottom row up, while the page counts rows downwards: in
                // art of 16x8, index 0 goes to column 0 of row 7.
                const Vec2i place{i % art.size.x, art.size.y - 1 - i / art.size.x};
                page.Fill(corner + place * zoom, {zoom, zoom}, colors[static_cast<int>(ink)]);
                ++i;
            }
        }
    }
};

std::string CaptionOf(const SpriteArt& art) {
    std::string caption = fmt::format("{} {}x{}", art.name, art.size.x, art.size.y);
    // Replaces each byte outside printable ASCII, so a letter that takes two bytes in UTF-8 shows
    // as two question marks.
    std::ranges::replace_if(
        caption, [](char letter) { return letter < ' ' || letter > '~'; }, '?');
    return caption;
}

} // namespace

Bitmap DrawContactSheet(const std::vector<SpriteArt>& sprites, int zoom) {
    std::vector<Vec2i> places;
    Vec2i next{Margin, Margin};
    Vec2i extent = next;
    for (const SpriteArt& art : sprites) {
        const Vec2i zoomed = Strip{art, zoom}.size();
        const Vec2i plain = Strip{art, 1}.size();
        const int width = std::max({zoomed.x, plain.x, CaptionWidth(CaptionOf(art))}) + Margin;
        // A sprite that is first in its row stays there even when it is too wide; the extent then
        // grows past PageWidth. Wrapping it would only leave an empty row.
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
