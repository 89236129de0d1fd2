/*
 * Builds the parts that event screens share and records them in an EventScreen::Frame.
 * AddEventPage goes first, then one of the two footers, and the frame must be full before the
 * screen is constructed, because EventScreen takes it by value and hooks up both buttons when
 * created. A sliding footer is put away by HideFooterAndClose and brought in by
 * SlideFooterAndCloseIn.
 */
#include "app/UI/Events/EventScreenParts.h"

#include "app/UI/Kit/Kit.h"
#include "engine/UI/CanvasGroup.h"
#include "helpers/DeviceInfo/CanvasLayoutController.h"

namespace quillrun {
namespace {

constexpr float FooterSlideSeconds = 0.3f;
constexpr float CloseFadeDelay = 0.3f;
constexpr float CloseFadeSeconds = 0.3f;

} // namespace

Widget<> AddEventPage(Node& root, std::string_view nameKey, EventScreen::Frame& frame,
                      Countdown::Format timeFormat) {
    const auto page = AddColumn(AddScreenFrame(root)).Fill(Look::Margin);
    frame.close = AddCloseButton(AddHeader(page, nameKey, " "));
    const auto time = AddRow(page).Named("TimeLine");
    frame.timeHeader = AddText(time, "str.timeRemaining").Grow().Align(At::Left).Tint(Look::Muted);
    frame.timeLeft = AddCountdown(time, timeFormat);
    // Hidden until UpdateTimeLine finds the occurrence won.
    frame.prize = AddText(time).Tint(Palette::Yellow).Hidden();
    return page;
}

Widget<> AddEventFooter(Node& page, EventScreen::Frame& frame) {
    const auto footer = AddRow(page).Named("Footer");
    frame.footer = AddFilledButton(footer, "EventAction", "str.play");
    return footer;
}

Widget<> AddSlidingEventFooter(Node& page, EventScreen::Frame& frame) {
    // The height is given outright, since the sliding panel takes no part in the layout that would
    // size the row.
    const auto footer = AddRow(page).Named("Footer").Height(Look::ButtonHeight);
    const auto panel = AddRow(footer).Fill().Named("FooterPanel");
    frame.footer = AddFilledButton(panel, "EventAction", "str.play");
    // The close button fades in after the footer, whatever colour its state gives the icon.
    frame.close->node().Add<CanvasGroup>();
    return panel;
}

void HideFooterAndClose(Node& panel, const EventScreen::Frame& frame) {
    const auto* layout = panel.GetInParents<CanvasLayoutController>();
    const float below = layout ? layout->safeArea().bottom : 0;
    // A slide still under way would pull the panel back from the place set next.
    Tweens::KillOf(panel, KillMode::Abandon);
    // The page may not be laid out yet; the footer's height is the button's.
    panel.setAnchoredY(-(Look::ButtonHeight + Look::Margin + below));
    if (const Ref<CanvasGroup> icon = frame.close->node().Get<CanvasGroup>()) {
        Tweens::KillOf(icon.lifetime(), KillMode::Abandon);
        icon->setAlpha(0);
    }
}

float SlideFooterAndCloseIn(const Component& owner, Node& panel, const EventScreen::Frame& frame) {
    // Zero is the panel's resting place within its row.
    owner.Animate(panel).AnchoredY(0, FooterSlideSeconds).Eased(Ease::OutQuad);
    if (const Ref<CanvasGroup> icon = frame.close->node().Get<CanvasGroup>())
        owner.Animate(icon).Fade(1, CloseFadeSeconds).Delay(CloseFadeDelay);
    // The longer of the two: the slide ends at 0.3 s, the fade at 0.3 + 0.3 = 0.6 s, so the answer
    // is 0.6.
    return std::max(FooterSlideSeconds, CloseFadeDelay + CloseFadeSeconds);
}

} // namespace quillrun
