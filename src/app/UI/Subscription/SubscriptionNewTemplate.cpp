/*
 * Builds the node tree of the subscription screen and hands its parts to the components that run
 * it. Each of the four blocks makes one page the same way: a frame with a centred column, the
 * widgets in order, a View filled along the way (with Parts where the page needs more), and last
 * the page component. The controller's own View gathers pages and purchase buttons across the
 * blocks, so the controller is added after all of them. The price labels are made without a text
 * here.
 */
#include "app/UI/Kit/Kit.h"
#include "app/UI/Subscription/SubscriptionAnimation.h"
#include "app/UI/Subscription/SubscriptionButton.h"
#include "app/UI/Subscription/SubscriptionNewController.h"

namespace quillrun {
namespace {

/// What the store asks a subscription screen to say, in the language of the stores' own terms.
constexpr std::string_view Disclosure =
    "Payment is charged to your store account when you confirm the purchase. The subscription renews by "
    "itself "
    "unless auto-renewal is turned off at least 24 hours before the end of the period, and the renewal is "
    "charged within the 24 hours before that end. Manage auto-renewal in your store account's settings.";

// The order is that of the tutorial's pages. Entry 0 is the picture the page is built with, and
// the loop below makes one indicator and one flip-book name from each entry, so a fourth picture
// would add a fourth of both.
constexpr std::array<std::string_view, 3> TutorPictures{"offers/masks", "offers/stages", "offers/boosters"};

/// A page covers the screen; its column of parts stands in the middle.
Widget<> AddPageFrame(Node& content, std::string name) {
    const auto page = AddBox(content).Named(std::move(name)).Fill();
    // Returns the column and not the page. A caller reaches the page again as the column's parent,
    // which is where the page component goes.
    return Widget<>(AddPanel(page).Pin(At::Center).node());
}

Ref<ButtonExt> AddPageClose(const Widget<>& column, std::string_view header) {
    // The close button sits in the header, so a page gets both or neither; the tutorial has a
    // plain heading and leaves `close` empty.
    return AddCloseButton(AddHeader(column, header));
}

Ref<TextLocalizable> AddPriceLine(Node& parent) {
    return AddHeading(parent).Tint(Palette::Yellow);
}

/// The page's picture, as a flip-book that waits for the page's entrance to start it.
void AddPicture3x(SubscriptionPage::View& page, Node& column, std::string_view sprite, float height = 56,
                  Color rays = Palette::Epic) {
    const auto showcase = AddShowcase(column, height, rays);
    page.image = AddPicture(showcase, sprite).Pin(At::Center).node();
    // The component lives on the image node, so `page.image` must be set first. Its frames come
    // from the same sprite name as the still picture.
    page.animation =
        &page.image->Add<SubscriptionAnimation>(Sprite::Frames(sprite), SubscriptionAnimation::Settings{});
}

/// A purchase button that beckons, with a hand pointing at its lower corner.
Ref<ButtonExt> AddBeckoningButton(Node& parent, std::string name, std::string_view caption,
                                  float animationDelay, bool withHand = true) {
    // The box holds both the button, which fills it, and the hand, so that the hand can stand at
    // the corner without being a part of the button.
    const auto box = AddBox(parent).Grow().Height(24);
    const Ref<ButtonExt> button = AddFilledButton(box, std::move(name), caption).Fill();
    // `parts.hand` stays empty when no hand is wanted, as it does for the premium button, which
    // passes empty parts too.
    SubscriptionButton::Parts parts;
    if (withHand)
        parts.hand = AddPicture(box, "offers/hand").Named("Hand").Pin(At::BottomRight, -8, -6).node();
    button->node().Add<SubscriptionButton>(*button, animationDelay, parts);
    return button;
}

} // namespace

SubscriptionNewController& SubscriptionNewTemplate(Node& root) {
    // One below `SortingOrder::Tutorial`, so that whatever is sorted at that order stays above
    // this screen.
    const auto content =
        AddScreenFrame(root, SortingOrder::Tutorial - 1, BackdropTouches::Taken).Named("Subscription");
    SubscriptionNewController::View view;

    {
        const auto column = AddPageFrame(content, "Onboarding");
        SubscriptionTutorPage::Parts parts;
        SubscriptionPage::View page;
        AddPicture3x(page, column, TutorPictures[0]);
        parts.header = AddHeading(column, "str.sub.tutor.header.0").Tint(Palette::Yellow);
        parts.description = AddParagraph(column, "str.sub.tutor.text.0");
        const auto dots = AddRow(column, 3).Align(At::Center);
        // Every indicator starts as the star, which is also the sprite for the current page; the
        // page component gets both sprite names and has to tell the others apart.
        for (const std::string_view picture : TutorPictures) {
            parts.indicators.push_back(AddPicture(dots, "ui/icons/star-small").Tint(Palette::Yellow).node());
            parts.pictures.emplace_back(picture);
        }
        parts.sound = AudioClip::Named("ui/page");
        parts.current = "ui/icons/star-small";
        parts.other = "offers/page-dot";
        parts.next = AddFilledButton(AddBox(column).Grow().Height(24), "Next", "str.btn.next").Fill();
        // The page takes its View and Parts by value, so whatever is set in them after this line
        // never reaches it. The same holds for the three pages below.
        view.tutorial = column.node().parent()->Add<SubscriptionTutorPage>(page, parts);
    }
    {
        const auto column = AddPageFrame(content, "StartSubscription");
        SubscriptionPage::View page;
        page.close = AddPageClose(column, "str.sub.start.header");
        AddPicture3x(page, column, "offers/boosters");
        AddParagraph(column, "str.sub.start.text");
        page.prices.push_back(AddPriceLine(column));
        // `prices` and `products` run in parallel: the label at an index belongs to the product at
        // that index, so a push to one needs a push to the other.
        page.products.push_back(ProductId::SubscriptionWeek);
        view.buy = AddBeckoningButton(column, "Subscribe", "str.sub.start.btn", 0.033f);
        // Added to the page and not to the column, so that it fills the whole page and not just
        // the panel.
        page.cover = AddSolid(*column.node().parent(), Color::Black()).Fill().node();
        view.startSubscription = column.node().parent()->Add<SubscriptionStartPage>(page);
    }
    {
        const auto column = AddPageFrame(content, "InGameSubscription");
        SubscriptionPage::View page;
        SubscriptionInGamePage::Parts parts;
        page.close = AddPageClose(column, "str.sub.ingame.header");
        AddPicture3x(page, column, "offers/masks", 24);
        parts.price = Palette::Yellow;
        parts.selectedPrice = Look::Ink;
        const std::array<std::pair<std::string_view, std::string_view>, 3> periods{
            std::pair("Week", "str.sub.week"), std::pair("Month", "str.sub.month"),
            std::pair("Year", "str.sub.year")};
        for (std::size_t index = 0; index < periods.size(); ++index) {
            const auto button = AddOutlinedButton(AddBox(column).Grow().Height(20),
                                                  std::string(periods[index].first), periods[index].second)
                                    .Fill();
            page.prices.push_back(
                AddText(button->content()).Pin(At::Right, -4).Mirrored().Tint(Palette::Yellow));
            // The cast counts on week, month and year following one another in ProductId: index 2,
            // the year, gives SubscriptionWeek + 2. An id put between them would tie a button to
            // the wrong product.
            page.products.push_back(
                static_cast<ProductId>(static_cast<int>(ProductId::SubscriptionWeek) + index));
            parts.periods[index] = button;
        }
        parts.proceed = AddBeckoningButton(column, "Continue", "str.btn.continue", 0.01f);
        parts.proceedPrice = AddText(column).Tint(Palette::Yellow);
        // Set outright, since Disclosure is the wording itself and not a string key like those
        // given to the other paragraphs.
        AddParagraph(column).Tint(Look::Muted)->setText(std::string(Disclosure));
        view.inGameSubscription = column.node().parent()->Add<SubscriptionInGamePage>(page, parts);
    }
    {
        const auto column = AddPageFrame(content, "NoSubscription");
        SubscriptionPage::View page;
        page.close = AddPageClose(column, "str.sub.premium.header");
        // The picture is of the rays' own pink, so they stay dim behind it.
        AddPicture3x(page, column, "offers/no-ads", 56, Look::Dim);
        AddParagraph(column, "str.sub.premium.text");
        page.prices.push_back(AddPriceLine(column));
        page.products.push_back(ProductId::Premium);
        const auto buttons = AddRow(column);
        view.btnRestorePurchases.push_back(AddOutlinedButton(buttons, "Restore", "str.btn.restore").node());
        view.premium = AddFilledButton(buttons, "Premium", "str.sub.premium.btn");
        view.premium->node().Add<SubscriptionButton>(*view.premium, 0.01f, SubscriptionButton::Parts{});
        view.noSubscription = column.node().parent()->Add<SubscriptionNoPage>(page);
    }

    // Belongs to the frame and comes after the pages, so that it can cover whichever one is
    // active. The loading picture is its child and hides with it.
    view.loadingScreen = AddSolid(content, Color::Black()).Fill().Hidden().node();
    AddPicture(view.loadingScreen->node(), "shell/splash/loading").Pin(At::Center);
    return root.Add<SubscriptionNewController>(view);
}

} // namespace quillrun
