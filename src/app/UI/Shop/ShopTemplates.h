#pragma once

#include "app/UI/Shop/CellShop.h"

namespace quillrun {

/// Every cell of the strip stands this high.
inline constexpr float ShopCellHeight = 132;

/// Each adds one cell to the end of the strip.
CellShop& CellPiggyBankTemplate(Node& strip);
CellShop& CellIdleIncomeTemplate(Node& strip);
CellShop& CellSpecialOfferTemplate(Node& strip);
CellShop& CellBundleOfferTemplate(Node& strip);
CellShop& CellFreeChestTemplate(Node& strip);
CellShop& CellIapProductTemplate(Node& strip);
CellShop& CellSkipitsTemplate(Node& strip);
CellShop& CellFreeCoinsTemplate(Node& strip);
CellShop& CellShieldTemplate(Node& strip);
CellShop& CellFreeBoosterTemplate(Node& strip);
CellShop& CellBoostersTemplate(Node& strip);

} // namespace quillrun
