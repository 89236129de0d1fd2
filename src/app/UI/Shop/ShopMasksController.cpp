/*
 * Runs the masks page of the shop: a strip of mask cards and a bundle offer block. The page hands
 * each card its mask once, and the card then works out its caption, its lock and what a press does
 * from DataManager and the three mask events. Changes of the active mask and finished events bring
 * it back to that same step, while a temporary unlock is counted down frame by frame. The offer
 * block reads its perks and price once and then updates only its timer.
 */
#include "app/UI/Shop/ShopMasksController.h"

#include "app/Data/DataManager.h"
#include "app/Events/EventMask/EventHolidayController.h"
#include "app/Events/EventMask/EventMaskController.h"
#include "app/Events/EventMask/EventNewMasksController.h"
#include "app/Offers/OffersController.h"
#include "app/Offers/OffersSettings.h"
#include "app/UI/Kit/Buttons/ButtonExtIap.h"
#include "app/UI/Kit/Countdown.h"
#include "app/UI/Kit/Effects/StarsEffectController.h"
#include "app/UI/Kit/Effects/UIMaskController.h"
#include "app/UI/Kit/Look.h"
#include "app/UI/Kit/Texts.h"
#include "app/UI/Shell/GameStateController.h"
#include "app/UI/Shop/OfferCellPerkController.h"
#include "app/UI/Shop/OfferProduct.h"
#include "core/Masks/MasksSettings.h"
#include "engine/UI/Image.h"
#include "engine/UI/Layouts.h"
#include "engine/UI/ScrollView.h"
#include "helpers/Localization/TextLocalizable.h"

#include <fmt/format.h>

namespace quillrun {

// Meant to be called once for a block, because perk rows are added or destroyed and never put
// back. If the offer or its state is missing, the name is cleared and the block hidden; the empty
// name also stops EveryStep.
void BlockOfferBundleController::Initialize(std::string_view offerName) {
    _offerName = offerName;
    _offerData = OffersSettings::OfferDataWithName(offerName);
    const OfferState* state = OffersController::Instance().GetOfferState(offerName);
    if (!_offerData || !state) {
        _offerName.clear();
        return node().SetActive(false);
    }
    const OfferStep& step = state->activeStepData();
    _view.header->SetLocalizableKeyAndParams(step.headerKey, "\n");
    _view.discount->SetParams(state->discountValue());
    _view.border->setColor(step.shopColor);
    _view.timer->setColor(step.shopColor);

    // A copy, so that the perks of the current step can be added behind those of the offer without
    // changing the settings.
    std::vector<OfferPerk> perks = _offerData->perks;
    perks.insert(perks.end(), step.perks.begin(), step.perks.end());
    if (perks.empty()) {
        _view.perk->Destroy();
    } else {
        // The first perk fills the row that is there, and each further one a row of its own.
        _view.perk->Get<OfferCellPerkController>()->Show(perks.front());
        // Cloud sync is left out from the second perk on. With coins and cloud sync from the offer
        // and a booster from the step, the block ends up with two rows: coins and booster.
        for (auto perk = perks.begin() + 1; perk != perks.end(); ++perk)
            if (perk->type != OfferPerkType::CloudSync)
                AddOfferPerk(*_view.perk->parent())->Show(*perk);
    }
    const OfferProduct product = OfferProduct::For(offerName, state->productIndex());
    _view.price->Initialize(product.productId, product.discountLevel, product.offerId);
    // Fills the timer at once, so it does not stand empty until the next step.
    EveryStep();
}

// Looks the state up by name on each step and keeps no pointer to it. If the state has gone, the
// timer shows zero.
void BlockOfferBundleController::EveryStep() {
    if (_offerName.empty())
        return;
    const OfferState* state = OffersController::Instance().GetOfferState(_offerName);
    ShowDuration(*_view.timer, state ? state->timeToFinish() : 0, Countdown::Format::Clock);
}

void BlockMaskController::WhenCreated() {
    _view.button->OnClick(*this, &BlockMaskController::BtnPressed);
}

void BlockMaskController::WhenEnabled() {
    Listen(DataManager::OnActiveMaskChanged, &BlockMaskController::UpdateButtonState);
    Listen(EventMaskController::OnFinished, &BlockMaskController::UpdateButtonState);
    Listen(EventHolidayController::OnFinished, &BlockMaskController::UpdateButtonState);
    // The mask or an event may have changed while the card was off, so it catches up without
    // waiting for a signal.
    UpdateButtonState();
}

// Only the first call counts, which keeps the feature rows from being added twice. The card stores
// the address of the mask, so the data must outlive the card.
void BlockMaskController::SetMaskData(const MaskData& mask) {
    if (_maskData)
        return;
    _maskData = &mask;
    _view.portrait->setMaskId(mask.id);
    _view.header->setLocalizableKey(mask.nameKey);
    for (const MaskFeature& feature : DataManager::Instance().MaskFeatures(mask.id)) {
        AddText(*_view.description, fmt::format("str.char.description.{}", static_cast<int>(feature.type)),
                feature.value)
            .Tint(Palette::Paper);
        // These two features get only their description; the others also get a line that says
        // where they count.
        if (feature.type == MaskFeatureType::None || feature.type == MaskFeatureType::FanClub)
            continue;
        // Where it counts takes a second line rather than shrink below its neighbours.
        const auto where =
            AddText(*_view.description, feature.type == MaskFeatureType::MoreCoins ? "str.availableEveryWhere"
                                                                                   : "str.arcadeModeOnly")
                .Tint(Look::Muted)
                .HugHeight();
        where->setWraps(true);
    }
    UpdateButtonState();
}

bool BlockMaskController::isBadgeActive() const {
    return _view.badge->active();
}

// The first match wins: the worn mask, then an owned one, then the way the mask is unlocked. A
// card without data does nothing, since it can be enabled before it is given a mask.
void BlockMaskController::UpdateButtonState() {
    if (!_maskData)
        return;
    DataManager& data = DataManager::Instance();
    const int id = _maskData->id;
    const EventHolidayController& holiday = EventHolidayController::Instance();
    const EventMaskController& trial = EventMaskController::Instance();
    const EventNewMasksController& newMasks = EventNewMasksController::Instance();
    _temporaryUnlockedHoliday = id == holiday.eventMaskId() && holiday.isActive();
    // The trial and the showcase of new masks share one flag, and EveryFrame decides which of them
    // supplies the time.
    _temporaryUnlockedEvent = (id == trial.maskToTry() && trial.isMaskUnlocked()) ||
                              (id == newMasks.maskToTry() && newMasks.isMaskUnlocked());
    _view.timeLeft->node().SetActive(_temporaryUnlockedHoliday || _temporaryUnlockedEvent);
    // No real time equals -1, so the next ShowTimeLeft writes its text even if the seconds have
    // not changed.
    _timeRemainingSecs = -1;

    ButtonExt& button = *_view.button;
    bool locked = false;
    bool animated = false;
    if (id == data.activeMaskId()) {
        button.setCaptionLocalizableKey("str.btn.selected");
        button.setState(ButtonExtState::Disabled);
        // The action is stored along with the caption, so a press does what the button says.
        _buttonAction = BlockMaskButtonAction::Disabled;
        animated = true;
    } else if (data.IsMaskPurchased(id)) {
        button.setCaptionLocalizableKey("str.btn.select");
        button.setState(ButtonExtState::Normal);
        _buttonAction = BlockMaskButtonAction::Select;
    } else {
        switch (data.GetMaskType(id)) {
        case MaskType::UnlockWithLevel:
            button.SetCaptionLocalizableKeyAndParams("str.btn.unlocksAt", data.MaskUnlockLevel(id));
            button.setState(ButtonExtState::Disabled);
            _buttonAction = BlockMaskButtonAction::Disabled;
            locked = true;
            break;
        case MaskType::UnlockWithChest:
            button.setCaptionLocalizableKey("str.btn.gainFromChest");
            button.setState(ButtonExtState::Disabled);
            _buttonAction = BlockMaskButtonAction::Disabled;
            locked = true;
            break;
        case MaskType::UnlockWithCoins:
            button.SetCaptionLocalizableKeyAndParams("str.btn.buy.money", data.MaskUnlockCoinsCost(id));
            button.setState(ButtonExtState::Normal);
            _buttonAction = BlockMaskButtonAction::BuyCoins;
            break;
        // Other types keep the caption, state and action that the button already had.
        default: break;
        }
    }
    _view.portrait->setLocked(locked);
    _view.portrait->AnimateMask(animated);
    _view.badge->SetActive(false);
}

// The holiday comes first if both kinds of unlock apply. While the time reads 0, the event is
// asked on every frame to update its status.
void BlockMaskController::EveryFrame() {
    if (_temporaryUnlockedHoliday) {
        EventHolidayController& holiday = EventHolidayController::Instance();
        ShowTimeLeft(holiday.eventTimeLeft());
        if (_timeRemainingSecs == 0)
            holiday.UpdateStatus();
    } else if (_temporaryUnlockedEvent) {
        EventNewMasksController& newMasks = EventNewMasksController::Instance();
        EventMaskController& trial = EventMaskController::Instance();
        // An active showcase supplies the time, and the trial does so otherwise. The same choice
        // decides which event is updated at zero.
        const bool showcase = newMasks.isActive();
        ShowTimeLeft(showcase ? newMasks.eventTimeLeft() : trial.eventTimeLeft());
        if (_timeRemainingSecs == 0)
            showcase ? newMasks.UpdateStatus() : trial.UpdateStatus();
    }
}

void BlockMaskController::ShowTimeLeft(int seconds) {
    // Stores the new value and compares the old one, so the text is rewritten only when the second
    // changes, though this runs every frame.
    if (std::exchange(_timeRemainingSecs, seconds) == seconds)
        return;
    ShowDuration(*_view.timeLeft, seconds);
}

void BlockMaskController::BtnPressed() {
    if (!_maskData)
        return;
    DataManager& data = DataManager::Instance();
    switch (_buttonAction) {
    case BlockMaskButtonAction::Select: data.setActiveMaskId(_maskData->id); return;
    case BlockMaskButtonAction::BuyCoins:
        // The cost is passed as a negative change: a mask for 500 coins asks for -500. Only if
        // that succeeds is the mask bought; otherwise the shop opens with the reason that coins
        // are short.
        if (data.ChangeCoinsCountBy(-data.MaskUnlockCoinsCost(_maskData->id), "purchase",
                                    "mask." + _maskData->name, true))
            return PurchaseMask(_maskData->id, "soft");
        GameStateController::Instance().ShowShop("not_enough_coins", 2);
        return;
    case BlockMaskButtonAction::Disabled: return;
    }
}

// The purchase is recorded first, because UpdateButtonState reads ownership back from DataManager.
// In the other order the card would still offer the mask for sale.
void BlockMaskController::PurchaseMask(int maskId, std::string_view purchaseType) {
    DataManager::Instance().PurchaseMask(maskId, purchaseType);
    _view.effect->ActivateEmitter();
    GameStateController::PlayBuySound();
    _view.badge->SetActive(false);
    UpdateButtonState();
}

void ShopMasksController::WhenCreated() {
    _view.blockOffer->Initialize(OfferName::UnlockMasks);
    // Prepared but hidden: the block is switched off even if its offer was found.
    _view.blockOffer->node().SetActive(false);
    const MasksSettings::List masks = MasksSettings::masksListForShop();
    // Stops at the shorter of the two lists. With 7 masks and 5 cards the last 2 masks are not
    // shown; with fewer masks than cards, the spare cards stay without data. The list holds
    // pointers, so it may go out of scope here while the masks live on.
    for (std::size_t index = 0; index < masks.size() && index < _view.cards.size(); ++index)
        _view.cards[index]->SetMaskData(*masks[index]);
}

void ShopMasksController::UpdateMasks() const {
    for (const Ref<BlockMaskController>& card : _view.cards)
        card->UpdateButtonState();
}

/// Opens on the card of the mask that is worn.
void ShopMasksController::UpdateContent() {
    DataManager& data = DataManager::Instance();
    // A negative index becomes a huge number in this cast, so the single bounds check below also
    // rejects a mask that is not in the shop.
    const auto index = static_cast<std::size_t>(MasksSettings::MaskIndexInShop(data.activeMaskId()));
    // Opening the page counts as having seen the highlighted masks, whether or not a card is found
    // to scroll to.
    data.masksToHighlight = false;
    if (index < _view.cards.size())
        _view.strip->ScrollTo(_view.cards[index]->node());
}

/// Only the cards in sight are drawn.
void ShopMasksController::EveryFrame() {
    const Rect view = _view.strip->node().worldRect();
    for (const Ref<BlockMaskController>& card : _view.cards) {
        const Rect box = card->node().worldRect();
        // Switches the card's first child and not the card, whose rectangle is still needed for
        // the layout and for this test. Touching edges count as in sight: with a view from 0 to
        // 200, a card that starts at 200 is drawn and one that starts at 201 is not. A card
        // without children is skipped.
        if (Node* content = card->node().children().empty() ? nullptr : card->node().children().front())
            content->SetActive(box.max().x >= view.min().x && box.min().x <= view.max().x);
    }
}

} // namespace quillrun
