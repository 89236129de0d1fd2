/*
 * Builds a perk row with a picture and a left-aligned text that takes the rest of the width, and
 * lets Show fill both from an offer's perk.
 */
#include "app/UI/Shop/OfferCellPerkController.h"

#include "app/Offers/OfferData.h"
#include "app/UI/Kit/Kit.h"

namespace quillrun {

void OfferCellPerkController::Show(const OfferPerk& perk) {
    _icon->setSprite(perk.icon);
    _icon->SetNativeSize();
    _label->SetLocalizableKeyAndParams(perk.descriptionKey, perk.value);
}

Widget<OfferCellPerkController> AddOfferPerk(Node& parent) {
    const auto row = AddRow(parent, 2).Named("Perk");
    const auto icon = AddPicture(row);
    const auto label = AddText(row).Grow().Align(At::Left).Tint(Palette::Paper);
    return row->Add<OfferCellPerkController>(*icon, *label);
}

} // namespace quillrun
