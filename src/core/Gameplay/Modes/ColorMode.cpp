/*
 * Lays a picture, or one ninth of it, over the centre of an arena. The stage has to be built
 * first, because its size decides how much of the picture is cut off and its centre where the
 * picture goes.
 */
#include "core/Gameplay/Modes/ColorMode.h"

#include "core/GameObjects/TemplateParts.h"
#include "core/Gameplay/GameplayController.h"
#include "core/StagesGenerator/Construction/StageConstructor.h"
#include "engine/Math/Scalar.h"

namespace quillrun {

namespace {

constexpr float PictureSide = 10 * TileSize;
constexpr int CellsPerSide = 3;

} // namespace

void ColorMode::Generate() {
    ArenaMode::Generate();
    AddPicture();
}

void ColorMode::AddPicture() {
    const Sprite whole = _picture.sprite ? _picture.sprite : Sprite::Named("run/mosaic/sun");
    const bool zoomed = _picture.index >= 0 && _picture.index < CellsPerSide * CellsPerSide;
    const Vec2 cellSize = whole.size() / (zoomed ? CellsPerSide : 1);
    Vec2i cell;
    if (zoomed) {
        const int column = _picture.index % CellsPerSide;
        // Index 5 is column 2, row 1. The renderer's flip only mirrors the cell in itself, so a
        // flipped picture must also take its cell from the opposite column, here 0.
        cell = {_picture.flip ? CellsPerSide - 1 - column : column, _picture.index / CellsPerSide};
    }

    // No more of it is shown than the stage's walls can hide.
    const float unitsPerPixel = PictureSide / cellSize.x;
    const Vec2 room = gc().constructor().stageSize() / unitsPerPixel;
    // Pixels cut from each side, rounded up so that the rest fits the room: a cell 100 wide with
    // room for 85 loses 8 a side and shows 84. Where the room is larger than the cell, nothing is
    // cut.
    const Vec2i margin{std::max(CeilToInt((cellSize.x - room.x) / 2), 0),
                       std::max(CeilToInt((cellSize.y - room.y) / 2), 0)};
    const Vec2i wholeCell{RoundToInt(cellSize.x), RoundToInt(cellSize.y)};
    const Vec2i size = wholeCell - margin * 2;
    const Vec2i corner = Vec2i{cell.x * wholeCell.x, cell.y * wholeCell.y} + margin;

    Node& picture = AddPart(node(), "picture", gc().constructor().stageCenter());
    picture.setScale(unitsPerPixel * PixelsPerUnit);
    SpriteRenderer& renderer = AddSprite(picture, {}, SortingLayer::Picture,
                                         Material::WithInks(_picture.colors.first, _picture.colors.second));
    renderer.setSprite(whole.SubRect(corner, size, size.ToVec2() / 2));
    renderer.setFlipX(_picture.flip);
}

} // namespace quillrun
