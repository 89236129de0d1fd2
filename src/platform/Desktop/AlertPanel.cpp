/*
 * Lays an alert out once in its own units, with y pointing up, and afterwards scales that layout
 * to whatever screen size it is given. Painting renders the panel into a bitmap of its own and
 * then copies it over the darkened frame. Painting and hit testing share one placement, so a press
 * lands on the button that is seen there.
 */
#include "platform/Desktop/AlertPanel.h"

#include "engine/Render/DrawList.h"
#include "engine/Render/Rasterizer.h"
#include "platform/Desktop/ScreenFit.h"

#include <ranges>

namespace quillrun {
namespace {

constexpr float Width = 136;
constexpr float Padding = 8;
constexpr float Gap = 4;
constexpr float InnerWidth = Width - 2 * Padding;
constexpr TextStyle TitleStyle{.size = 12, .wrapWidth = InnerWidth};
constexpr TextStyle BodyStyle{.size = 8, .wrapWidth = InnerWidth};

constexpr Color Dark = Color::FromBytes(28, 28, 34);
constexpr Color Light = Color::FromBytes(240, 240, 244);
constexpr Color Grey = Color::FromBytes(128, 128, 140);
constexpr Color Red = Color::FromBytes(232, 64, 64);

Vec2i Rounded(Vec2 value) {
    return {static_cast<int>(std::lround(value.x)), static_cast<int>(std::lround(value.y))};
}

/// Lays the panel on the frame, and leaves a quarter of the brightness around it.
void Compose(Bitmap& frame, const Bitmap& panel, Vec2i topLeft) {
    for (int y = 0; y < frame.height(); ++y) {
        Pixel* row = frame.Row(y);
        for (int x = 0; x < frame.width(); ++x) {
            const Vec2i at = Vec2i{x, y} - topLeft;
            const bool inside = at.x >= 0 && at.y >= 0 && at.x < panel.width() && at.y < panel.height();
            // The shift divides all channels by four at once, and the mask drops the bits that
            // slid in from the channel above. A channel of 200 becomes 50, and one of 0xFF becomes
            // 0x3F.
            row[x] = inside ? panel.At(at.x, at.y) : Bitmap::Black | (row[x] >> 2 & 0x3F3F3F);
        }
    }
}

} // namespace

// `_fonts` is declared ahead of the texts, so it already exists when their layouts are made here.
AlertPanel::AlertPanel(const AlertOptions& options)
    : _light(options.theme == AlertTheme::Light), _title(TextLayout::Of(options.title, TitleStyle, _fonts)),
      _message(TextLayout::Of(options.message, BodyStyle, _fonts)) {
    for (const AlertButton& button : options.buttons) {
        _buttons.push_back(
            {TextLayout::Of(button.text, BodyStyle, _fonts), button.style == AlertButtonStyle::Destructive});
    }
    // Boxes are stacked from the bottom up, so going through the buttons in reverse puts the first
    // one on top. With labels 10 high a box is 18 high: the last button starts at 8 and the one
    // above it at 8 + 18 + 4 = 30.
    float y = Padding;
    for (Button& button : _buttons | std::views::reverse) {
        button.box = {Padding, y, InnerWidth, button.label.size.y + 2 * Gap};
        y += button.box.height + Gap;
    }
    // With buttons, `y` already includes the gap above the topmost one, so the message stands two
    // gaps, 8 units, above it.
    _size = {Width, y + Gap + _message.size.y + Gap + _title.size.y + Padding};
}

int AlertPanel::ButtonAt(Vec2 point, Vec2i screenSize) const {
    const Vec2 local = PlacementOn(screenSize).Unapply(point);
    const auto hit =
        std::ranges::find_if(_buttons, [&](const Button& button) { return button.box.Contains(local); });
    // `_buttons` keeps the order of the options, so the position found is also the index that the
    // alert's owner expects.
    return hit == _buttons.end() ? Alerts::NoButton : static_cast<int>(hit - _buttons.begin());
}

void AlertPanel::Paint(Bitmap& frame, int markedButton) {
    // The placement has no rotation and one scale for both axes, so xAxis.x is the number of
    // pixels per unit.
    const Affine placement = PlacementOn(frame.size());
    // The panel is centred, so its margin at the top equals that at the bottom.
    Compose(frame, Draw(placement.xAxis.x, markedButton), Rounded(placement.origin));
}

Affine AlertPanel::PlacementOn(Vec2i screenSize) const {
    const Vec2 screen = screenSize.ToVec2();
    const Vec2 reference = ScreenFit::ReferenceSize.ToVec2();
    // The smaller ratio wins, so that neither direction overflows the reference area. A panel
    // taller than the reference height counts with its own height instead, and shrinks until it
    // fits the screen.
    const float scale = std::min(screen.x / reference.x, screen.y / std::max(reference.y, _size.y));
    return Affine::From((screen - _size * scale) / 2, 0, {scale, scale});
}

Bitmap AlertPanel::Draw(float pixelsPerUnit, int markedButton) {
    const Color paper = _light ? Light : Dark;
    const Color ink = _light ? Dark : Light;
    DrawList list;
    list.Reset(Rounded(_size * pixelsPerUnit), Grey);
    list.setView(Affine::From({}, 0, {pixelsPerUnit, pixelsPerUnit}));
    const auto write = [&](const TextLayout& text, float top, Color color) {
        _painter.Draw(list, text, {(Width - text.size.x) / 2, top}, {}, {.alignment = 0.5f, .color = color});
    };

    // One unit smaller on each side than the grey background, which stays visible as the border.
    list.AddFill(Rect::FromCorners({}, _size).Grown(-1), {}, paper);
    write(_title, _size.y - Padding, ink);
    write(_message, _size.y - Padding - _title.size.y - Gap, ink);
    for (int index = 0; const Button& button : _buttons) {
        // Compared before the increment, so the first button has index 0. A `markedButton` outside
        // the range marks none.
        const bool marked = index++ == markedButton;
        list.AddFill(button.box, {}, marked ? ink : Grey);
        // On an unmarked button this leaves a grey outline one unit wide. On the marked one both
        // fills are ink, so it is solid and its label changes to paper, unless it is destructive
        // and stays red.
        list.AddFill(button.box.Grown(-1), {}, marked ? ink : paper);
        write(button.label, button.box.max().y - Gap, button.destructive ? Red : marked ? paper : ink);
    }

    Bitmap picture;
    Rasterizer().Draw(list, picture);
    return picture;
}

} // namespace quillrun
