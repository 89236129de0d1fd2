/*
 * Plays several devices against one cloud to check how saves, conflicts, players and records
 * travel between them. Each Device is a headless platform with a data folder of its own and a
 * cloud folder shared with the rest. Requests are answered in a later frame, so Read and Write
 * send one, let time pass and return a word for the outcome. Making a Device again under the same
 * name stands for a restart, since only what is in the folders carries over.
 */
#include "platform/Headless/HeadlessPlatform.h"
#include "platform/Orvane/OrvaneStorage.h"
#include "tests/support/LogRecorder.h"

#include <gmock/gmock.h>

#include <fstream>

namespace quillrun {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// One device, which tells in a word what came of each request.
struct Device {
    Device(const TemporaryFolder& root, const std::string& name, const std::string& player = {})
        : platform({.dataFolder = root.path() / name,
                    .platformFolder = root.path() / "cloud",
                    .playerId = player}) {}

    // The device's own copy comes first and the cloud's second, so "conflict x a" means that the
    // device holds x and the cloud a.
    static std::string Describe(const BlobConflict& conflict) {
        return "conflict " + conflict.local + " " + conflict.remote;
    }

    std::string player() { return service.GetCurrentProfile().data->playerId; }
    void Pass(double seconds = 0.1) { platform.BeginFrame(seconds); }

    std::string Read(std::string name = {}) {
        // Stays in place if no answer comes, which tells a lost or late answer apart from an
        // error.
        answer = "silence";
        service.ReadPlayerBlob(name.empty() ? player() : name, listener.Begin(), [this](const auto& result) {
            answer = !result.data            ? "error"
                     : result.data->conflict ? Describe(*result.data->conflict)
                                             : result.data->blob.value_or("nothing");
        });
        Pass();
        return answer;
    }

    std::string Write(const std::string& blob) {
        answer = "silence";
        service.WritePlayerBlob(player(), blob, listener.Begin(), [this](const auto& result) {
            answer = !result.data ? "error" : result.data->conflict ? Describe(*result.data->conflict) : "ok";
        });
        // The callback must wait for a frame, so that callers never see it run before their own
        // call has returned.
        EXPECT_EQ(answer, "silence") << "answered inside the call";
        Pass();
        return answer;
    }

    void Press(int button) {
        platform.alerts().Press(button);
        Pass();
    }

    HeadlessPlatform platform;
    // Refers into the platform, so it has to be declared after it.
    OrvaneService& service = platform.gamesService();
    LifetimeScope listener;
    std::string answer;
};

struct OrvaneServiceTest : testing::Test {
    // Declared before the devices, whose folders lie in it, so that it exists before them and is
    // removed after them.
    TemporaryFolder root;
    Device phone{root, "phone"};
    Device tablet{root, "tablet"};
};

TEST_F(OrvaneServiceTest, DevicesThatTakeTurnsShareOneBlob) {
    EXPECT_EQ(phone.Read(), "nothing");
    EXPECT_EQ(phone.Write("a"), "ok");
    EXPECT_EQ(tablet.Read(), "a");
    // The tablet has just read "a", so it replaces a copy that it knows, and there is no conflict.
    // The phone does the same with "b" below.
    EXPECT_EQ(tablet.Write("b"), "ok");
    EXPECT_EQ(phone.Read(), "b");
    EXPECT_EQ(phone.Write("c"), "ok");
}

TEST_F(OrvaneServiceTest, AConflictIsSettledByTheNextWriteUnlessTheCloudMovesOn) {
    phone.Write("a");
    // The tablet has never seen "a". The report shows it that copy, and a second write would
    // settle the matter, but the phone writes "b" first, so the tablet is asked again about "b".
    // Only then does its third write go through.
    EXPECT_EQ(tablet.Write("x"), "conflict x a");
    phone.Write("b");
    EXPECT_EQ(tablet.Write("x"), "conflict x b");
    EXPECT_EQ(tablet.Write("x"), "ok");
    EXPECT_EQ(phone.Write("x"), "ok") << "equal copies are no conflict";
}

TEST_F(OrvaneServiceTest, AConflictLeftOpenIsReportedAgainAfterARestart) {
    phone.Write("a");
    // A Device made inside an expression is gone at the end of the statement, so each of these
    // lines is a whole run of the program.
    EXPECT_EQ(Device(root, "laptop").Write("x"), "conflict x a");
    EXPECT_EQ(Device(root, "laptop").Read(), "conflict x a");
    EXPECT_EQ(Device(root, "laptop").Write("y"), "conflict y a");
}

TEST_F(OrvaneServiceTest, AnAnswerThatNobodyHeardSettlesNothing) {
    phone.Write("a");
    for (const OrvaneCall call : {OrvaneCall::ReadBlob, OrvaneCall::WriteBlob}) {
        // The answer is due after 5 seconds and the call waits only 0.1, so "silence" comes back.
        // Ending the listener before the time is up means that nobody hears the answer.
        tablet.service.Inject(call, OrvaneFault::Late(5));
        EXPECT_EQ(call == OrvaneCall::ReadBlob ? tablet.Read() : tablet.Write("x"), "silence");
        tablet.listener.End();
        tablet.Pass(5);
        EXPECT_EQ(tablet.answer, "silence");
        tablet.service.Inject(call, {});
    }
    // Had either unheard answer counted as seen, this write would have replaced "a" without a
    // word.
    EXPECT_EQ(tablet.Write("y"), "conflict y a");
}

TEST_F(OrvaneServiceTest, AWriteThatMissedTheCloudIsNotLost) {
    phone.Write("a");
    phone.service.Inject(OrvaneCall::WriteBlob, OrvaneFault::Fail());
    EXPECT_EQ(phone.Write("b"), "error");
    EXPECT_EQ(tablet.Read(), "a");
    // The failed write was kept on the device. The restarted phone reads its own "b" and also
    // brings the cloud up to date, as the tablet's next read shows.
    EXPECT_EQ(Device(root, "phone").Read(), "b");
    EXPECT_EQ(tablet.Read(), "b");

    // The fault is still in force, so "c" stays on the phone. The tablet, which has read "b", may
    // write "x", and the two copies have now parted.
    phone.Write("c");
    tablet.Write("x");
    EXPECT_EQ(Device(root, "phone").Read(), "conflict c x");
}

TEST_F(OrvaneServiceTest, QuittingFinishesAWaitingWrite) {
    {
        Device laptop(root, "laptop");
        laptop.service.Inject(OrvaneCall::WriteBlob, OrvaneFault::Hang());
        EXPECT_EQ(laptop.Write("a"), "silence");
        // However long it waits, a hanging write stays out of the cloud; only the end of the
        // laptop's scope sends it.
        laptop.Pass(1e6);
        EXPECT_EQ(phone.Read(), "nothing");
    }
    EXPECT_EQ(phone.Read(), "a");
}

TEST_F(OrvaneServiceTest, AWipedDeviceCannotOverwriteWhatItOnceRead) {
    Device(root, "laptop").Write("a");
    // The device forgets that it has read "a", so its next write must be treated as that of a
    // device that never saw it.
    std::filesystem::remove_all(root.path() / "laptop");
    EXPECT_EQ(Device(root, "laptop").Write("fresh"), "conflict fresh a");
}

TEST_F(OrvaneServiceTest, APlayerIdIsOnlyDataAndOpensOnlyItsOwnBlob) {
    // Would climb out of a folder if used as a path and end the statement if pasted into SQL. It
    // has to come back unchanged.
    const std::string id = "../x'; DROP TABLE cloud_blobs; --";
    Device stranger(root, "laptop", id);
    phone.Write("a");
    EXPECT_EQ(stranger.player(), id);
    EXPECT_EQ(stranger.Write("s"), "ok");
    EXPECT_EQ(stranger.Read(phone.player()), "error");
    EXPECT_EQ(phone.Read(), "a");
}

TEST_F(OrvaneServiceTest, TheMenuSwitchesPlayersAndTheDeviceRemembers) {
    std::vector<std::string> switched;
    phone.service.playerSwitched.Subscribe(phone.listener.Begin(),
                                           [&](const std::string& from, const std::string& to) {
                                               switched = {from, to};
                                           });
    phone.platform.system().setLanguage("ChineseSimplified");
    phone.service.OpenOverlay();
    // The second button of the menu leads to a further alert, whose first button makes a new
    // player.
    phone.Press(1);
    EXPECT_EQ(phone.platform.alerts().shown().back().buttons[0].text, "New player");
    phone.Press(0);

    EXPECT_THAT(switched, ElementsAre("player-1", "player-2"));
    EXPECT_EQ(phone.service.GetCurrentProfile().data->preferredLanguage, "zh");
    EXPECT_EQ(Device(root, "phone").player(), "player-2");
    // The choice of player belongs to the device: the tablet shares the cloud but keeps its own.
    EXPECT_EQ(tablet.player(), "player-1");
}

TEST_F(OrvaneServiceTest, ThePanelListsAchievementsAndBestScores) {
    phone.service.UnlockAchievement("collect_1000_dots", {}, {});
    // The lower score comes last, so keeping the latest instead of the best would show 50.
    for (const int score : {70, 50})
        phone.service.SubmitStatRecordNow({"arcade_score", score}, {}, {});
    phone.Pass();
    tablet.service.ShowAchievementsPanel();
    EXPECT_THAT(tablet.platform.alerts().shown().at(0).message,
                testing::AllOf(HasSubstr("Collect 1000 dots"), HasSubstr("Arcade score: 70")));
}

TEST_F(OrvaneServiceTest, TelemetryKeepsOnlyTheLatestEvents) {
    // Two bytes a letter, after one of one byte, so that the limit falls inside a letter.
    std::string detail = "x";
    for (int letter = 0; letter < PlayerRecords::MaxTelemetryTextBytes; ++letter)
        detail += "é";
    // Sends one event more than is kept, so step 0 is dropped and the list begins with 1.
    for (int step = 0; step <= PlayerRecords::MaxTelemetryEvents; ++step)
        phone.service.LogEvent(InGameEvent::FirstTimeUserExperienceStepComplete(step, "", detail));
    phone.Pass();
    const std::vector<InGameEvent> events = phone.service.records().Telemetry(phone.player());
    ASSERT_EQ(std::ssize(events), PlayerRecords::MaxTelemetryEvents);
    EXPECT_EQ(events.front().number, 1);
    // The cut must not split a letter. With a limit of 6 bytes, "x" and two letters make 5, and
    // half of the third would not fit.
    EXPECT_EQ(events.front().detail, detail.substr(0, PlayerRecords::MaxTelemetryTextBytes - 1));
}

TEST_F(OrvaneServiceTest, ABrokenDatabaseStillYieldsAPlayer) {
    const LogRecorder log;
    // The file is spoiled before either device has made a request.
    std::ofstream(root.path() / "cloud" / OrvaneStorage::FileName) << std::string(4096, 'x');
    EXPECT_EQ(phone.player(), "player-1");
    EXPECT_EQ(phone.Write("a"), "ok");
}

} // namespace
} // namespace quillrun
