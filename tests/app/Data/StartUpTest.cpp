/*
 * Checks how the game starts, relaunches, restarts and changes players, and what each of these
 * keeps or resets. Start-up runs in steps that wait for the fake games service, so tests let time
 * pass before they look. Faults injected into the service delay or fail single calls. The shell
 * records the screen changes asked for, and TakeCalls empties that record, so each check sees only
 * what came after the one before.
 */
#include "helpers/Localization/LocalizationManager.h"
#include "tests/app/ModelTest.h"

namespace quillrun {
namespace {

using testing::ElementsAre;

class StartUpTest : public ModelTest {
protected:
    void SwitchTo(const std::string& player) {
        // Drops earlier shell calls so that the caller can check those of the switch alone.
        shell.TakeCalls();
        platform.gamesService().SwitchPlayer(player);
        RunSeconds(1);
        // A failed ASSERT leaves only this helper; the test that called it goes on.
        ASSERT_EQ(data().orvanePlayerId(), player);
    }
};

TEST_F(StartUpTest, TakesItsStepsOnceAndInOrder) {
    StartModel();
    // The model has already started, so calling these again must add no step and register no
    // channel twice.
    data().Initialize();
    data().InitServices();
    data().InitializeGameServices();
    RunSeconds(1);
    EXPECT_THAT(data().initializationSteps(),
                ElementsAre("01_appstart", "02_alertmessenger", "03_qvremoteconfig", "04_savesmanager",
                            "05_applicationidentity", "06_qvtimemanager", "07_localizationmanager",
                            "08_initgameresources", "09_consent", "10_qvremoteconfigupdate",
                            "11_notifications", "12_eventsandoffers", "13_gameservices", "14_gameservices"));
    EXPECT_EQ(platform.notifications().channels().size(), 11u);
    EXPECT_EQ(data().tutorialStep(), TutorialStep::SwipeRight);
    EXPECT_EQ(data().energyCount(), 5);
    EXPECT_NEAR(SavesManager::analyticsData().playTimeFloat, 1, 0.3);
}

TEST_F(StartUpTest, KeepsAskingForAPlayer) {
    platform.gamesService().Inject(OrvaneCall::Profile, OrvaneFault::Fail());
    // With the player call failing, start-up does not get as far as the consent, however long it
    // waits.
    platform.gamesService().Inject(OrvaneCall::Player, OrvaneFault::Fail());
    data().Initialize();
    data().InitServices();
    RunSeconds(7);
    EXPECT_FALSE(data().userConsentGranted());

    // Only the player call works again; the profile still fails and must not hold up the start.
    // The next attempt is not immediate: one second later nothing has changed, but three more are
    // enough.
    platform.gamesService().Inject(OrvaneCall::Player, {});
    RunSeconds(1);
    EXPECT_FALSE(data().userConsentGranted());
    EXPECT_TRUE(RunUntil([] { return data().servicesInitialised(); }, 3));
}

TEST_F(StartUpTest, TheDeviceSetsTheLanguageUntilThePlayerChooses) {
    platform.system().setLanguage("French");
    StartPastTutorial();
    EXPECT_EQ(data().currentLanguage(), "french");
    // An unknown language gives English rather than keeping French. The later choice of Arabic
    // outlives the relaunch, although the device still reports French.
    data().setCurrentLanguage("klingon");
    EXPECT_EQ(data().currentLanguage(), "english");
    data().setCurrentLanguage("arabic");

    Relaunch();
    EXPECT_EQ(LocalizationManager::Instance().currentLanguage(), "arabic");
}

TEST_F(StartUpTest, WithoutATutorialTheStartingPurseIsGivenOnce) {
    Tune(R"({"tutorial_enabled":false,"currency_coins_quantity_at_start":300})");
    StartModel();
    EXPECT_EQ(data().tutorialStep(), TutorialStep::Complete);
    EXPECT_TRUE(data().ChangeCoinsCountBy(-100, "", "", true));
    // The 300 coins must not be given again: 300 - 100 leaves 200.
    Relaunch();
    EXPECT_EQ(data().coinsCount(), 200);
}

TEST_F(StartUpTest, ThePreviousBestsAndTheActiveStageComeFromThePlayersOwnSave) {
    StartPastTutorial();
    data().ProcessArcadeResults(900, 70);
    // Far more stages than the game is expected to have. After the relaunch the active stage is
    // held to the last existing index, or to 0 if there are none.
    progress().stages.resize(5000);
    data().setActiveStoryStage(4999);
    Relaunch();
    EXPECT_EQ(data().prevBestScore(), 900);
    EXPECT_EQ(data().prevBestDistance(), 70);
    EXPECT_EQ(data().activeStoryStage(), std::max(data().storyStagesCount() - 1, 0));

    SwitchTo("second");
    EXPECT_EQ(data().prevBestScore(), 0);
}

TEST_F(StartUpTest, ARunLeftOpenIsCreditedAtTheNextStart) {
    StartPastTutorial();
    BeginRun(GameplayType::Arcade);
    run().score = 400;
    // The run was never finished, so the next start settles it as Game_Closed. The second relaunch
    // must find nothing left to credit, or the total would be 800.
    Relaunch();
    EXPECT_EQ(data().bestScore(), 400);
    EXPECT_EQ(data().lastGameplayData().result, GameplayResult::Game_Closed);
    Relaunch();
    EXPECT_EQ(data().allScore(), 400);
}

TEST_F(StartUpTest, ARunLeftOpenDoesNotLeakThroughARestart) {
    StartPastTutorial();
    BeginRun(GameplayType::Arcade);
    run().score = 400;
    // The open run is credited before the new start, which keeps its 400 points as the best score.
    // The next run then begins with score 0 and start number 1.
    data().RestartGame();
    EXPECT_THAT(shell.TakeCalls(), ElementsAre("state Undefined", "loading true"));
    RunSeconds(1.1f);
    EXPECT_THAT(shell.TakeCalls(), ElementsAre("loading false", "state Logo"));

    BeginRun(GameplayType::Story);
    EXPECT_EQ(run().score, 0);
    EXPECT_EQ(run().startNumber, 1);
    EXPECT_EQ(data().bestScore(), 400);
}

TEST_F(StartUpTest, ASwitchOfPlayerKeepsEachOnesProgressApart) {
    StartPastTutorial();
    // A copy, because the model's own id changes with the switch.
    const std::string first = *data().orvanePlayerId();
    data().ChangeCoinsCountBy(70, "", "", true);
    // The chosen tab is not part of a player's progress, and the switch sets it back to the
    // default.
    data().activeTab = 0;

    SwitchTo("second");
    EXPECT_THAT(shell.TakeCalls(),
                ElementsAre("state Undefined", "loading true", "loading false", "state Logo"));
    EXPECT_EQ(data().coinsCount(), 0);
    EXPECT_EQ(data().tutorialStep(), TutorialStep::SwipeRight);
    EXPECT_EQ(data().activeTab, DataManager::DefaultTab);

    SwitchTo(first);
    EXPECT_EQ(data().coinsCount(), 70);
    EXPECT_EQ(data().tutorialStep(), TutorialStep::Complete);
}

TEST_F(StartUpTest, ASwitchWaitsForTheUploadAndGivesWayToALaterOne) {
    StartPastTutorial();
    const std::string first = *data().orvanePlayerId();
    data().ChangeCoinsCountBy(70, "", "", true);
    // The first player's save takes two seconds to upload. The switch must wait for it, so after
    // one second the first player is still active.
    platform.gamesService().Inject(OrvaneCall::WriteBlob, OrvaneFault::Late(2));
    platform.gamesService().SwitchPlayer("second");
    RunSeconds(1);
    EXPECT_EQ(data().orvanePlayerId(), first);

    platform.gamesService().Inject(OrvaneCall::WriteBlob, {});
    // Arrives while the switch to "second" is still waiting and replaces it. The game therefore
    // restarts only once, and the first player's 70 coins are found again later.
    platform.gamesService().SwitchPlayer("third");
    RunSeconds(3);
    EXPECT_EQ(data().orvanePlayerId(), "third");
    EXPECT_THAT(shell.TakeCalls(), testing::Contains("state Logo").Times(1));
    SwitchTo(first);
    EXPECT_EQ(data().coinsCount(), 70);
}

TEST_F(StartUpTest, HalfAMinuteAwayBeginsANewSession) {
    StartModel();
    const std::string session = data().sessionId();
    // 29 seconds away keep the session, 30 begin a new one, so the limit itself already counts as
    // a new session.
    for (const int away : {29, 30}) {
        engine->SetFocus(false);
        Skip(away);
        engine->SetFocus(true);
        EXPECT_EQ(data().sessionId() == session, away == 29);
    }
}

TEST_F(StartUpTest, LinksArriveAtTheLaunchAndWhileRunning) {
    using testing::Pair;
    platform.system().setLaunchLink("quillrun://open?action=shop");
    StartModel();
    // Counting starts after the launch link has been taken in, so only links sent while running
    // are counted.
    const int& raised = Count(DataManager::OnDeepLinkActivated);
    // A link without parameters raises nothing and leaves the earlier data as it was. The next one
    // replaces that data entirely: "action" is gone and only "name" remains.
    platform.system().SendLink("quillrun://open");
    RunFrames();
    EXPECT_THAT(data().appActivationData(), ElementsAre(Pair("action", "shop")));
    platform.system().SendLink("quillrun://open?name=snake");
    RunFrames();
    EXPECT_THAT(data().appActivationData(), ElementsAre(Pair("name", "snake")));
    EXPECT_EQ(raised, 1);
}

} // namespace
} // namespace quillrun
