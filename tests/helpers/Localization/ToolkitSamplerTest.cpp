/*
 * Builds one page with turned sprites, partly filled images, a clipped list, touching tiles and a
 * line of text in each language, and saves a picture of it at two screen sizes. The pictures are
 * for the eye; only the tiles are checked by code, pixel by pixel. A column layout on the root
 * places the parts, so the order of the Add calls is their order on the page.
 */
#include "engine/UI/GridLayout.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/LinearLayout.h"
#include "engine/UI/RectClip.h"
#include "helpers/Localization/LocalizationManager.h"
#include "helpers/Settings/Palette.h"
#include "tests/support/CanvasTest.h"

#include <fmt/format.h>

namespace quillrun {
namespace {

Node& AddBox(Node& parent, Vec2 size) {
    Node& box = parent.AddChild();
    box.setSize(size);
    return box;
}

// The strip is always 150 wide, so the cell width and the gap settle how many cells fit in a row.
Node& AddStrip(Node& page, Vec2 cellSize, float height, float gap) {
    Node& strip = AddBox(page, {150, height});
    strip.Add<GridLayout>(cellSize, Vec2{gap, gap});
    return strip;
}

void AddTurnedSprites(Node& page) {
    Node& strip = AddStrip(page, {14, 16}, 16, 4);
    for (int i = 0; i < 8; ++i) {
        Node& hero = strip.AddChild();
        hero.Add<Image>(Sprite::Named("masks/courier/idle"), ImageMode::Centered)
            .setMaterial(Material::WithInks(Palette::Yellow, i < 4 ? Palette::Purple : Palette::Green));
        // The second four repeat the same quarter turns a full circle later, 360 to 630 degrees,
        // but mirrored and in another ink.
        hero.setLocalRotation(static_cast<float>(i) * 90);
        hero.setLocalScale({i < 4 ? 1.0f : -1.0f, 1});
    }
}

void AddFills(Node& page) {
    Node& strip = AddStrip(page, {32, 16}, 16, 4);
    for (const FillOrigin origin :
         {FillOrigin::Left, FillOrigin::Right, FillOrigin::Bottom, FillOrigin::Top}) {
        Node& cell = strip.AddChild();
        cell.Add<Image>(Sprite::Named("ui/frames/cell"));
        // Frame and filling share one node, so they cover the same area and the missing 40 percent
        // shows the frame.
        Image& fill = cell.Add<Image>(Sprite::Named("ui/frames/filled"));
        fill.setColor(Palette::Yellow);
        fill.setFillOrigin(origin);
        fill.setFillAmount(0.6f);
    }
}

void AddScrolledList(Node& page) {
    Node& viewport = AddBox(page, {150, 40});
    viewport.Add<RectClip>();
    // Three cells fill the width exactly: 3 * 48 + 2 * 3 = 150. Fifteen cells make five rows, 92
    // high, so the viewport of 40 has to cut some off.
    Node& content = AddStrip(viewport, {48, 16}, 100, 3);
    // The shift moves the rows off the viewport's edge, so that the clip also runs through cells.
    content.setAnchoredY(5);
    for (int i = 0; i < 15; ++i) {
        Node& cell = content.AddChild();
        cell.Add<Image>(Sprite::Named("ui/frames/cell"));
        cell.Add<Label>(std::to_string(i));
    }
}

Node& AddTouchingTiles(Node& page) {
    Node& strip = AddStrip(page, {7, 7}, 14, 0);
    // 21 tiles of 7 fit into 150, so 42 make two full rows without gaps, with seams in both
    // directions.
    for (int i = 0; i < 42; ++i)
        strip.AddChild().Add<Image>(Sprite::Named("shapes/pixel")).setColor(Palette::Purple);
    return strip;
}

void AddLanguages(Node& page) {
    LocalizationManager& texts = LocalizationManager::Instance();
    texts.Initialize("english");
    for (const std::string& language : texts.languages()) {
        texts.SetLanguage(language);
        // The form with parameters is used even though there are none, because only that one
        // shapes Arabic. The typeface is set after the switch, as each language may need its own.
        AddBox(page, {150, 10})
            .Add<Label>(texts.GetTextValue("No internet connection", {}))
            .setTypeface(texts.font());
    }
}

using ToolkitSampler = CanvasTest;

TEST_F(ToolkitSampler, HasNoSeamsAtAWholeOrAnOddScale) {
    root.Add<LinearLayout>(Axis::Vertical, 2.0f);
    AddTurnedSprites(root);
    AddFills(root);
    AddScrolledList(root);
    const Node& tiles = AddTouchingTiles(root);
    AddLanguages(root);

    // The page is built once and laid out anew by the frames after each change of size.
    for (const Vec2i size : {Vec2i{486, 864}, Vec2i{431, 797}}) {
        platform.display().setScreenSize(size);
        RunFrames();
        SavePicture(fmt::format("sampler-{}x{}", size.x, size.y));
        const Bitmap picture = Renderer::current().Capture();
        // Drawn in by 3 units, so that the outer edge of the block, where the background may mix
        // in, is not compared.
        const Rect area = canvas.toScreen().Bounds(tiles.worldRect().Grown(-3));
        // Only pixels that lie wholly inside are read. The canvas counts rows from the bottom and
        // the picture from the top, hence size.y - 1 - y. One pixel of another colour means a seam
        // and ends the test.
        for (int y = CeilToInt(area.y); y < FloorToInt(area.max().y); ++y)
            for (int x = CeilToInt(area.x); x < FloorToInt(area.max().x); ++x)
                ASSERT_EQ(picture.At(x, size.y - 1 - y), ToPixel(Palette::Purple)) << x << ", " << y;
    }
}

} // namespace
} // namespace quillrun
