/*
 * Charges coins through DataManager, and opens the shop at its coins tab when the charge is
 * refused.
 */
#include "app/UI/Popups/SpendCoins.h"

#include "app/Data/DataManager.h"
#include "app/UI/Shell/GameStateController.h"

namespace quillrun {

bool SpendCoinsOrShowShop(int cost, std::string_view itemId) {
    constexpr int CoinsTab = 2;
    // The call takes a change, so a cost of 50 is passed as -50.
    if (DataManager::Instance().ChangeCoinsCountBy(-cost, "purchase", itemId, true))
        return true;
    GameStateController::Instance().ShowShop("not_enough_coins", CoinsTab);
    return false;
}

} // namespace quillrun
