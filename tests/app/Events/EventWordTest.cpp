/*
 * Spells words from collected letters and checks that a finished word survives the change of day
 * until it is completed, while an unfinished one gives way to the next.
 */
#include "app/Events/EventWord/EventWord.h"

#include "tests/app/Events/EventsTest.h"

namespace quillrun {
namespace {

class EventWordTest : public EventsTest {
protected:
    static constexpr EventInfo Daily{EventsEpoch, 1, 1, 1};

    EventWordTest() {
        Adjust<EventWordSettings>([](auto& settings) { settings.words = {"apple", "ink"}; });
        EventWord::Initialize(Daily);
    }

    static void Collect(std::u16string_view letters) {
        std::ranges::for_each(letters, EventWord::CollectLetter);
    }
};

TEST_F(EventWordTest, AFinishedWordWaitsToBeClaimed) {
    Collect(u"PA");
    EXPECT_THAT(EventWord::freeLetters(), testing::ElementsAre(u'P', u'L', u'E'));
    // One P is already in place, so the second P here is surplus and must not disturb the word,
    // which the L and E then finish.
    Collect(u"PPLE");
    Skip(3 * Day);
    Restart<EventWord>(Daily);
    EXPECT_TRUE(EventWord::finished());
    EventWord::Complete();
    EXPECT_EQ(EventWord::word(), "INK");
    EXPECT_THAT(EventWord::letters(), testing::IsEmpty());
}

TEST_F(EventWordTest, AnUnfinishedOrMissingWordIsDropped) {
    Collect(u"APPL");
    Skip(Day);
    Restart<EventWord>(Daily);
    EXPECT_EQ(EventWord::word(), "INK");
    // An empty word has no letters left to collect, yet must not count as finished.
    progress().eventWordState.word.clear();
    EXPECT_FALSE(EventWord::finished());
}

} // namespace

} // namespace quillrun
