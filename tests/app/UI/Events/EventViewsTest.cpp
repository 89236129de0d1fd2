/*
 * Holds the event registry and the table of event views to each other from both sides. One pass
 * over the registry gathers every screen an entry names and looks up its views, a second pass
 * gathers the screens of all views, and the two sets must match.
 */
#include "app/UI/Events/EventViews.h"

#include "app/Events/EventRegistry.h"

#include <gtest/gtest.h>

#include <set>

namespace quillrun {
namespace {

/// A forgotten event shows up here, since nothing else lists them.
TEST(EventViews, EveryEventWithAScreenHasItsViewsOnceAndNoneBesides) {
    std::set<GameState> registered;
    EventRegistry::ForEach([&]<class Entry>(const Entry& entry) {
        if (entry.screen == GameState::Undefined)
            return;
        registered.insert(entry.screen);
        const std::optional<EventViews> views = EventViewsOf(entry.screen);
        // A failed assertion leaves only this callback, so the walk still goes on to the remaining
        // entries.
        ASSERT_TRUE(views.has_value()) << ToString(entry.screen);
        EXPECT_TRUE(views->screenTemplate && views->soonTemplate) << ToString(entry.screen);
        // The cell speaks for the same event.
        EXPECT_EQ(views->cell().status, &Entry::Event::status) << ToString(entry.screen);
    });

    std::set<GameState> shown;
    for (const EventViews& views : AllEventViews())
        EXPECT_TRUE(shown.insert(views.screen()).second) << ToString(views.screen());
    EXPECT_EQ(shown, registered);
    EXPECT_FALSE(EventViewsOf(GameState::Undefined));
    EXPECT_FALSE(EventViewsOf(GameState::MainMenu));
}

} // namespace
} // namespace quillrun
