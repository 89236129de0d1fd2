#pragma once

#include "app/UI/Events/EventScreen.h"
#include "app/UI/Kit/Countdown.h"
#include "app/UI/Kit/Widget.h"

namespace quillrun {

/// The screen of an event, under its name and the close button, with the time line below: the caption on
/// the left, the countdown or the prize on the right. Answers the page, a column, to be filled from the top.
/// `timeFormat` is how the time left is told while the occurrence runs.
Widget<> AddEventPage(Node& root, std::string_view nameKey, EventScreen::Frame& frame,
                      Countdown::Format timeFormat = Countdown::Format::TwoUnits);

/// The footer row at the end of the page, with the footer button; the screen may put more in it. The button
/// is named "EventAction".
Widget<> AddEventFooter(Node& page, EventScreen::Frame& frame);

/// A footer that waits below the screen until the screen has come in: the row keeps its place in the page,
/// and its panel, a row out of the page's layout, is what slides. Answers the panel, with the footer button;
/// the close button gets a group to fade by.
Widget<> AddSlidingEventFooter(Node& page, EventScreen::Frame& frame);

/// The entrance of a screen with a sliding footer: the panel waits below the bottom of the screen, safe area
/// included, and the close button's icon is clear.
void HideFooterAndClose(Node& panel, const EventScreen::Frame& frame);
/// The panel slides up and the close icon fades in after it, on tweens of `owner`. Answers the seconds until
/// both are done.
float SlideFooterAndCloseIn(const Component& owner, Node& panel, const EventScreen::Frame& frame);

} // namespace quillrun
