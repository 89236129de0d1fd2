#include "app/UI/Shop/PopupOfferController.h"

#include "app/Data/DataManager.h"
#include "app/Offers/OffersController.h"
#include "app/Offers/OffersSettings.h"
#include "app/UI/Kit/Buttons/ButtonExtIap.h"
#include "app/UI/Shell/GameStateController.h"
#include "app/UI/Shop/OfferCellPerkController.h"
#include "app/UI/Shop/OfferProduct.h"
#include "engine/UI/Image.h"
#include "helpers/FirebaseAnalytics/FirebaseVocabulary.h"
#include "helpers/Localization/TextLocalizable.h"
#include "helpers/Logs/Log.h"
#include "helpers/TimeManager/QvTimeManager.h"

#include <fmt/format.h>

namespace quillrun {
namespace {

constexpr float PatternAlpha = 0.35f;

/// Null while the offer has no state.
const OfferState* StateOf(std::string_view offerName) {
    return OffersController::Instance().GetOfferState(offerName);
}

} // namespace

void PopupOfferController::WhenCreated() {
    _view.close->OnClick(*this, &PopupOfferController::BtnClosePressed);
}

void PopupOfferController::WhenEnabled() {
    Listen(DataManager::OnOfferPurchased, [this](const std::string& offerId) {
        if (!offerId.empty() && offerId == _offerId)
            Purchased();
    });
    Listen(DataManager::OnProductPurchased, [this](ProductId productId) {
        if (productId != ProductId::Undefined && productId == _productId)
            Purchased();
    });
}

void PopupOfferController::PrepareToShow() {
    DefaultPopupController::PrepareToShow();
    if (!SetupScreenData()) {
        Log::Warning(fmt::format("[PopupOfferController] {} has no running step to show", _offerName));
        return Close();
    }
    _counted = true;
    ++_popupCounter;
    ShowTime();
    ReportOffer("show");
}

bool PopupOfferController::SetupScreenData() {
    _offerData = OffersSettings::OfferDataWithName(_offerName);
    const OfferState* state = StateOf(_offerName);
    if (!_offerData || !state)
        return false;
    const OfferStep& step = state->activeStepData();
    _popupId = fmt::format("{}{}_{}", _offerName, step.suffix, state->stepIndex);

    _view.header->SetLocalizableKeyAndParams(step.headerKey, "\n");
    for (const Ref<Image>& tinted : {_view.pattern, _view.discountBackground, _view.mainIcon})
        tinted->setColor(step.mainColor);
    // The tiles stay faint behind the picture.
    _view.pattern->setAlpha(PatternAlpha);
    _view.discount->SetParams(state->discountValue());
    _view.pattern->setSprite(_offerData->bgPattern);
    _view.mainIcon->setSprite(_offerData->mainIcon);
    _view.mainIcon->SetNativeSize();

    std::vector<OfferPerk> perks = _offerData->perks;
    perks.insert(perks.end(), step.perks.begin(), step.perks.end());
    for (const OfferPerk& perk : perks) {
        if (perk.type == OfferPerkType::CloudSync || perk.type == OfferPerkType::Skipits)
            continue;
        AddOfferPerk(*_view.perk->parent())->Show(perk);
    }
    _view.perk->SetActive(false);

    const OfferProduct product = OfferProduct::For(_offerName, state->productIndex());
    _productId = product.productId;
    _offerId = product.offerId;
    _view.price->Initialize(product.productId, product.discountLevel, product.offerId);
    return true;
}

/// The popup counts as shown once it is in view.
void PopupOfferController::AfterShowAction() {
    DefaultPopupController::AfterShowAction();
    if (OfferState* state = OffersController::Instance().GetOfferState(_offerName))
        state->MarkAsShown();
}

void PopupOfferController::EveryStep() {
    if (_counted && !closed())
        ShowTime();
}

void PopupOfferController::ShowTime() {
    const OfferState* state = StateOf(_offerName);
    const TimeText time =
        QvTimeManager::SeparateTimeToShortLocalizedString(state ? std::max(state->timeToFinish(), 0) : 0);
    _view.time->SetLocalizableKeyAndParams(time.key, time.parameters);
}

void PopupOfferController::Purchased() {
    if (closed())
        return;
    GameStateController::PlayBuySound();
    _closeAction = CloseAction::Purchase;
    Close();
}

void PopupOfferController::AfterHideAction() {
    ReportOffer(_closeAction == CloseAction::Purchase ? "purchase" : "close");
    const bool packs = _closeAction == CloseAction::Purchase && _offerName == OfferName::BoostersPacks &&
                       DataManager::Instance().hasBoosterPackToOpen();
    DefaultPopupController::AfterHideAction();
    if (packs)
        GameStateController::Instance().OpenBoosterPack("bundle_purchased");
}

/// It stops counting as shown as soon as it begins to leave.
void PopupOfferController::PrepareToHide() {
    DefaultPopupController::PrepareToHide();
    WhenDestroyed();
}

void PopupOfferController::WhenDestroyed() {
    if (std::exchange(_counted, false))
        --_popupCounter;
}

void PopupOfferController::ReportOffer(std::string_view action) const {
    if (_openReason.empty())
        return;
    const OfferState* state = StateOf(_offerName);
    DataManager::Instance().LogFirebaseEvent(
        FirebaseEvent::offer_action,
        {{FirebaseParameters::offer_id, _popupId},
         {FirebaseParameters::action, action},
         {FirebaseParameters::placement, _placement},
         {FirebaseParameters::reason, _openReason},
         {FirebaseParameters::time, state ? std::max(state->timeToFinish(), 0) : 0}});
}

} // namespace quillrun
