/*
 * Drives one row of an event's table without a screen around it: the prize, the marks of its place
 * and its layout in both reading directions. The tests push values in through UpdateReward and
 * UpdatePosition, then read back sprites, texts and active flags. Their loops keep using the same
 * row, so what one case showed must be cleared or replaced by the next.
 */
#include "app/UI/Events/ScreenEventTableCell.h"

#include "app/Data/Reward.h"
#include "app/UI/Kit/RewardIcon.h"
#include "tests/app/UI/Kit/KitTest.h"

namespace quillrun {
namespace {

class ScreenEventTableCellTest : public KitTest {
protected:
    ScreenEventTableCell& row = *AddTableCell(AddColumn(root), "ui/icons/skull");
    // Has to stay below `row`: members are initialised in the order they are declared, and this
    // lookup goes through the row's nodes.
    const RewardIcon& prize = *row.node().Find("Reward")->Get<RewardIcon>();
};

/// Coins read as one coin and the amount; any other prize is its picture, counted when there is more than
/// one; a place that pays nothing shows nothing.
TEST_F(ScreenEventTableCellTest, ShowsWhatThePlaceWins) {
    struct Case {
        Reward reward;
        std::string_view sprite;
        std::string_view amount;
    };
    // The order matters: the single chest follows energy's "2", so an amount left showing from
    // that case would fail here.
    const Case cases[] = {
        {{RewardType::Coins, 500}, "ui/rewards/coin", "500"},
        {{RewardType::Coins, 1}, "ui/rewards/coin", "1"},
        {{RewardType::Energy, 2}, "ui/rewards/energy", "2"},
        {{RewardType::ChestEpic, 1}, "ui/rewards/chest-epic", ""},
        {{RewardType::ChestEpic, 0}, "", ""},
        {{RewardType::None, 0}, "", ""},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("{} {}", ToString(each.reward.type), each.reward.value));
        row.UpdateReward(each.reward);
        ASSERT_EQ(prize.node().activeSelf(), !each.sprite.empty());
        if (each.sprite.empty())
            continue;
        EXPECT_EQ(prize.icon().sprite(), Sprite::Named(each.sprite));
        EXPECT_EQ(prize.amount().node().activeSelf(), !each.amount.empty());
        if (!each.amount.empty()) {
            EXPECT_EQ(prize.amount().text(), each.amount);
        }
    }
}

TEST_F(ScreenEventTableCellTest, AMedalAndDarkFiguresMarkTheFirstThreePlaces) {
    // Inactive images are searched too, so the medal is found whether or not the row starts with
    // it hidden.
    const auto images = row.node().GetAllInChildren<Image>(Search::IncludeInactive);
    const auto medal = std::ranges::find(images, Sprite::Named("events/tables/medal"), &Image::sprite);
    ASSERT_NE(medal, images.end());
    const TextLocalizable& figures = *row.node().GetAllInChildren<TextLocalizable>().front();
    // 3 and 4 lie on either side of the limit; 4 also has to undo the medal and the ink left by 3.
    for (const int place : {1, 3, 4, 100}) {
        SCOPED_TRACE(place);
        row.UpdatePosition(place);
        EXPECT_EQ(row.position(), place);
        EXPECT_EQ(figures.text(), std::to_string(place));
        EXPECT_EQ((*medal)->node().activeSelf(), place <= 3);
        EXPECT_EQ(figures.color(), place <= 3 ? Look::Ink : Palette::Paper);
    }
}

/// The prizes' pictures line up along the row's outer edge, the amount on their inner side, in either
/// direction of reading.
TEST_F(ScreenEventTableCellTest, ThePrizesPictureKeepsToTheOuterEdge) {
    row.UpdateReward({RewardType::Coins, 300});
    for (const bool rtl : {false, true}) {
        SCOPED_TRACE(rtl ? "right to left" : "left to right");
        Speak(rtl ? "arabic" : "english");
        // Brings the layout up to date, so that the rectangles below belong to the language just
        // set.
        Layouts::Flush();
        const Rect icon = prize.icon().node().worldRect();
        const Rect amount = prize.amount().worldTextRect();
        if (rtl)
            EXPECT_LE(icon.max().x, amount.x);
        else
            EXPECT_GE(icon.x, amount.max().x);
    }
}

} // namespace
} // namespace quillrun
