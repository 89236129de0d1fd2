/*
 * Runs the popup of a timed offer. PrepareToShow copies the current offer from DataManager into
 * the view, and UpdateTime keeps the countdown going from then on. A purchase event leads through
 * OnPurchased to CloseAfterChests, which lets the player open waiting chests before the popup
 * closes. _closeAction remembers that a purchase was seen: it holds off a second event and decides
 * what is reported when the popup is destroyed.
 */
#include "app/UI/Rewards/SpecialOfferController.h"

#include "app/Data/DataManager.h"
#include "app/UI/Kit/Buttons/ButtonExtIap.h"
#include "app/UI/Kit/Countdown.h"
#include "app/UI/Shell/GameStateController.h"
#include "helpers/FirebaseAnalytics/FirebaseVocabulary.h"
#include "helpers/Localization/LocalizationManager.h"
#include "helpers/Localization/TextLocalizable.h"

#include <cmath>

namespace quillrun {
namespace {

/// The offers that the store knows by name.
constexpr std::string_view OfferIds[] = {"zemra.ism.ocp0", "zemra.ism.ocp1", "zemra.ism.ocp2"};
/// Stands for the discount of whichever sale is on.
constexpr int CurrentDiscount = -1;

} // namespace

// The index wraps round after three offers, so index 4 gives "special_offer_1".
std::string SpecialOfferController::popupId() const {
    return "special_offer_" + std::to_string(DataManager::Instance().localOfferIndex() % 3);
}

void SpecialOfferController::WhenCreated() {
    _view.close->OnClick(*this, &SpecialOfferController::BtnClosePressed);
}

void SpecialOfferController::WhenEnabled() {
    Listen(DataManager::OnLocalOfferDisabled, [this] { Close(); });
    Listen(DataManager::OnProductPurchased, [this](ProductId id) {
        if (id == ProductId::SpecialOffer)
            OnPurchased();
    });
    // Ids outside OfferIds are ignored, so buying some other offer leaves this popup open.
    Listen(DataManager::OnOfferPurchased, [this](const std::string& offerId) {
        if (std::ranges::find(OfferIds, offerId) != std::end(OfferIds))
            OnPurchased();
    });
}

void SpecialOfferController::PrepareToShow() {
    const DataManager& data = DataManager::Instance();
    _prodId = data.localOfferProductId();
    _offerId = data.localOfferId();
    _view.price->Initialize(_prodId, CurrentDiscount, _offerId);
    _view.coinsValue->SetParams(data.localOfferCoins());
    const int spins = data.localOfferSpins();
    _view.spinsValue->setText(std::to_string(spins));
    _view.spinsCaption->setLocalizableKey(
        LocalizationManager::Instance().GetKeyWithPrefixForNumber("str.chest", spins));
    // Comes before ReportOffer, which sends _timeToEndInt; that field holds -1 until the first
    // update.
    UpdateTime();
    DefaultPopupController::PrepareToShow();
    ReportOffer(FirebaseValues::show);
}

void SpecialOfferController::EveryFrame() {
    // The label stands still while touches are off. Nothing is lost, as each update reads the time
    // left afresh instead of counting frames.
    if (GameStateController::Instance().touchesEnabled())
        UpdateTime();
}

void SpecialOfferController::WhenFocusChanges(bool focused) {
    if (focused)
        UpdateTime();
}

void SpecialOfferController::UpdateTime() {
    DataManager& data = DataManager::Instance();
    _timeToEnd = data.OfferTimeRest();
    // Rounds up, so 0.2 seconds left still shows 1, and 0 appears only when the time is out. A
    // negative rest counts as 0.
    const int whole = static_cast<int>(std::ceil(std::max(_timeToEnd, 0.f)));
    // Stores the new second and compares the old one, so the label is rewritten only when the
    // number changes. The initial -1 differs from every clamped value, so the first call always
    // writes.
    if (std::exchange(_timeToEndInt, whole) != whole) {
        ShowDuration(*_view.endsIn, whole);
    }
    // The offer moves on, and this popup stays until the player closes it.
    if (_timeToEnd <= 0)
        data.UpdateLocalOfferState();
}

void SpecialOfferController::OnPurchased() {
    if (closed() || _closeAction == CloseAction::Purchase)
        return;
    GameStateController::PlayBuySound();
    // Set before the routine starts, so that a second purchase event returns early above and
    // cannot open the chests twice.
    _closeAction = CloseAction::Purchase;
    Run(CloseAfterChests());
}

Routine SpecialOfferController::CloseAfterChests() {
    const DataManager& data = DataManager::Instance();
    if (data.hasChestsToOpen()) {
        const Ref<Node> chests =
            GameStateController::Instance().OpenChest("offer_purchased", "offer_screen", data.chestsCount());
        // The offer stays open beneath until the chest popup is gone. Without chests the routine
        // goes straight to Close.
        co_await WhileExists(chests);
    }
    Close();
}

void SpecialOfferController::WhenDestroyed() {
    // Reporting here covers every way of closing. Whatever ends without a purchase counts as
    // "close".
    ReportOffer(_closeAction == CloseAction::Purchase ? "purchase" : "close");
}

void SpecialOfferController::ReportOffer(std::string_view action) const {
    // A popup opened without a placement or a reason is not reported at all, neither on showing
    // nor on closing.
    if (_placement.empty() || _openReason.empty())
        return;
    DataManager& data = DataManager::Instance();
    data.LogFirebaseEvent(FirebaseEvent::offer_action, {{FirebaseParameters::offer_id, popupId()},
                                                        {FirebaseParameters::action, action},
                                                        {FirebaseParameters::placement, _placement},
                                                        {FirebaseParameters::reason, _openReason},
                                                        {FirebaseParameters::time, _timeToEndInt}});
}

} // namespace quillrun
