/*
 * Draws one stage of the colour quest in one of three looks: won with its picture, next to play,
 * or locked. The look follows from two facts, whether the picture's node is active and whether the
 * cell is selected. UpdateSprite and UpdateSelection may come in either order, because the first
 * ends by calling the second with the remembered value.
 */
#include "app/UI/Events/EventColor/ScreenEventColorTableCell.h"

#include "app/UI/Kit/Kit.h"
#include "engine/UI/Button.h"

namespace quillrun {

void ScreenEventColorTableCell::setIndex(int number) {
    _view.lblIndex->setText(std::to_string(number));
}

bool ScreenEventColorTableCell::hasPicture() const {
    return _view.image->node().activeSelf();
}

void ScreenEventColorTableCell::UpdateSprite(const Sprite& sprite, Color colorA, Color colorB) {
    // The active flag set here is what hasPicture reads, so it must be set before UpdateSelection
    // runs.
    _view.image->node().SetActive(static_cast<bool>(sprite));
    if (sprite) {
        _view.image->setSprite(sprite);
        _view.image->setMaterial(Material::WithInks(colorA, colorB));
    }
    UpdateSelection(_selected);
}

/// A won stage keeps its number over the picture; the next stage shows it in the highlight.
void ScreenEventColorTableCell::UpdateSelection(bool value) {
    // The value is kept even while a picture hides the highlight. A picture outranks the
    // selection: a selected cell with one shows its number on the plain white card, without
    // highlight or lock.
    _selected = value;
    const bool picture = hasPicture();
    _view.selection->node().SetActive(value && !picture);
    _view.lblIndex->node().SetActive(value || picture);
    _view.iconLock->node().SetActive(!value && !picture);
    _view.background->setSprite(Sprite::Named(value && !picture ? "ui/frames/card-lit" : "ui/frames/card"));
    _view.background->setColor(value && !picture ? Palette::Yellow : Color::White());
}

Widget<ScreenEventColorTableCell> AddColorStageCell(Node& grid) {
    const auto card = AddFrame(grid, "ui/frames/card").Named("Stage");
    ScreenEventColorTableCell::View view;
    view.background = card;
    card->setHitTarget(true);
    view.button = card.node().Add<Button>();
    view.image = AddPicture(card).Pin(At::Center).Named("Picture");
    view.selection =
        AddPicture(card, "events/tables/medal").Pin(At::Center).Tint(Palette::Yellow).Named("Next");
    view.iconLock = AddPicture(card, "ui/icons/lock").Pin(At::Center).Tint(Palette::Purple);
    view.lblIndex = AddHeading(card).Pin(At::BottomRight, -3, 2).Tint(Palette::Paper).Outlined().Mirrored();
    return card.node().Add<ScreenEventColorTableCell>(view);
}

} // namespace quillrun
