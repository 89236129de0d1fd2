/*
 * Works out whether an item can go up a level, takes the coins for it and shows the result at the
 * foot of an upgrade view. Of turns level, cards and table into a set of numbers; Pay and Show
 * work from that set alone, so after a change in progress the caller has to make a new one.
 */
#include "app/UI/Main/Collection/UpgradeBlock.h"

#include "app/Data/DataManager.h"
#include "app/UI/Kit/Kit.h"
#include "app/UI/Kit/ProgressBar.h"
#include "app/UI/Shell/GameStateController.h"
#include "core/Powerups/UpgradeFormulas.h"
#include "engine/Math/Saturating.h"

namespace quillrun {

UpgradeNumbers UpgradeNumbers::Of(int level, int cards, const UpgradeFormulas& table) {
    UpgradeNumbers numbers{.level = level, .cards = cards};
    // Wide, and never below 0, so that no level or table makes an upgrade free of cards or pay the player.
    const auto need = [level](int base, int increment) {
        // With a base of 10 and an increment of 5, level 3 needs 10 + 5 * 3 = 25.
        return std::max(Saturated(base + std::int64_t{increment} * level), 0);
    };
    numbers.cardsNeeded = need(table.cardsTargetBaseValue, table.cardsTargetIncrement);
    numbers.price = need(table.upgradeCostBaseValue, table.upgradeCostIncrement);
    // Not a test for equality, so a saved level above the top of the table still counts as the
    // maximum.
    numbers.atMaximum = level >= table.maxLevel;
    // Coins play no part here: the button is offered to a player who cannot pay, and Pay deals
    // with that on the press.
    numbers.ready = !numbers.atMaximum && cards >= numbers.cardsNeeded;
    return numbers;
}

bool UpgradeNumbers::Pay(std::string_view itemId) const {
    // Does not look at ready or atMaximum, so the caller must check them first. A price of 50 is
    // passed on as -50.
    if (DataManager::Instance().ChangeCoinsCountBy(-price, "upgrade", itemId, true))
        return true;
    GameStateController::Instance().ShowShop("not_enough_coins", 2);
    return false;
}

void UpgradeBlock::Show(const UpgradeNumbers& numbers) const {
    // Numbers made by Of are never ready and at the maximum together, so exactly one of the three
    // parts shows.
    _view.maximum->node().SetActive(numbers.atMaximum);
    _view.upgrade->node().SetActive(numbers.ready);
    _view.cards->node().SetActive(!numbers.atMaximum && !numbers.ready);
    if (numbers.ready)
        _view.upgrade->SetCaptionLocalizableKeyAndParams("str.btn.upgradeCost", numbers.price);
    if (!numbers.atMaximum && !numbers.ready) {
        // At least 1, so that the division below never has a zero under it; 3 cards of 12 fill the
        // bar to 0.25.
        const int needed = std::max(numbers.cardsNeeded, 1);
        _view.cards->SetParams({numbers.cards, needed});
        _view.cards->setFillAmount(
            std::min(static_cast<float>(numbers.cards) / static_cast<float>(needed), 1.0f));
    }
}

Widget<UpgradeBlock> AddUpgradeBlock(Node& parent) {
    const auto block = AddColumn(parent).Named("Upgrade");
    UpgradeBlock::View view;
    view.cards = AddBar(block).Named("Cards");
    view.upgrade = AddFilledButton(block, "Upgrade", "str.btn.upgradeCost", "ui/icons/upgrade");
    view.maximum = AddHeading(block, "str.btn.upgrade.max").Tint(Palette::Green).Align(At::Center);
    return block->Add<UpgradeBlock>(view);
}

Widget<TextLocalizable> AddLevelPlate(Node& parent) {
    return AddText(parent, "str.collection.level").Outlined().Tint(Palette::Yellow);
}

} // namespace quillrun
