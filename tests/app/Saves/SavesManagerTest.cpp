/*
 * Plays launches, saves, faults and conflicts of one device against a cloud that a second device,
 * the tablet, also writes to. Launch restarts the engine, initializes SavesManager and signs in,
 * which reads the cloud; Earn then stores progress under the player's key in Preferences and asks
 * for an upload. Uploads finish only as frames run, so a test has to run frames or seconds before
 * it looks at the cloud. It looks through the tablet, which the injected faults do not touch.
 */
#include "app/Saves/SavesManager.h"

#include "app/Saves/SaveText.h"
#include "engine/Storage/Database.h"
#include "engine/Storage/Preferences.h"
#include "engine/Time/Time.h"
#include "platform/Orvane/OrvaneStorage.h"
#include "tests/support/EngineTest.h"

namespace quillrun {
namespace {

const std::string Player = "player-1";
// Ends in the value of Player, so the two must change together. It is spelled out in full, so a
// change of the key, which would leave stored saves unfound, fails here.
const std::string PlayerKey = "zemra.saves.player-1";
/// Longer than the game waits for an answer.
constexpr float TooLate = 4;

/// Plays on as the game does between its saves: the play time grows every frame.
class PlayClock final : public Component {
    void EveryFrame() override {
        // Launch adds the clock before it initializes the manager, so there may be no save to
        // count in yet.
        if (SavesManager::Instance().initialized())
            SavesManager::analyticsData().playTimeFloat += Time::delta();
    }
};

/// The game on one device, with the real games service and a second device on the same cloud. Progress is
/// told apart by its coins.
struct SavesManagerTest : EngineTest {
    static SavesManager& saves() { return SavesManager::Instance(); }
    // Looked up at each call, so it follows whichever save is in use after a launch or a switch of
    // player.
    static int& coins() { return SavesManager::gameProgress().coinsCount; }

    // The player must be set before the read, which is made for that player. A failed ASSERT_TRUE
    // leaves only this function; the test itself runs on.
    void SignIn(const std::string& player = Player) {
        saves().setPlayerId(player);
        saves().UpdateRemoteSaves();
        ASSERT_TRUE(
            RunUntil([] { return saves().isRemoteSavesExists() && !saves().remoteSyncInProgress(); }));
    }

    void Launch() {
        RestartEngine();
        if (playing)
            Node::Create().Add<PlayClock>();
        // Subscribed anew after each restart, and before Initialize, so that a conflict found
        // while signing in is counted. The count itself runs on across launches.
        SavesManager::OnSavesConflictDetected.Subscribe(saves(), [this] { ++conflicts; });
        saves().Initialize();
        SignIn();
    }

    static void Earn(int total) {
        // Progress with an unfinished tutorial is discarded by validation, so coins alone would
        // not last.
        SavesManager::gameProgress().tutorialComplete = true;
        coins() = total;
        saves().SaveData();
    }

    void EarnAndWait(int total) {
        Earn(total);
        // Twice the longest wait: by then an upload has been answered or given up, and a late
        // answer has come in too.
        RunSeconds(2 * TooLate);
    }

    std::string CloudBlob() {
        std::string blob;
        // Declared after blob and so destroyed before it: the callback cannot outlive the string
        // that it writes to.
        LifetimeScope listener;
        tablet.gamesService().ReadPlayerBlob(
            Player, listener.Begin(), [&](const auto& result) { blob = result.data->blob.value_or(""); });
        // Lets the tablet deliver the answer; before this frame blob is still empty.
        tablet.BeginFrame(0);
        return blob;
    }

    int CloudCoins() { return SaveText::Parse(CloudBlob()).value().gameProgress.coinsCount; }

    void WriteOnTablet(const std::string& blob) {
        // Reads first, so that the tablet has seen the current cloud copy when it writes.
        CloudBlob();
        tablet.gamesService().WritePlayerBlob(Player, blob, {}, {});
        tablet.BeginFrame(0);
    }

    // The muted music marks the tablet's save, which shows whether settings came over along with
    // the coins.
    void EarnOnTablet(int total) {
        WriteOnTablet(SaveText::From(
            SaveData{.muteMusic = true, .gameProgress = {.tutorialComplete = true, .coinsCount = total}}));
    }

    void Inject(OrvaneCall call, OrvaneFault fault) { platform.gamesService().Inject(call, fault); }

    // With PlayClock running, the play time tells apart two saves that hold the same coins but
    // were made in different frames.
    static double PlayTime(const std::string& text) {
        return SaveText::Parse(text).value().analyticsData.playTimeFloat;
    }

    // Sharing the platform folder is what puts both devices on one cloud.
    HeadlessPlatform tablet{{.platformFolder = platform.platformFolder()}};
    int conflicts = 0;
    /// Each launch adds a PlayClock.
    bool playing = false;
};

TEST_F(SavesManagerTest, AFirstLaunchUploadsANewSaveAndTheNextFindsTheProgress) {
    Launch();
    EXPECT_TRUE(saves().isFirstLaunch());
    EXPECT_EQ(CloudCoins(), 0);
    EarnAndWait(50);
    EXPECT_EQ(Preferences::current().GetString(PlayerKey), CloudBlob());

    Launch();
    EXPECT_FALSE(saves().isFirstLaunch());
    EXPECT_EQ(coins(), 50);
}

TEST_F(SavesManagerTest, OnlyAChangeOrForceIsUploadedAndReadsAreThrottled) {
    Launch();
    EarnAndWait(50);
    // Nothing has changed since the last upload, so this starts none; the forced save below does.
    saves().SaveData();
    EXPECT_FALSE(saves().remoteSyncInProgress());
    saves().SaveData(true);
    EXPECT_TRUE(saves().remoteSyncInProgress());

    // Too soon after the last read, so the call is ignored and the flag stays up. Once 30 seconds
    // have passed a new read starts and takes it down.
    saves().UpdateRemoteSaves();
    EXPECT_TRUE(saves().isRemoteSavesExists());
    platform.clock().Advance(30);
    saves().UpdateRemoteSaves();
    EXPECT_FALSE(saves().isRemoteSavesExists());
}

TEST_F(SavesManagerTest, LosingFocusSavesOnlyAfterTheTutorial) {
    Launch();
    // The unfinished tutorial has to come first: a key once written would still be there in the
    // second round.
    for (const bool tutorialComplete : {false, true}) {
        SavesManager::gameProgress().tutorialComplete = tutorialComplete;
        engine->SetFocus(false);
        EXPECT_EQ(Preferences::current().HasKey(PlayerKey), tutorialComplete);
        engine->SetFocus(true);
    }
}

TEST_F(SavesManagerTest, ANewerCloudSaveReplacesTheWholeLocalOne) {
    Launch();
    EarnAndWait(50);
    EarnOnTablet(80);
    Launch();
    EXPECT_EQ(coins(), 80);
    EXPECT_TRUE(SavesManager::saveData().muteMusic);
    EXPECT_EQ(SaveText::Parse(Preferences::current().GetString(PlayerKey))->gameProgress.coinsCount, 80);
    // The local progress had reached the cloud before the tablet wrote, so nothing is lost and the
    // player is not asked.
    EXPECT_EQ(conflicts, 0);
}

TEST_F(SavesManagerTest, ThePlayerChoosesInAConflictAndUploadsGoOnAfterwards) {
    Launch();
    for (const bool keepLocal : {true, false}) {
        EarnOnTablet(80);
        Earn(40);
        EarnAndWait(50);
        ASSERT_TRUE(saves().hasConflict());
        EXPECT_EQ(coins(), 50);
        EXPECT_EQ(saves().gameProgressRemote()->coinsCount, 80);
        EarnAndWait(51);
        EXPECT_EQ(CloudCoins(), 80) << "uploaded before the choice";

        keepLocal ? saves().SolveConflictWithLocalData() : saves().SolveConflictWithRemoteData();
        RunFrames(2);
        EXPECT_EQ(CloudCoins(), keepLocal ? 51 : 80);
        // The choice covers progress, not settings: even with the tablet's 80 coins taken, its
        // muted music is not.
        EXPECT_FALSE(SavesManager::saveData().muteMusic);
        EarnAndWait(99);
        EXPECT_EQ(CloudCoins(), 99);
    }
    EXPECT_EQ(conflicts, 2);
}

TEST_F(SavesManagerTest, UploadsGoOnWhenValidationChangesTheChosenCloudCopy) {
    Launch();
    // With its tutorial unfinished it is made anew, at the time of each validation.
    WriteOnTablet("{}");
    EarnAndWait(50);
    ASSERT_TRUE(saves().hasConflict());
    // The copy taken differs from the text in the cloud once it is validated. That difference must
    // not hold up the upload of 5.
    saves().SolveConflictWithRemoteData();
    EarnAndWait(5);
    EXPECT_EQ(CloudCoins(), 5);
}

TEST_F(SavesManagerTest, CopiesWithEqualProgressAreNoConflict) {
    Launch();
    Earn(50);
    Launch();
    SaveData muted = SavesManager::saveData();
    muted.muteSound = true;
    WriteOnTablet(SaveText::From(muted));
    saves().SaveData(true);
    RunFrames(3);
    EXPECT_EQ(conflicts, 0);
    // With equal progress the local copy wins without a question, so the tablet's muted sound is
    // overwritten.
    EXPECT_FALSE(SaveText::Parse(CloudBlob())->muteSound);
}

TEST_F(SavesManagerTest, ACloudThatCannotBeReadIsNeverOverwrittenUnasked) {
    int cloudCoins = 100;
    for (const OrvaneCall call : {OrvaneCall::ListBlobs, OrvaneCall::ReadBlob}) {
        for (const OrvaneFault fault :
             {OrvaneFault::Fail(), OrvaneFault::Hang(), OrvaneFault::Late(TooLate)}) {
            // With writes working, an untouched cloud proves that the game itself held back; with
            // the same fault on both, that failing writes change nothing.
            for (const OrvaneFault writeFault : {OrvaneFault(), fault}) {
                // A new total each round, so that a copy left from the round before cannot pass
                // for this one.
                EarnOnTablet(++cloudCoins);
                Inject(call, fault);
                Inject(OrvaneCall::WriteBlob, writeFault);
                Launch();
                EarnAndWait(7);
                EarnAndWait(8);
                EXPECT_EQ(CloudCoins(), cloudCoins);

                Inject(call, {});
                Inject(OrvaneCall::WriteBlob, {});
                Launch();
                ASSERT_TRUE(saves().hasConflict());
                saves().SolveConflictWithRemoteData();
                RunFrames(2);
                EXPECT_EQ(coins(), cloudCoins);
            }
        }
    }
}

TEST_F(SavesManagerTest, ProgressThatMissedTheCloudIsThereAtTheNextLaunch) {
    Launch();
    int total = 0;
    for (const OrvaneFault fault : {OrvaneFault(), OrvaneFault::Fail(), OrvaneFault::Hang()}) {
        Inject(OrvaneCall::WriteBlob, fault);
        Earn(++total);
        Earn(++total); // Still waits for its turn when the game quits.
        Launch();
        EXPECT_EQ(coins(), total);
        EXPECT_EQ(CloudCoins(), total);
    }
    EXPECT_EQ(conflicts, 0);
}

/// Another device, or anything else that holds the cloud's store, makes this device's writes fail as they
/// would in use: the service cannot take them at all.
TEST_F(SavesManagerTest, WinsThatTheCloudCouldNotTakeAreNeverOverwrittenUnseen) {
    const auto earnWhileLocked = [&](int total) {
        Database holder(platform.platformFolder() / OrvaneStorage::FileName);
        // Takes SQLite's write lock, which is held until holder is destroyed at the end of the
        // lambda, so the earning and waiting must happen in here.
        holder.Run("BEGIN IMMEDIATE");
        EarnAndWait(total);
    };
    Launch();
    EarnAndWait(10);

    // Tried again while the game runs.
    earnWhileLocked(20);
    EXPECT_EQ(CloudCoins(), 10);
    RunSeconds(SavesManager::RetrySeconds);
    EXPECT_EQ(CloudCoins(), 20);

    // Sent at the next start when the cloud has not moved on.
    earnWhileLocked(30);
    Launch();
    EXPECT_EQ(coins(), 30);
    EXPECT_EQ(CloudCoins(), 30);

    // A conflict when it has, with both copies, however often the game starts before the choice.
    earnWhileLocked(50);
    EarnOnTablet(80);
    // No choice is made in the first round, so the second start must find both copies again. Each
    // start reports the conflict, hence 2 at the end.
    for (int launch = 0; launch < 2; ++launch) {
        Launch();
        ASSERT_TRUE(saves().hasConflict());
        EXPECT_EQ(coins(), 50);
        EXPECT_EQ(saves().gameProgressRemote()->coinsCount, 80);
    }
    saves().SolveConflictWithLocalData();
    RunFrames(2);
    EXPECT_EQ(CloudCoins(), 50);
    Launch();
    EXPECT_EQ(coins(), 50);
    EXPECT_EQ(conflicts, 2);
}

/// While the store says the cloud may lack its save, a start that cannot clear that mark, or a kill before it
/// is cleared, sends the stored save again at the next start. The cloud must never have been given anything
/// later than that, or the next start takes it back.
TEST_F(SavesManagerTest, WhileTheCloudMayLackTheStoredSaveOnlyThatIsSent) {
    playing = true;
    Launch();
    EarnAndWait(10);

    // Quitting while an upload waits its turn.
    Inject(OrvaneCall::WriteBlob, OrvaneFault::Late(1));
    Earn(20);
    Earn(30);
    // The play time in memory runs ahead of the stored text, so sending live data at the next
    // start would show.
    RunFrames(10);
    const std::string waiting = Preferences::current().GetString(PlayerKey);
    Inject(OrvaneCall::WriteBlob, {});
    Launch();
    EXPECT_EQ(PlayTime(CloudBlob()), PlayTime(waiting));

    // A start on a store that cannot be written, after an upload that failed.
    Inject(OrvaneCall::WriteBlob, OrvaneFault::Fail());
    Earn(40);
    RunFrames(10);
    Inject(OrvaneCall::WriteBlob, {});
    const std::string unsent = Preferences::current().GetString(PlayerKey);
    {
        // Locks this device's own store, so the launch can send the save but not clear the mark.
        // The block ends before the next launch, which can write again.
        Database holder(platform.dataFolder() / Preferences::FileName);
        holder.Run("BEGIN IMMEDIATE");
        Launch();
        EXPECT_TRUE(log.TakeError("Cannot write"));
    }
    EXPECT_EQ(PlayTime(CloudBlob()), PlayTime(unsent));
    Launch();
    EXPECT_EQ(PlayTime(CloudBlob()), PlayTime(unsent));
    EXPECT_EQ(coins(), 40);
    EXPECT_EQ(conflicts, 0);
}

TEST_F(SavesManagerTest, EachPlayerKeepsTheirOwnProgressThroughASwitch) {
    Launch();
    Inject(OrvaneCall::WriteBlob, OrvaneFault::Late(1));
    Earn(40);
    platform.gamesService().SwitchPlayer("guest");
    // The manager changes players only in SignIn, so these coins still belong to the first player,
    // although the service has already switched.
    Earn(50);
    SignIn("guest");
    EXPECT_EQ(coins(), 0);
    EarnAndWait(3);

    platform.gamesService().SwitchPlayer(Player);
    SignIn();
    EXPECT_EQ(coins(), 50);
    EXPECT_EQ(conflicts, 0);
}

TEST_F(SavesManagerTest, TextsThatDoNotParseAreSetAside) {
    Preferences::current().SetString(PlayerKey, "{\"broken");
    WriteOnTablet("[cloud");
    Launch();
    EarnAndWait(5);
    EXPECT_EQ(CloudCoins(), 5);
    EXPECT_EQ(Preferences::current().GetString("unreadable." + PlayerKey), "{\"broken");
    EXPECT_EQ(Preferences::current().GetString("unreadable.remote." + Player), "[cloud");
    EXPECT_TRUE(log.TakeError("Failed Parse SaveData"));
}

TEST_F(SavesManagerTest, AConflictWithUnreadableCopiesEndsWithWhatCanBeRead) {
    const auto withCoins = [](int total) {
        return SaveText::From(SaveData{.gameProgress = {.tutorialComplete = true, .coinsCount = total}});
    };
    // The order matters: in the last case neither copy can be read, and the 50 expected is the
    // progress left on the device by the case before.
    const std::tuple<std::string, std::string, int> cases[] = {
        {"{local", withCoins(80), 80}, {withCoins(50), "{remote", 50}, {"{local", "{remote", 50}};
    for (const auto& [local, remote, expected] : cases) {
        WriteOnTablet(remote);
        // Written without first reading what the tablet has just put there, so the two copies
        // collide in the cloud.
        platform.gamesService().WritePlayerBlob(Player, local, {}, {});
        Launch();
        EXPECT_EQ(coins(), expected);
        EXPECT_EQ(CloudCoins(), expected);
    }
    EXPECT_EQ(conflicts, 0);
    EXPECT_TRUE(log.TakeError("Failed Parse SaveData"));
}

TEST_F(SavesManagerTest, OnlyTheFullResetReachesTheCloud) {
    Launch();
    EarnAndWait(50);
    saves().ResetLocalSaves();
    RunFrames(2);
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(CloudCoins(), 50);
    saves().ResetAllSaves();
    RunFrames(2);
    EXPECT_EQ(CloudCoins(), 0);
}

} // namespace
} // namespace quillrun
