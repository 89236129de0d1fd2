#include "tools/drive/Script.h"

#include "app/Saves/SavesManager.h"
#include "engine/Input/DeepLinks.h"
#include "engine/Input/Input.h"
#include "engine/Scene/Component.h"
#include "engine/Storage/Preferences.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Label.h"
#include "tools/drive/Driver.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <sstream>

namespace quillrun {
namespace {

using testing::ElementsAre;
using Diary = std::vector<std::string>;

/// Stands in for the game, and writes down what reaches it. The B key makes it log an error.
class Witness : public Component {
public:
    explicit Witness(Diary& diary) : _diary(diary) {}

private:
    void WhenEnabled() override {
        Listen(DeepLinks::OnActivated, [this](const std::string& link) { _diary.push_back(link); });
    }
    void WhenFocusChanges(bool focused) override { _diary.push_back(focused ? "front" : "back"); }
    void EveryFrame() override {
        // The phase's numeric value picks the word, so this order must follow the enum of touch
        // phases.
        static constexpr const char* Phases[] = {"down", "move", "rest", "up", "cancel"};
        const Input& input = Engine::Local<Input>();
        for (const Touch& touch : input.touches()) {
            _diary.push_back(fmt::format("{} {} {}", Phases[static_cast<int>(touch.phase)], touch.position.x,
                                         touch.position.y));
        }
        if (input.GetButtonDown(PadButton::A))
            _diary.push_back("A");
        if (input.GetKeyDown(Key::B))
            Console::Error("it broke");
    }

    Diary& _diary;
};

class ScriptTest : public testing::Test {
protected:
    /// The failure's message; empty when the script passes.
    std::string Run(const std::string& text) {
        Driver driver({.device = {.utcNow = 1000}, .start = [this] { Start(); }});
        std::istringstream script(text);
        try {
            RunScript(driver, script, "s");
        } catch (const std::runtime_error& error) {
            return error.what();
        }
        return "";
    }

    // Runs at each launch, so a restart inside a script adds a second entry to launches.
    void Start() {
        Node& root = Node::Create();
        root.Add<Canvas>();
        root.AddChild().Add<Label>("Parked").node().setLocalX(500);
        Label& late = root.AddChild().Add<Label>("Tap to play");
        late.setAlpha(0);
        // The lambda refers to the label itself and not to the local name, so it still works 3
        // seconds later, when Start has returned.
        root.Add<Witness>(diary).After(3, [&late] { late.setAlpha(1); });

        Platform& platform = Engine::current().platform();
        const Preferences preferences(platform.dataFolder());
        launches.push_back(
            fmt::format("{} {}", platform.clock().unixSeconds(), preferences.GetString("name")));
        SavesManager::gameProgress().coinsCount = -preferences.GetInt("debt");
    }

    Diary diary;
    Diary launches;
};

TEST_F(ScriptTest, GesturesAndKeysReachTheGameAsAPlayersWould) {
    // Touches arrive at three times the script's numbers: 10 20 becomes 30 60. The drag's 0.034 s
    // gives two moves, one half way and one at the end. Enter also arrives as pad button A, hence
    // two A entries.
    EXPECT_EQ(Run("touch 10 20\r\n\n  # a comment\ndrag 0 0 10 0 0.034\nswipe up\nkey enter\npad A"), "");
    EXPECT_THAT(diary, ElementsAre("down 30 60", "up 30 60", "down 0 0", "move 15 0", "move 30 0", "up 30 0",
                                   "down 243 432", "move 243 522", "up 243 522", "A", "A", "back"));
}

TEST_F(ScriptTest, ARestartKeepsTheFoldersAndTheClockAndLetsTheGameSave) {
    EXPECT_EQ(Run("pref name Ada L\nwait 2\nclock +100\nlink q://a\nrestart\nfocus off\nfocus on"), "");
    // 1000 at the start, 2 waited and 100 added by the clock command make 1102.
    EXPECT_THAT(launches, ElementsAre("1000 Ada L", "1102 Ada L"));
    // The first "back" belongs to the restart, the next two entries to the focus commands and the
    // last to the end of the script.
    EXPECT_THAT(diary, ElementsAre("q://a", "back", "back", "front", "back"));
}

TEST_F(ScriptTest, WaitingForATextEndsWhenAPlayerCouldReadIt) {
    // The match ignores case. The first label shows after 3 s, so the relaunch comes at 1003,
    // while Parked sits too far to the side to be seen.
    EXPECT_EQ(Run("until text TO PLAY\nrestart\nuntil text Parked"),
              "s:3: until text Parked: gave up waiting for the text after 60 s");
    EXPECT_THAT(launches, ElementsAre("1000 ", "1003 "));
}

TEST_F(ScriptTest, AMonkeyActsAsItsSeedSaysAndGivesUpWhereNothingCanBePressed) {
    const std::string failure = Run("monkey 40");
    EXPECT_THAT(failure, testing::StartsWith("s:1: monkey 40: nothing could be pressed for 30 s, after "));
    EXPECT_THAT(diary, testing::Contains(testing::StartsWith("down")));
    EXPECT_THAT(diary, testing::Contains("back"));
    EXPECT_EQ(Run("monkey 40"), failure);
    // 20 s are over before the limit of 30 s without a press is reached, so this passes.
    EXPECT_EQ(Run("monkey 20"), "");
}

TEST_F(ScriptTest, AMonkeyFailsWhenTheCoinsGoBelowZero) {
    EXPECT_THAT(Run("pref debt 3\nmonkey 20"),
                testing::StartsWith("s:2: monkey 20: the coins went down to -3, after "));
}

TEST_F(ScriptTest, AFailureNamesItsLine) {
    // A failure gives the script's name, the line, the command and the reason. A wrong save is
    // named by its path: index 1 of a, then b. An expected error need match just part of the log
    // text, as "broke" does in "it broke".
    const std::pair<const char*, const char*> cases[] = {
        {"wait 1\nfly", "s:2: fly: there is no such command (try --help)"},
        {"wait", "s:1: wait: an argument is missing"},
        {"seed-save {\"a\":[1,{\"b\":2},3],\"c\":4}\nexpect-save {\"a\":[1,{\"b\":5}]}",
         "s:2: expect-save {\"a\":[1,{\"b\":5}]}: save.a[1].b is 2"},
        {"wait 1s", "s:1: wait 1s: '1s' is not a number"},
        {"wait nan", "s:1: wait nan: 'nan' is out of range"},
        {"wait -1", "s:1: wait -1: a time cannot be negative"},
        {"wait 0 2", "s:1: wait 0 2: unexpected '2'"},
        {"focus away", "s:1: focus away: 'away' is not one of off, on"},
        {"wait 0\npref a b", "s:2: pref a b: this must come before the first frame"},
        {"shot /no/such/folder.png", "s:1: shot /no/such/folder.png: cannot write /no/such/folder.png"},
        {"key B\nwait 1", "s:1: key B: the game logged an error: it broke"},
        {"expect-error other\nkey B", "s:2: key B: the game logged an error: it broke"},
        {"expect-error broke\nwait 0", "s:2: at the end: the expected error 'broke' never came"},
        {"expect-error broke\nkey B", ""}};
    for (const auto& [script, failure] : cases)
        EXPECT_EQ(Run(script), failure);
}

} // namespace
} // namespace quillrun
