#pragma once

#include "app/UI/Events/EventScreen.h"
#include "app/UI/Kit/Widget.h"

namespace quillrun {

/// The screen of an event, under its name and the close button, with the time line below: the caption on
/// the left, the countdown or the prize on the right. Answers the page, a column, to be filled from the top.
Widget<> AddEventPage(Node& root, std::string_view nameKey, EventScreen::Frame& frame);

/// The footer row at the end of the page, with the footer button; the screen may put more in it. The button
/// is named "EventAction".
Widget<> AddEventFooter(Node& page, EventScreen::Frame& frame);

} // namespace quillrun
