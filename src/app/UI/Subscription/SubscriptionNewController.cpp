/*
 * Runs the subscription screen: it shows a page, plays its entrance, sends purchases to
 * `DataManager` and closes again. `StartAtScreen` holds touches and calls `Activate`, whose
 * `ResetContent` on the chosen page runs a routine and calls back when done; the callback releases
 * the hold, or leads from the tutorial to the start page. Closing goes through `ClosePage` and
 * then `CloseScreen`, except that the in-game page hands over to the premium page first. Store
 * activity and new prices are passed to the active page only, so `_activeScreen` must change
 * together with the visible page.
 */
#include "app/UI/Subscription/SubscriptionNewController.h"

#include "app/Data/DataManager.h"
#include "app/UI/Kit/Buttons/ButtonExt.h"
#include "app/UI/Shell/GameStateController.h"
#include "app/UI/Subscription/SubscriptionAnimation.h"
#include "engine/Engine.h"
#include "engine/Input/Input.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Image.h"
#include "helpers/DeviceInfo/CanvasLayoutController.h"
#include "helpers/Feedbacks/SoundController.h"
#include "helpers/FirebaseAnalytics/FirebaseVocabulary.h"
#include "helpers/Localization/TextLocalizable.h"
#include "helpers/RemoteConfig/QvRemoteConfig.h"

namespace quillrun {
namespace {

/// Fades run in tenths, and the picture shrinks from three times its size in steps of three tenths.
constexpr float FadeStep = 0.1f;
constexpr float StartScale = 3;
constexpr float ScaleStep = 0.3f;
// Indexed by the selected period, so the order has to match the period buttons, the price labels
// and the product ids that follow `SubscriptionWeek`.
constexpr std::array<std::string_view, 3> PeriodSuffixes{" / week", " / month", " / year"};

CanvasGroup& GroupOf(Node& node) {
    if (CanvasGroup* group = node.Get<CanvasGroup>())
        return *group;
    return node.Add<CanvasGroup>();
}

/// The pages wait on the one hold of the screen that they belong to.
void SetTouches(const Component& page, bool enabled) {
    if (SubscriptionNewController* screen = page.node().GetInParents<SubscriptionNewController>())
        screen->HoldTouches(!enabled);
}

} // namespace

void SubscriptionPage::LockPage(bool lock) {
    if (_view.close)
        _view.close->setAvailable(!lock);
}

/// Without a price a label gives way to its spinner, which is the label's own dots.
void SubscriptionPage::UpdateIapsPrices() {
    const DataManager& data = DataManager::Instance();
    for (std::size_t index = 0; index < _view.prices.size() && index < _view.products.size(); ++index) {
        const std::optional<std::string> price = data.GetProductPrice(_view.products[index], -1);
        _view.prices[index]->setText(price && !price->empty() ? *price : "...");
    }
}

void SubscriptionPage::Report(std::string_view action) const {
    if (_subscriptionId.empty())
        return;
    DataManager::Instance().LogFirebaseEvent(FirebaseEvent::subscription,
                                             {{FirebaseParameters::subscription_id, _subscriptionId},
                                              {FirebaseParameters::placement, _placement},
                                              {FirebaseParameters::action, action}});
}

Routine SubscriptionPage::Fade(Ref<Node> target, float from, float to) {
    const Ref<CanvasGroup> group = GroupOf(*target);
    const float step = to > from ? FadeStep : -FadeStep;
    // Fading from 1 to 0 sets 1, 0.9, 0.8 and so on, with a wait after each. The rounding of
    // repeated tenths can miss the target, hence the clamp here and the exact value after the
    // loop.
    for (float alpha = from; step > 0 ? alpha < to : alpha > to; alpha += step) {
        group->setAlpha(std::clamp(alpha, 0.0f, 1.0f));
        co_await Seconds(_animationDelay);
    }
    group->setAlpha(to);
}

/// Fades them together, so that they arrive or leave as one.
Routine SubscriptionPage::Fade(std::vector<Ref<Node>> nodes, float from, float to) {
    const float step = to > from ? FadeStep : -FadeStep;
    // `nodes` is taken by value, so the list lives in the routine for as long as it waits, and
    // this capture by reference stays valid. Empty references are skipped.
    const auto setAlpha = [&nodes](float alpha) {
        for (const Ref<Node>& target : nodes)
            if (target)
                GroupOf(*target).setAlpha(alpha);
    };
    for (float alpha = from; step > 0 ? alpha < to : alpha > to; alpha += step) {
        setAlpha(std::clamp(alpha, 0.0f, 1.0f));
        co_await Seconds(_animationDelay);
    }
    setAlpha(to);
}

void SubscriptionPage::StartAnimation() const {
    if (_view.animation)
        _view.animation->Animate();
}

Routine SubscriptionPage::ImageEntrance() {
    const Ref<Node> image = _view.image;
    const Ref<CanvasGroup> group = GroupOf(*image);
    group->setAlpha(0);
    // The scale runs 3, 2.7, 2.4, 2.1, 1.8, 1.5, 1.2 in seven steps, by which time the alpha has
    // reached only 0.7. Both end values are therefore set after the loop.
    for (float scale = StartScale; scale > 1; scale -= ScaleStep) {
        image->setScale(scale);
        group->setAlpha(std::min(group->alpha() + FadeStep, 1.0f));
        co_await Seconds(_animationDelay);
    }
    image->setScale(1);
    group->setAlpha(1);
}

/// A tenth of the page's width a step.
Routine SubscriptionPage::Slide(float from, float to) {
    // A width of at least 1 keeps the step from being zero, which could leave the loop running for
    // ever. With a width of 1000 a slide from -1000 to 0 takes ten steps of 100.
    const float width = std::max(node().width(), 1.0f);
    const float step = (to > from ? 1 : -1) * width / 10;
    for (float x = from; step > 0 ? x < to : x > to; x += step) {
        node().setAnchoredX(x);
        co_await Seconds(_animationDelay);
    }
    node().setAnchoredX(to);
}

void SubscriptionTutorPage::WhenCreated() {
    // The button and the touches are both shut off at once, so a second tap can't start another
    // `NextPage` during the fades. `ShowPage` turns them on again at its end.
    _parts.next->OnClick(*this, [this] {
        _parts.next->setAvailable(false);
        SetTouches(*this, false);
        _entrance = Run(NextPage());
    });
}

// With three indicators a configured 5 gives 3 pages. A configured 0 hides the indicators, yet the
// first page is still shown and `NextPage` treats it as the last.
int SubscriptionTutorPage::pagesShown() const {
    return std::min(static_cast<int>(_parts.indicators.size()),
                    QvRemoteConfig::values().show_subscription_warmup_count);
}

void SubscriptionTutorPage::ResetContent(std::function<void()> onOpened, std::string_view placement) {
    // Kept until the last page has faded out: here the callback means the tutorial is over, not
    // that its first page is open.
    _onOpened = std::move(onOpened);
    _placement = placement;
    _index = 0;
    // Settled before `ShowPage` runs, as that fades in just the active indicators.
    for (std::size_t i = 0; i < _parts.indicators.size(); ++i)
        _parts.indicators[i]->SetActive(static_cast<int>(i) < pagesShown());
    _entrance = Run(ShowPage());
}

std::vector<Ref<Node>> SubscriptionTutorPage::content() const {
    return {_view.image, _parts.header->node(), _parts.description->node(), _parts.next->node()};
}

Routine SubscriptionTutorPage::ShowPage() {
    // A page with no picture of its own keeps the previous one. Otherwise `Reset` holds the new
    // picture on its first frame until `StartAnimation` below.
    if (const auto picture = static_cast<std::size_t>(_index); picture < _parts.pictures.size())
        _view.animation->Reset(Sprite::Frames(_parts.pictures[picture]));
    _parts.header->setLocalizableKey(fmt::format("str.sub.tutor.header.{}", _index));
    _parts.description->setLocalizableKey(fmt::format("str.sub.tutor.text.{}", _index));
    _parts.next->setAvailable(false);
    // Hidden before the first wait, so nothing shows ahead of its own fade.
    for (const Ref<Node>& part : content())
        GroupOf(*part).setAlpha(0);
    std::vector<Ref<Node>> shown;
    for (std::size_t i = 0; i < _parts.indicators.size(); ++i) {
        _parts.indicators[i]->Get<Image>()->setSprite(
            Sprite::Named(static_cast<int>(i) == _index ? _parts.current : _parts.other));
        if (_parts.indicators[i]->activeSelf())
            shown.push_back(_parts.indicators[i]);
    }
    // The indicators fade in once, stay through the later pages and leave with the last one.
    if (_index == 0) {
        if (_parts.sound)
            SoundController::Instance().PlayAudioClip(_parts.sound);
        co_await Fade(shown, 0, 1);
    }
    co_await ImageEntrance();
    StartAnimation();
    std::vector<Ref<Node>> texts;
    texts.emplace_back(_parts.header->node());
    texts.emplace_back(_parts.description->node());
    co_await Fade(std::move(texts), 0, 1);
    co_await Fade(_parts.next->node(), 0, 1);
    _parts.next->setAvailable(true);
    SetTouches(*this, true);
}

Routine SubscriptionTutorPage::NextPage() {
    std::vector<Ref<Node>> leaving = content();
    const bool last = _index + 1 >= pagesShown();
    if (last)
        leaving.insert(leaving.end(), _parts.indicators.begin(), _parts.indicators.end());
    co_await Fade(leaving, 1, 0);
    if (!last) {
        ++_index;
        co_await ShowPage();
        co_return;
    }
    ++_index;
    // Comes last, because on this screen it leads to `MoveToStartPage`, which switches this page's
    // node off.
    if (_onOpened)
        _onOpened();
}

void SubscriptionTutorPage::ClosePage(std::function<void()> onClosed, std::string_view) {
    if (onClosed)
        onClosed();
}

void SubscriptionStartPage::ResetContent(std::function<void()> onOpened, std::string_view placement) {
    _placement = placement;
    UpdateIapsPrices();
    Report(FirebaseValues::show);
    // The page and the callback are passed as arguments, not captured: a coroutine keeps its
    // parameters, while the captures would die with the temporary lambda at the end of this
    // statement.
    _entrance = Run([](SubscriptionStartPage& page, std::function<void()> opened) -> Routine {
        page._view.cover->SetActive(true);
        co_await page.Fade(*page._view.cover, 1, 0);
        page._view.cover->SetActive(false);
        co_await page.ImageEntrance();
        page.StartAnimation();
        if (opened)
            opened();
        SetTouches(page, true);
    }(*this, std::move(onOpened)));
}

void SubscriptionStartPage::ClosePage(std::function<void()> onClosed, std::string_view reason) {
    Report(reason);
    _entrance = Run([](SubscriptionStartPage& page, std::function<void()> closed) -> Routine {
        page._view.cover->SetActive(true);
        co_await page.Fade(*page._view.cover, 0, 1);
        // The callback may destroy the screen, so nothing follows it.
        if (closed)
            closed();
    }(*this, std::move(onClosed)));
}

void SubscriptionInGamePage::WhenCreated() {
    for (std::size_t index = 0; index < _parts.periods.size(); ++index)
        _parts.periods[index]->OnClick(
            *this, [this, index] { BtnSubscriptionPeriodPressed(static_cast<int>(index)); });
}

void SubscriptionInGamePage::ResetContent(std::function<void()> onOpened, std::string_view placement) {
    _placement = placement;
    // Selecting the first period also refreshes the prices and the proceed label, so neither is
    // asked for here.
    BtnSubscriptionPeriodPressed(0);
    Report(FirebaseValues::show);
    _entrance = Run([](SubscriptionInGamePage& page, std::function<void()> opened) -> Routine {
        const float width = page.node().width();
        co_await page.Slide(-width, 0);
        co_await page.ImageEntrance();
        page.StartAnimation();
        if (page._view.cover)
            page._view.cover->SetActive(false);
        if (opened)
            opened();
        SetTouches(page, true);
    }(*this, std::move(onOpened)));
}

/// This page hands over to the premium page rather than closing the screen.
void SubscriptionInGamePage::ClosePage(std::function<void()> onClosed, std::string_view reason) {
    Report(reason);
    if (onClosed)
        onClosed();
}

// The price labels share the index of their buttons. Prices are refreshed after `_selectedIndex`
// is set, because the proceed label is built from it.
void SubscriptionInGamePage::BtnSubscriptionPeriodPressed(int index) {
    _selectedIndex = index;
    for (std::size_t i = 0; i < _parts.periods.size(); ++i) {
        const bool chosen = static_cast<int>(i) == index;
        _parts.periods[i]->setState(chosen ? ButtonExtState::Selected : ButtonExtState::Normal);
        if (i < _view.prices.size())
            _view.prices[i]->setColor(chosen ? _parts.selectedPrice : _parts.price);
    }
    UpdateIapsPrices();
}

void SubscriptionInGamePage::UpdateIapsPrices() {
    // The labels have to be filled first, as the proceed text is copied from the chosen one:
    // "4.99" at index 1 becomes "4.99 / month", and a missing price at index 0 becomes "... /
    // week".
    SubscriptionPage::UpdateIapsPrices();
    if (_selectedIndex < 0 || _selectedIndex >= static_cast<int>(_view.prices.size()))
        return;
    const auto index = static_cast<std::size_t>(_selectedIndex);
    _parts.proceedPrice->setText(_view.prices[index]->text() + std::string(PeriodSuffixes[index]));
}

void SubscriptionNoPage::ResetContent(std::function<void()> onOpened, std::string_view placement) {
    _placement = placement;
    UpdateIapsPrices();
    Report(FirebaseValues::show);
    _entrance = Run([](SubscriptionNoPage& page, std::function<void()> opened) -> Routine {
        // It comes in from one side, and `ClosePage` sends it on out to the opposite one.
        co_await page.Slide(-page.node().width(), 0);
        if (opened)
            opened();
        SetTouches(page, true);
    }(*this, std::move(onOpened)));
}

void SubscriptionNoPage::ClosePage(std::function<void()> onClosed, std::string_view reason) {
    Report(reason);
    _entrance = Run([](SubscriptionNoPage& page, std::function<void()> closed) -> Routine {
        co_await page.Slide(0, page.node().width());
        if (closed)
            closed();
    }(*this, std::move(onClosed)));
}

void SubscriptionNewController::WhenCreated() {
    for (const auto& page :
         {Ref<SubscriptionPage>(_view.startSubscription), Ref<SubscriptionPage>(_view.inGameSubscription),
          Ref<SubscriptionPage>(_view.noSubscription)})
        if (const Ref<ButtonExt> close = page->closeButton())
            close->OnClick(*this, &SubscriptionNewController::BtnClosePressed);
    // The placement is read at the press, so it is the one `StartAtScreen` stored after this
    // wiring.
    _view.buy->OnClick(*this,
                       [this] { Purchase(ProductId::SubscriptionWeek, _subscriptionPurchasePlacement); });
    _view.premium->OnClick(*this, [this] { Purchase(ProductId::Premium, {}); });
    _view.inGameSubscription->node()
        .Find("Continue")
        ->Get<ButtonExt>()
        ->OnClick(*this, &SubscriptionNewController::BtnContinuePressed);
    for (const Ref<Node>& restore : _view.btnRestorePurchases)
        if (ButtonExt* button = restore->Get<ButtonExt>())
            button->OnClick(*this, [] { DataManager::Instance().RestorePurchases(); });
}

ISubscriptionPage& SubscriptionNewController::page(SubscriptionScreen screen) const {
    switch (screen) {
    case SubscriptionScreen::Onboarding: return *_view.tutorial;
    case SubscriptionScreen::StartSubscription: return *_view.startSubscription;
    case SubscriptionScreen::InGameSubscription: return *_view.inGameSubscription;
    case SubscriptionScreen::NoSubscription: return *_view.noSubscription;
    }
    return *_view.startSubscription;
}

void SubscriptionNewController::StartAtScreen(SubscriptionScreen startAtScreen,
                                              std::string_view subscriptionPurchasePlacement,
                                              std::string_view placement) {
    _startAtScreen = startAtScreen;
    _subscriptionPurchasePlacement = subscriptionPurchasePlacement;
    _placement = placement;
    _isShowing = true;
    OnSubscriptionOpened.Raise();
    // Held before the page is activated, so that no touch lands during the entrance, whose end
    // releases it.
    HoldTouches(true);
    // No store of this edition restores purchases.
    for (const Ref<Node>& restore : _view.btnRestorePurchases)
        restore->SetActive(false);
    if (const CanvasLayoutController* layout = node().GetInChildren<CanvasLayoutController>())
        _contentSize = layout->canvasSize();
    _view.loadingScreen->SetActive(false);
    Activate(startAtScreen, startAtScreen == SubscriptionScreen::Onboarding
                                ? std::function<void()>([this] { MoveToStartPage(); })
                                : std::function<void()>([this] { HoldTouches(false); }));
}

void SubscriptionNewController::Activate(SubscriptionScreen screen, std::function<void()> onOpened) {
    _view.tutorial->node().SetActive(screen == SubscriptionScreen::Onboarding);
    _view.startSubscription->node().SetActive(screen == SubscriptionScreen::StartSubscription);
    _view.inGameSubscription->node().SetActive(screen == SubscriptionScreen::InGameSubscription);
    _view.noSubscription->node().SetActive(screen == SubscriptionScreen::NoSubscription);
    // Set before `ResetContent`, so price and store updates reach the new page from its first
    // moment.
    _activeScreen = screen;
    page(screen).ResetContent(std::move(onOpened), _placement);
}

void SubscriptionNewController::MoveToStartPage() {
    HoldTouches(true);
    Activate(SubscriptionScreen::StartSubscription, [this] { HoldTouches(false); });
}

// The hold lives in a single member, so the page's routine and the screen's callbacks can each
// release it, whichever of them set it.
void SubscriptionNewController::HoldTouches(bool hold) {
    if (hold)
        _touches = GameStateController::Instance().LockTouches();
    else
        _touches.Release();
}

void SubscriptionNewController::EveryFrame() {
    // The back key counts only while touches are enabled, so it can't cut into an entrance or a
    // handover.
    if (!_isShowing || _closing || !GameStateController::Instance().touchesEnabled())
        return;
    if (Engine::Local<Input>().backPressed() && _activeScreen != SubscriptionScreen::Onboarding)
        BtnClosePressed();
}

void SubscriptionNewController::BtnClosePressed() {
    if (_closing)
        return;
    HoldTouches(true);
    // `_closing` stays unset on this path: the first close swaps the in-game page for the premium
    // page, and a second one closes the screen from there.
    if (_activeScreen == SubscriptionScreen::InGameSubscription) {
        // The three periods give way to the premium purchase, which slides in over them.
        return _view.inGameSubscription->ClosePage(
            [this] {
                _view.noSubscription->node().SetActive(true);
                _activeScreen = SubscriptionScreen::NoSubscription;
                _view.noSubscription->ResetContent(
                    [this] {
                        // The old page stays active until the new one has slid over it.
                        _view.inGameSubscription->node().SetActive(false);
                        HoldTouches(false);
                    },
                    _placement);
            },
            FirebaseValues::close);
    }
    // Set before the page's exit starts, so more presses during it are ignored.
    _closing = true;
    page(_activeScreen).ClosePage([this] { CloseScreen(); }, FirebaseValues::close);
}

void SubscriptionNewController::CloseScreen() {
    // Cleared before the node is destroyed, so `WhenDestroyed` doesn't raise the closed event
    // again.
    _isShowing = false;
    OnSubscriptionClosed.Raise();
    HoldTouches(false);
    node().Destroy();
}

// A screen destroyed without having been closed still raises the closed event, so listeners get
// the counterpart to the opened one.
void SubscriptionNewController::WhenDestroyed() {
    if (_isShowing && !_closing) {
        _isShowing = false;
        OnSubscriptionClosed.Raise();
    }
}

void SubscriptionNewController::StoreActivityChanged(bool active) {
    _view.loadingScreen->SetActive(active);
    page(_activeScreen).LockPage(active);
}

// Other pages need no update here, since those that sell read the prices in `ResetContent`.
void SubscriptionNewController::ProductPriceChanged() {
    page(_activeScreen).UpdateIapsPrices();
}

void SubscriptionNewController::BtnContinuePressed() {
    const int index = _view.inGameSubscription->selectedIndex();
    if (index < 0 || index > 2)
        return;
    // Index 1 gives the id right after `SubscriptionWeek`, so the three subscription ids must be
    // consecutive in `ProductId` and in the order of the buttons.
    Purchase(static_cast<ProductId>(static_cast<int>(ProductId::SubscriptionWeek) + index),
             _subscriptionPurchasePlacement);
}

void SubscriptionNewController::Purchase(ProductId product, std::string_view placement) const {
    DataManager::Instance().PurchaseProduct({.productId = product, .placement = std::string(placement)});
}

} // namespace quillrun
