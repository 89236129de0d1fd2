#pragma once

#include "app/UI/Kit/Widget.h"
#include "app/UI/Shell/TouchLock.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Core/Signal.h"
#include "helpers/StoreManager/ProductId.h"

#include <array>
#include <functional>

namespace quillrun {

class ButtonExt;
class SubscriptionAnimation;
class TextLocalizable;

/// The four pages of the subscription screen, in the order of its slots.
enum class SubscriptionScreen : unsigned char {
    Onboarding,
    StartSubscription,
    InGameSubscription,
    NoSubscription
};

/// Where a purchase began, for the store's reports.
struct SubscriptionPurchasePlacement {
    static constexpr auto Default = "no_placement_specified";
    static constexpr auto ApplicationStart = "application_first_launch";
    static constexpr auto ApplicationShop = "application_shop";
    static constexpr auto ApplicationEnteredBackground = "application_entered_background";
    static constexpr auto ApplicationSettings = "application_settings";
    static constexpr auto ApplicationMainMenu = "application_main_menu";
    static constexpr auto ConditionalPurposeAfterLevel = "conditional_purpose_after_level";
    static constexpr auto ConditionalPurposeDaily = "conditional_purpose_daily";
};

/// One page of the subscription screen. It comes in with an entrance of its own, during which touches are
/// off, and calls `onOpened` at its end.
class ISubscriptionPage {
public:
    virtual ~ISubscriptionPage() = default;
    virtual void ResetContent(std::function<void()> onOpened, std::string_view placement) = 0;
    virtual void ClosePage(std::function<void()> onClosed, std::string_view reason) = 0;
    virtual void LockPage(bool lock) = 0;
    virtual void UpdateIapsPrices() = 0;
};

/// What the pages share: their step time, their price labels, and the report of their showing and closing.
class SubscriptionPage : public Component, public ISubscriptionPage {
public:
    struct View {
        /// What fades and shrinks in.
        Ref<Node> image;
        /// The image's flip-book, which starts once the image has come in.
        Ref<SubscriptionAnimation> animation;
        Ref<Node> cover;
        Ref<ButtonExt> close;
        /// The page's price labels, in the order of their products.
        std::vector<Ref<TextLocalizable>> prices;
        std::vector<ProductId> products;
    };

    SubscriptionPage(View view, float animationDelay, std::string subscriptionId)
        : _view(std::move(view)), _animationDelay(animationDelay),
          _subscriptionId(std::move(subscriptionId)) {}

    void LockPage(bool lock) override;
    void UpdateIapsPrices() override;
    Ref<ButtonExt> closeButton() const { return _view.close; }
    float animationDelay() const { return _animationDelay; }

protected:
    void Report(std::string_view action) const;
    /// The picture fades in while it shrinks from three times its size.
    Routine ImageEntrance();
    void StartAnimation() const;
    Routine Fade(Ref<Node> node, float from, float to);
    Routine Fade(std::vector<Ref<Node>> nodes, float from, float to);
    Routine Slide(float from, float to);

    View _view;
    float _animationDelay;
    std::string _subscriptionId;
    std::string _placement;
    Job _entrance;
};

/// The pages that come before the offer, one picture and one text each, with a Next button.
class SubscriptionTutorPage final : public SubscriptionPage {
public:
    struct Parts {
        Ref<TextLocalizable> header;
        Ref<TextLocalizable> description;
        Ref<ButtonExt> next;
        std::vector<Ref<Node>> indicators;
        /// The indicator of the page shown, and of the others.
        std::string current;
        std::string other;
        /// One flip-book for each page.
        std::vector<std::string> pictures;
        /// Played as the first page comes in.
        AudioClip sound;
    };

    SubscriptionTutorPage(View view, Parts parts)
        : SubscriptionPage(std::move(view), 0.033f, {}), _parts(parts) {}

    void ResetContent(std::function<void()> onOpened, std::string_view placement) override;
    void ClosePage(std::function<void()> onClosed, std::string_view) override;
    int pageIndex() const { return _index; }

private:
    void WhenCreated() override;
    int pagesShown() const;
    /// What fades in on every page, and out before the next.
    std::vector<Ref<Node>> content() const;
    Routine ShowPage();
    Routine NextPage();

    Parts _parts;
    std::function<void()> _onOpened;
    int _index = 0;
};

/// One button, for the weekly subscription.
class SubscriptionStartPage final : public SubscriptionPage {
public:
    explicit SubscriptionStartPage(View view) : SubscriptionPage(std::move(view), 0.033f, "one_button") {}

    void ResetContent(std::function<void()> onOpened, std::string_view placement) override;
    void ClosePage(std::function<void()> onClosed, std::string_view reason) override;
};

/// Three periods to choose from, and Continue.
class SubscriptionInGamePage final : public SubscriptionPage {
public:
    struct Parts {
        std::array<Ref<ButtonExt>, 3> periods;
        Ref<ButtonExt> proceed;
        Ref<TextLocalizable> proceedPrice;
        /// A period's price, and the chosen period's, which stands on a filled button.
        Color price;
        Color selectedPrice;
    };

    SubscriptionInGamePage(View view, Parts parts)
        : SubscriptionPage(std::move(view), 0.01f, "three_buttons"), _parts(parts) {}

    void ResetContent(std::function<void()> onOpened, std::string_view placement) override;
    void ClosePage(std::function<void()> onClosed, std::string_view reason) override;
    void UpdateIapsPrices() override;
    void BtnSubscriptionPeriodPressed(int index);
    int selectedIndex() const { return _selectedIndex; }

private:
    void WhenCreated() override;

    Parts _parts;
    int _selectedIndex = 0;
};

/// The premium purchase, once and for all.
class SubscriptionNoPage final : public SubscriptionPage {
public:
    explicit SubscriptionNoPage(View view) : SubscriptionPage(std::move(view), 0.01f, "no_subscription") {}

    void ResetContent(std::function<void()> onOpened, std::string_view placement) override;
    void ClosePage(std::function<void()> onClosed, std::string_view reason) override;
};

/// The full-screen offer of a subscription or of the premium purchase, in one of four pages. Its openers
/// stay closed in this edition, and no price ever arrives.
class SubscriptionNewController final : public Component {
public:
    struct View {
        std::vector<Ref<Node>> btnRestorePurchases;
        Ref<SubscriptionTutorPage> tutorial;
        Ref<SubscriptionStartPage> startSubscription;
        Ref<SubscriptionInGamePage> inGameSubscription;
        Ref<SubscriptionNoPage> noSubscription;
        Ref<Node> loadingScreen;
        Ref<ButtonExt> buy;
        Ref<ButtonExt> premium;
    };

    explicit SubscriptionNewController(View view) : _view(std::move(view)) {}

    static inline const ClassSignal<> OnSubscriptionOpened;
    static inline const ClassSignal<> OnSubscriptionClosed;
    static bool isShowing() { return _isShowing; }
    static Vec2 contentSize() { return _contentSize; }

    void StartAtScreen(SubscriptionScreen startAtScreen, std::string_view subscriptionPurchasePlacement,
                       std::string_view placement);
    void StoreActivityChanged(bool active);
    void ProductPriceChanged();
    /// Orders the period chosen on the three-button page; nothing for a choice outside the three.
    void BtnContinuePressed();
    SubscriptionScreen activePage() const { return _activeScreen; }
    /// The screen and its pages share one hold on the touches while a page moves; it goes with the screen.
    void HoldTouches(bool hold);

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void EveryFrame() override;

    ISubscriptionPage& page(SubscriptionScreen screen) const;
    void Activate(SubscriptionScreen screen, std::function<void()> onOpened);
    void MoveToStartPage();
    void BtnClosePressed();
    void CloseScreen();
    void Purchase(ProductId product, std::string_view placement) const;

    View _view;
    SubscriptionScreen _startAtScreen = SubscriptionScreen::StartSubscription;
    SubscriptionScreen _activeScreen = SubscriptionScreen::StartSubscription;
    std::string _placement;
    std::string _subscriptionPurchasePlacement = SubscriptionPurchasePlacement::Default;
    bool _closing = false;
    TouchLock _touches;
    static inline bool _isShowing = false;
    static inline Vec2 _contentSize;
};

SubscriptionNewController& SubscriptionNewTemplate(Node& root);

} // namespace quillrun
