/*
 * Builds small screens with the UI kit, runs the lint over them and compares its findings. One
 * test holds screens with a single flaw each, the other holds screens that look similar but must
 * pass, and several cases differ between the two by one call. Both go through FindingsOn, which
 * makes a screen, lets the engine run, collects the findings and removes the screen again. The log
 * recorder of the base class also watches, so an error logged on the way fails the test unless it
 * is taken.
 */
#include "tools/drive/Lint.h"

#include "app/UI/Kit/Kit.h"
#include "helpers/Localization/LocalizationManager.h"
#include "tests/support/EngineTest.h"

namespace quillrun {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class LintTest : public EngineTest {
protected:
    using Fill = std::function<void(Node& screen)>;

    // Runs after the base class has built the engine. The cases name their texts by key, so a
    // language must be set up before any screen is filled.
    LintTest() { LocalizationManager::Instance().Initialize("english"); }

    // Each fill gets a root of its own.
    std::vector<std::string> FindingsOn(const Fill& fill) {
        Node& root = Node::Create();
        fill(AddScreenFrame(root));
        // The lint judges the screen after the engine has updated it, not straight after the fill.
        RunFrames(2);
        const std::vector<std::string> findings = Lint();
        // Destroyed at once, so that nothing is left over for the next case to be blamed for.
        root.DestroyNow();
        return findings;
    }
};

// Returns the widget so that a case can go on to place it, as the one with Pin does.
Widget<ButtonExt> AddPlay(Node& parent) {
    return AddFilledButton(parent, "Play", "str.play");
}

TEST_F(LintTest, FindsEachKindOfFlaw) {
    // Each entry pairs a part of the expected finding with the screen that causes it.
    const std::pair<const char*, Fill> cases[] = {
        {"has no sprite", [](Node& screen) { AddPicture(screen); }},
        {"key str.nowhere", [](Node& screen) { AddText(screen, "str.nowhere"); }},
        {"no font has", [](Node& screen) { AddText(screen)->setText("\U0010FFFD"); }},
        {"sticks out",
         [](Node& screen) { AddText(screen, "str.complete").Width(20)->setShrinksToFit(false); }},
        {"shrunk", [](Node& screen) { AddText(screen).Width(26)->setText("ABCDEFGHIJ"); }},
        {"overlaps", [](Node& screen) { AddText(screen, "str.play"), AddText(screen, "str.free"); }},
        {"off the screen", [](Node& screen) { AddPlay(screen).Pin(At::Right, 10); }},
        {"covered", [](Node& screen) { AddPlay(screen), AddPanel(screen).Height(40); }},
        {"one short word",
         [](Node& screen) {
             // A forced break, since the lines are balanced otherwise.
             AddParagraph(screen).Width(120)->setText("Saves you from one\nhit");
         }},
        {"one line would fit",
         [](Node& screen) {
             // The panel has room for both words side by side, so the break in the text is the
             // flaw.
             const auto title = AddHeader(AddPanel(screen));
             title->setSoftBreaks(false);
             title->setText("CARD\nHOARD");
         }},
        {"thin fallback",
         [](Node& screen) {
             const auto heading = AddHeading(screen);
             heading->setText("宝箱");
             // This call alone is the flaw: the same heading passes in the next test without it.
             heading->setBold(false);
         }},
        {"Coin overlaps",
         [](Node& screen) {
             // The gap of -8 pushes the second picture over the first. Leeway::Overlap on the
             // first makes the same row pass in the next test.
             const auto row = AddRow(screen, -8);
             AddPicture(row, "ui/rewards/coin").Named("Coin"),
                 AddPicture(row, "ui/rewards/coin").Named("Coin");
         }},
        {"Coins sticks out of its card",
         [](Node& screen) {
             AddPicture(AddCard(screen).Height(10), "ui/rewards/coins").Named("Coins").Height(10);
         }},
        {"Tag sticks out of its card",
         [](Node& screen) {
             // The offset carries the picture past the corner of the card. With Leeway::Overhang
             // the same placement passes.
             AddPicture(AddCard(screen).Height(20), "ui/rewards/coin").Named("Tag").Pin(At::TopRight, 6, 6);
         }},
        {"Content sticks out of its card",
         [](Node& screen) {
             const auto cell = AddCellButton(screen, "Cell").Size(40, 20);
             // Pinned to the centre, so it is the scale and not the place that takes the picture
             // out of the 40 by 20 cell.
             AddPicture(cell->content(), "ui/rewards/coins").Pin(At::Center).Scaled(2);
         }},
        {"and others of its kind at 8",
         [](Node& screen) {
             const auto column = AddColumn(screen);
             AddText(column, "str.play");
             // The narrow width shrinks this text below its neighbour, but not so far that the
             // "shrunk" finding joins in.
             AddText(column).Width(30)->setText("Tomorrow");
         }},
        {"size 4, below the legible floor",
         [](Node& screen) { AddText(AddBox(screen, 40, 20).Scaled(1), "str.play").node().setScale(0.5f); }},
        {"legible floor of its script", [](Node& screen) {
             // The floor depends on the script. The case before makes a text small by scaling its
             // node, this one by its font size.
             const auto small = AddText(screen);
             small->setText("宝箱");
             small->setFontSize(5);
         }}};
    // ElementsAre with one matcher wants exactly one finding, so a screen with a second flaw fails
    // too.
    for (const auto& [finding, fill] : cases)
        EXPECT_THAT(FindingsOn(fill), ElementsAre(HasSubstr(finding)));
    // The unknown key also logs an error, which would fail the test at its end if it were not
    // taken here.
    EXPECT_TRUE(log.TakeError("str.nowhere"));
}

TEST_F(LintTest, PassesOverWhatIsClippedParkedPairedOrBehindADim) {
    const Fill cases[] = {
        [](Node& screen) { AddBar(screen)->Show(1, 2); },
        [](Node& screen) { AddPlay(AddBottomBlock(screen)); },
        [](Node& screen) {
            // Twenty buttons overrun the list. The rows that it clips must count neither as off
            // the screen nor as overlapping the text.
            Node& list = AddScrollList(screen)->content();
            for (int row = 0; row < 20; ++row)
                AddPlay(list);
            AddText(screen, "str.free").Pin(At::Center, 0, -72);
        },
        [](Node& screen) { AddHeading(screen)->setText("宝箱"); },
        [](Node& screen) { AddParagraph(screen).Width(60)->setText("Saves you from one hit"); },
        [](Node& screen) {
            AddPlay(screen);
            // The order matters: the first button lies behind the mask and the second in front, so
            // the two do not count as overlapping.
            AddScreenMask(screen)->setOpacity(0.7f);
            AddPlay(screen);
        },
        // Meant: badges sit over a corner, and a picture may let the next one cover it in part.
        [](Node& screen) {
            const auto card = AddCard(screen).Height(20);
            AddBadge(card);
            AddPicture(card, "ui/rewards/coin").Pin(At::TopRight, 6, 6).Allow(Leeway::Overhang);
            const auto row = AddRow(screen, -8);
            AddPicture(row, "ui/rewards/coin").Allow(Leeway::Overlap), AddPicture(row, "ui/rewards/coin");
        },
        // Out of the picture: hidden, faded out, or scrolled out of view.
        [](Node& screen) {
            // Of the three pictures only the first can be seen, so the gap of -8 gives no overlap
            // to report.
            const auto row = AddRow(screen, -8);
            AddPicture(row, "ui/rewards/coin"), AddPicture(row, "ui/rewards/coin").Hidden();
            AddPicture(row, "ui/rewards/coin")->setColor(Color::Clear());
            // Eight cards of 20 need at least 160, four times the height of the list.
            const auto list = AddScrollList(screen).Height(40);
            for (int row = 0; row < 8; ++row)
                AddPicture(AddCard(list->content()).Height(20), "ui/rewards/coins");
        },
        // Texts of other kinds, or scaled up on purpose, may differ in size.
        [](Node& screen) {
            const auto column = AddColumn(screen);
            AddText(column, "str.play"), AddHeading(column, "str.play");
            // Shrinks as in the failing case above, but the muted tint makes it a text of another
            // kind than its neighbour.
            AddText(column).Tint(Look::Muted).Width(30)->setText("Tomorrow");
            AddHeading(AddBox(column, 80, 40), "str.play").Pin(At::Center).Scaled(2);
        }};
    for (const Fill& fill : cases)
        EXPECT_THAT(FindingsOn(fill), IsEmpty());
}

} // namespace
} // namespace quillrun
