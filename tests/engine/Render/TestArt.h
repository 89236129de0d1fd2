#pragma once

#include "engine/Render/Sprite.h"

namespace quillrun {

constexpr Color Red{1, 0, 0};
constexpr Color Green{0, 1, 0};
constexpr Color Blue{0, 0, 1};

/// One frame in red (#) and green (o), from rows written top first.
inline SpriteArt MakeArt(const std::vector<std::string>& rows, SpriteBorder border = {}) {
    SpriteArt art{.name = "test", .border = border, .firstInk = ToPixel(Red), .secondInk = ToPixel(Green)};
    art.size = {static_cast<int>(rows[0].size()), static_cast<int>(rows.size())};
    art.pivot = art.size.ToVec2() / 2;
    std::vector<Ink>& frame = art.frames.emplace_back();
    for (auto row = rows.rbegin(); row != rows.rend(); ++row)
        for (const char ink : *row)
            frame.push_back(static_cast<Ink>(std::string_view(".#ox").find(ink)));
    return art;
}

/// A picture with slashes between its rows: # red, o green, x black, . blue and ? for any other colour.
inline std::string Spell(const Bitmap& picture) {
    constexpr std::pair<Color, char> Letters[] = {
        {Red, '#'}, {Green, 'o'}, {Color::Black(), 'x'}, {Blue, '.'}};
    std::string text;
    for (int y = 0; y < picture.height(); ++y) {
        text += y > 0 ? "/" : "";
        for (int x = 0; x < picture.width(); ++x) {
            text += '?';
            for (const auto& [color, letter] : Letters)
                if (picture.At(x, y) == ToPixel(color))
                    text.back() = letter;
        }
    }
    return text;
}

} // namespace quillrun
