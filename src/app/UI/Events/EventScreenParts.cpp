#include "app/UI/Events/EventScreenParts.h"

#include "app/UI/Kit/Kit.h"

namespace quillrun {

Widget<> AddEventPage(Node& root, std::string_view nameKey, EventScreen::Frame& frame) {
    const auto page = AddColumn(AddScreenFrame(root)).Fill(Look::Margin);
    frame.close = AddCloseButton(AddHeader(page, nameKey, " "));
    const auto time = AddRow(page).Named("TimeLine");
    frame.timeHeader = AddText(time, "str.timeRemaining").Grow().Align(At::Left).Tint(Look::Muted);
    frame.timeLeft = AddCountdown(time);
    frame.prize = AddText(time).Tint(Palette::Yellow).Hidden();
    return page;
}

Widget<> AddEventFooter(Node& page, EventScreen::Frame& frame) {
    const auto footer = AddRow(page).Named("Footer");
    frame.footer = AddFilledButton(footer, "EventAction", "str.play");
    return footer;
}

} // namespace quillrun
