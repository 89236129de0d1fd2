/*
 * Builds and fills one pack's card: a title row with the progress text and the chest button, above
 * a grid of thumbnails and locked frames. The caller adds the cells one by one, and ImageIndex
 * later turns a tapped cell back into its place in that order, so pictures have to be added in the
 * order of their ids. The count of won pictures grows as they are added and decides what
 * UpdateProgress shows, so that call belongs after the last cell.
 */
#include "app/UI/Events/EventColor/PopupEventColorImagesPack.h"

#include "app/UI/Kit/Kit.h"

namespace quillrun {
namespace {

/// The thumbnails are drawn at their own size, which leaves room for two a row.
constexpr int Columns = 2;
constexpr Vec2 CellSize{48, 48};

} // namespace

void PopupEventColorImagesPack::Initialize(std::string_view headerKey) {
    _view.header->setLocalizableKey(headerKey);
}

/// Won pictures come first in the grid, in the order of their ids.
ButtonExt& PopupEventColorImagesPack::AddUnlockedImage(const Sprite& sprite, const Material& material) {
    ButtonExt& button = _view.addImage(*_view.grid, sprite, material);
    // The count of won pictures so far is the next free place at the front of the grid. With
    // pictures 0 and 2 won and 1 locked, the grid shows 0, 2, 1, while _cells still holds 0, 1, 2.
    button.node().SetSiblingIndex(_unlockedIndex++);
    _cells.emplace_back(button.node());
    return button;
}

void PopupEventColorImagesPack::AddLockedImage() {
    _cells.emplace_back(_view.addFrame(*_view.grid));
}

void PopupEventColorImagesPack::UpdateProgress(bool claimed) {
    // The fraction and the chest exclude each other: 3 won of 4 shows the fraction, 4 of 4 hides
    // it and brings the chest, unless that was claimed.
    _view.progress->node().SetActive(_unlockedIndex < cellsCount());
    _view.progress->SetParams(_unlockedIndex, cellsCount());
    _view.chest->setBadgeValue(-1);
    _view.chest->node().SetActive(!claimed && _unlockedIndex >= cellsCount());
}

int PopupEventColorImagesPack::ImageIndex(const Node& cell) const {
    // Cells are matched by address, not by their place in the grid, which differs from the id once
    // a locked picture precedes a won one.
    const auto found =
        std::ranges::find_if(_cells, [&](const Ref<Node>& each) { return each.get() == &cell; });
    return found == _cells.end() ? -1 : static_cast<int>(found - _cells.begin());
}

Widget<PopupEventColorImagesPack> AddColorImagesPack(Node& list) {
    const auto card = AddCard(list, Axis::Vertical).Named("Pack").Pad(4);
    PopupEventColorImagesPack::View view;
    const auto title = AddRow(card);
    view.header = AddHeading(title).Grow().Align(At::Left).Tint(Palette::Yellow);
    view.progress = AddText(title, "str.fraction").Tint(Look::Muted).Named("Progress");
    view.chest = AddIconButton(title, "Chest", "ui/icons/gift", ButtonStyle::Filled);
    view.grid = AddGrid(card, CellSize, Columns, 3).Named("Pictures");
    view.addImage = [](Node& grid, const Sprite& sprite, const Material& material) -> ButtonExt& {
        const auto button = AddCellButton(grid, "Picture");
        const auto picture = AddPicture(button->content(), sprite).Pin(At::Center);
        picture->setMaterial(material);
        return *button;
    };
    view.addFrame = [](Node& grid) -> Node& {
        const auto frame = AddFrame(grid, "ui/frames/card").Named("Locked");
        AddPicture(frame, "ui/icons/lock").Pin(At::Center).Tint(Palette::Purple);
        return frame.node();
    };
    return card.node().Add<PopupEventColorImagesPack>(std::move(view));
}

} // namespace quillrun
