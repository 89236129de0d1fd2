/*
 * Runs the popup that sells one bundle offer. PrepareToShow fills the view from the offer's
 * settings and its running step, or closes the popup when either is missing; Show and Hide then
 * each play a routine, kept in one member so that starting one stops the other. The routines end
 * in AfterShowAction and AfterHideAction. A matching purchase event closes the popup and leaves a
 * note in _closeAction, which decides what is reported and whether a booster pack may open next.
 * _entered tells the hiding whether there is anything on screen to take away.
 */
#include "app/UI/Shop/PopupOfferController.h"

#include "app/Data/DataManager.h"
#include "app/Offers/OffersController.h"
#include "app/Offers/OffersSettings.h"
#include "app/UI/Kit/Buttons/ButtonExtIap.h"
#include "app/UI/Kit/Countdown.h"
#include "app/UI/Kit/ScreenMaskController.h"
#include "app/UI/Shell/GameStateController.h"
#include "app/UI/Shop/OfferCellPerkController.h"
#include "app/UI/Shop/OfferProduct.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/Layouts.h"
#include "engine/UI/LinearLayout.h"
#include "helpers/DeviceInfo/CanvasLayoutController.h"
#include "helpers/FirebaseAnalytics/FirebaseVocabulary.h"
#include "helpers/Localization/TextLocalizable.h"
#include "helpers/Logs/Log.h"

#include <fmt/format.h>

namespace quillrun {
namespace {

constexpr float PatternAlpha = 0.35f;
constexpr float DimOpacity = 0.7f;
constexpr float FadeSeconds = 0.2f;
constexpr float StepSeconds = 0.1f;
constexpr float RestSeconds = 0.2f;
/// How far a row swings away from its own side before it settles there, or before it leaves by it.
constexpr float Overshoot = 12;
constexpr float IconOvershoot = 1.1f;
constexpr float HidePitch = 1.4f;

CanvasGroup& GroupOf(Node& node) {
    if (CanvasGroup* group = node.Get<CanvasGroup>())
        return *group;
    return node.Add<CanvasGroup>();
}

/// Null while the offer has no state.
const OfferState* StateOf(std::string_view offerName) {
    return OffersController::Instance().GetOfferState(offerName);
}

} // namespace

void PopupOfferController::WhenCreated() {
    _view.close->OnClick(*this, &PopupOfferController::BtnClosePressed);
}

void PopupOfferController::WhenEnabled() {
    // Only the boosters' bundle has an offer id; the others leave it empty and are recognised by
    // their product. One purchase may match both ways, and Purchased ignores it once the popup is
    // closed.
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
    // Counted only after a successful setup. A popup that closes right away has not raised the
    // counter, so WhenDestroyed must not lower it.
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
    // The suffix follows the name directly: name masks, suffix B and step 2 would give masksB_2.
    // The reports carry this id.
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

void PopupOfferController::Show() {
    if (OfferState* state = OffersController::Instance().GetOfferState(_offerName))
        state->MarkAsShown();
    _sequence.Stop();
    _sequence = Run(ShowContent());
}

/// Even rows come from the right, odd ones from the left.
void PopupOfferController::SlideElements(float overshoot, float x) {
    for (std::size_t index = 0; index < _elements.size(); ++index) {
        // On the way in overshoot is 12 and x is 0: the first row comes from the right, runs 12
        // past its place to the left and settles back. On the way out x is the width: the same row
        // first dips 12 to the left, then leaves to the right. Either way takes twice StepSeconds,
        // 0.2 seconds, which the routines wait for.
        const float side = index % 2 == 0 ? 1.0f : -1.0f;
        const float rest = _restX[index];
        Tweens::KillOf(_elements[index]->lifetime());
        Sequence(Ease::Linear)
            .Append(Animate(_elements[index]).AnchoredX(rest - side * overshoot, StepSeconds))
            .Append(Animate(_elements[index]).AnchoredX(rest + side * x, StepSeconds));
    }
}

// While rows slide, the layout of the time line is off, because a pass of it would put its parts
// back in place, and the ticking clock could cause one. Letting go marks it dirty so that it
// catches up.
void PopupOfferController::HoldTimeLine(bool held) const {
    _view.ends->Get<LinearLayout>()->setEnabled(!held);
    if (!held)
        Layouts::MarkDirty(*_view.ends);
}

void PopupOfferController::FadeCloseIcon(float alpha, float seconds) {
    CanvasGroup& icon = GroupOf(_view.close->node());
    Animate(icon).To(&CanvasGroup::alpha, &CanvasGroup::setAlpha, alpha, seconds).Linear();
}

Routine PopupOfferController::ShowContent() {
    _view.close->setState(ButtonExtState::Disabled);
    const Ref<Node> panel = _popupContent;
    panel->SetActive(false);
    if (_screenMask && _screenMask->node().activeSelf()) {
        _screenMask->FadeIn(DimOpacity);
        co_await Seconds(ScreenMaskController::FadeInSeconds);
    }

    // The rows leave their places only once the panel has been laid out, or its layout would put them back.
    panel->SetActive(true);
    Layouts::RebuildNow(node());
    // With a canvas 1920 wide and a panel of 1100, rows start 1920 off their places, so they are
    // outside the screen and not just outside the panel.
    _width = std::max(_canvasLayout ? _canvasLayout->canvasSize().x : panel->width(), panel->width());
    const std::array<Ref<Node>, 6> elements{_view.discountBackground->node(),
                                            _view.header->node(),
                                            _view.perk->parent(),
                                            _view.endsIn->node(),
                                            _view.time->node().parent(),
                                            _view.price->node().parent()};
    HoldTimeLine(true);
    _elements.assign(elements.begin(), elements.end());
    _restX.clear();
    for (std::size_t index = 0; index < _elements.size(); ++index) {
        _restX.push_back(_elements[index]->anchoredPosition().x);
        _elements[index]->setAnchoredX(_restX.back() + (index % 2 == 0 ? _width : -_width));
    }
    // The faint 0.35 from SetupScreenData is read back as the goal of the fade before it is set to
    // 0.
    const float patternAlpha = _view.pattern->alpha();
    _view.pattern->setAlpha(0);
    GroupOf(_view.close->node()).setAlpha(0);
    _view.mainIcon->node().setScale(0);
    // From here on the rows, their rest positions and the width are known, which HideContent
    // needs. Nothing waits between showing the panel and this line, so hiding cannot fall in
    // between.
    _entered = true;
    Animate(_view.pattern).Fade(patternAlpha, FadeSeconds).Linear();
    co_await Seconds(FadeSeconds);

    GameStateController::PlayPopupSound();
    SlideElements(Overshoot, 0);
    co_await Seconds(2 * StepSeconds);
    HoldTimeLine(false);
    Sequence(Ease::Linear)
        .Append(Animate(_view.mainIcon->node()).Scale(IconOvershoot, StepSeconds))
        .Append(Animate(_view.mainIcon->node()).Scale(1, StepSeconds));
    co_await Seconds(2 * StepSeconds + RestSeconds);

    FadeCloseIcon(1, FadeSeconds);
    co_await Seconds(FadeSeconds);
    // Without an interruption this comes 1 second after the dimming: 0.2 for the pattern, 0.2 for
    // the rows, 0.4 for the icon and its rest, 0.2 for the close button. Until then the button
    // stays disabled.
    _view.close->setState(ButtonExtState::Normal);
    ReleaseTouches();
    GameStateController::Instance().UpdateActiveButton();
    AfterShowAction();
}

void PopupOfferController::Hide() {
    HoldTouches();
    _sequence.Stop();
    _sequence = Run(HideContent());
}

Routine PopupOfferController::HideContent() {
    _view.close->setState(ButtonExtState::Disabled);
    if (_entered) {
        GameStateController::PlayPopupSound(HidePitch);
        FadeCloseIcon(0, FadeSeconds);
        Tweens::KillOf(_view.pattern->lifetime());
        Animate(_view.pattern).Fade(0, FadeSeconds).Linear();
        Tweens::KillOf(_view.mainIcon->node().lifetime());
        Sequence(Ease::Linear)
            .Append(Animate(_view.mainIcon->node()).Scale(IconOvershoot, StepSeconds))
            .Append(Animate(_view.mainIcon->node()).Scale(0, StepSeconds));
        HoldTimeLine(true);
        SlideElements(Overshoot, _width);
        // The pattern, the icon, the close button and the rows all take 0.2 seconds, so one wait
        // covers them.
        co_await Seconds(2 * StepSeconds);
        // Out of sight the rows are out of the layout's reach too.
        _popupContent->SetActive(false);
    }
    // A popup that never came in has nothing to take away but the dimming.
    if (_screenMask && _screenMask->node().activeSelf()) {
        _screenMask->FadeOut();
        co_await Seconds(ScreenMaskController::FadeOutSeconds);
    } else {
        // Still waits a frame, so that AfterHideAction does not run inside the call to Hide.
        co_await EndOfFrame();
    }
    ReleaseTouches();
    AfterHideAction();
}

void PopupOfferController::EveryStep() {
    if (_counted && !closed())
        ShowTime();
}

void PopupOfferController::ShowTime() {
    const OfferState* state = StateOf(_offerName);
    ShowDuration(*_view.time, state ? state->timeToFinish() : 0, Countdown::Format::Clock);
}

void PopupOfferController::Purchased() {
    if (closed())
        return;
    GameStateController::PlayBuySound();
    // Set before Close, since AfterHideAction reads it.
    _closeAction = CloseAction::Purchase;
    Close();
}

void PopupOfferController::AfterHideAction() {
    ReportOffer(_closeAction == CloseAction::Purchase ? "purchase" : "close");
    // Worked out before the base call, after which no member is touched, so the popup may be gone
    // by then. The pack opens last, when the hiding is finished.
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
    // Runs from both PrepareToHide and the real end; clearing the flag makes the counter drop only
    // once.
    if (std::exchange(_counted, false))
        --_popupCounter;
}

void PopupOfferController::ReportOffer(std::string_view action) const {
    // A popup opened without a reason is left out of the analytics.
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
