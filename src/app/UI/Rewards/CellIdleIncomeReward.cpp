/*
 * Builds a cell of the idle income list and swaps its picture.
 */
#include "app/UI/Rewards/CellIdleIncomeReward.h"

#include "app/UI/Kit/Kit.h"

namespace quillrun {

void CellIdleIncomeReward::setIcon(const Sprite& sprite) {
    _icon->setSprite(sprite);
    // Without this a new sprite would be squeezed into the size of the one before.
    _icon->SetNativeSize();
}

Widget<CellIdleIncomeReward> AddIdleIncomeCell(Node& parent) {
    constexpr Vec2 CellSize{28, 36};
    const auto cell = AddBox(parent, CellSize.x, CellSize.y).Named("Reward");
    const auto background = AddFrame(cell, "ui/frames/card-lit").Fill();
    // The coins are a starting picture that setIcon can replace.
    const auto icon = AddPicture(cell, "ui/rewards/coins").Pin(At::Center, 0, 5);
    const auto value = AddText(cell).Pin(At::Bottom, 0, 3).Tint(Palette::Paper);
    return cell->Add<CellIdleIncomeReward>(*background, *icon, *value);
}

} // namespace quillrun
