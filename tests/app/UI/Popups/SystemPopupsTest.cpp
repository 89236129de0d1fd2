/*
 * Opens the system popups and checks what each answer leaves behind: in the saves, in the cloud,
 * in the permissions and in the lists of links and alerts the test platform keeps. The shared
 * fixture finds the top popup and its buttons, and its TapToClose waits until the popup node is
 * gone, so that what follows sees the state after the exit. The derived fixtures prepare one
 * situation each: a cloud conflict, the rating popup with or without stars, and a launch in the
 * holiday season.
 */
#include "app/Saves/SaveText.h"
#include "app/UI/Kit/Effects/UIMaskController.h"
#include "app/UI/Kit/GameScreen.h"
#include "app/UI/Popups/System/AskNotificationsController.h"
#include "app/UI/Popups/System/CheckInternetController.h"
#include "app/UI/Popups/System/DailyRewardController.h"
#include "app/UI/Popups/System/MaskSantaController.h"
#include "app/UI/Popups/System/PopupCloudConflictController.h"
#include "app/UI/Popups/System/PromofetchPopupController.h"
#include "app/UI/Popups/System/RateUsController.h"
#include "core/Masks/MasksSettings.h"
#include "engine/Storage/Json.h"
#include "engine/Storage/Preferences.h"
#include "engine/UI/Image.h"
#include "helpers/Localization/LocalizationManager.h"
#include "helpers/RemoteConfig/QvRemoteConfig.h"
#include "helpers/Settings/RateUsSettings.h"
#include "tests/app/UI/ShellTest.h"

namespace quillrun {
namespace {

class SystemPopupsTest : public ShellTest {
protected:
    using ShellTest::ShellTest;

    // Null when nothing is open, so tests can poll it while a popup comes or goes. Button below
    // has no such check: the top popup must exist and hold a button of that name.
    template <class Controller>
    static Controller* Top() {
        Node* popup = shell().topPopup();
        return popup ? popup->Get<Controller>() : nullptr;
    }
    static ButtonExt& Button(std::string_view name) {
        return *shell().topPopup()->Find(name)->Get<ButtonExt>();
    }
    static int& Coins() { return SavesManager::gameProgress().coinsCount; }
    /// The shipped game has no store page, so a rating would lead nowhere.
    static void GiveTheGameAStorePage() {
        RateUsSettings::Override(
            *FromJson<RateUsSettings>(R"({"_storeLink":{"google":"https://store.test/q"}})"));
    }

    /// Taps a button that closes the popup, and runs until its exit has played to the end.
    void TapToClose(std::string_view name) {
        const Ref<Node> popup = shell().topPopup();
        Tap(name);
        ASSERT_TRUE(RunUntil([&] { return !popup; }));
    }
};

/// Two devices on one cloud: the other one uploads, and then this one saves progress of its own.
class CloudConflictTest : public SystemPopupsTest {
protected:
    // Builds the conflict in order. 350 coins are saved and given a second to upload, the tablet
    // puts 900 in the cloud, and saving 351 here then meets a copy this device didn't write. The
    // test body starts with the choice already on screen.
    void SetUp() override {
        SystemPopupsTest::SetUp();
        SavesManager::gameProgress().tutorialComplete = true;
        Coins() = 350;
        SavesManager::Instance().SaveData();
        RunSeconds(1);
        OtherDeviceEarns(900);
        Coins() = 351;
        SavesManager::Instance().SaveData();
        ASSERT_TRUE(RunUntil([] { return Top<PopupCloudConflictController>() != nullptr; }));
        Settle();
    }

    // The id is taken without a check, so playerId() must hold a value by now.
    std::string Player() const { return *SavesManager::Instance().playerId(); }

    // Reads the cloud before writing to it and ignores the answer. Each request is followed by
    // BeginFrame(0), which gives the tablet a frame of no length to finish it in, and listener has
    // to live until the read has been answered.
    void OtherDeviceEarns(int coins) {
        LifetimeScope listener;
        tablet.gamesService().ReadPlayerBlob(Player(), listener.Begin(), [](const auto&) {});
        tablet.BeginFrame(0);
        tablet.gamesService().WritePlayerBlob(
            Player(),
            SaveText::From(SaveData{.gameProgress = {.tutorialComplete = true, .coinsCount = coins}}), {},
            {});
        tablet.BeginFrame(0);
    }

    // Asks through the tablet, so it gives what the cloud holds and not this device's own save.
    // The answer must have reached blob by the end of BeginFrame, since it is parsed right after.
    int CloudCoins() {
        std::string blob;
        LifetimeScope listener;
        tablet.gamesService().ReadPlayerBlob(
            Player(), listener.Begin(), [&](const auto& result) { blob = result.data->blob.value_or(""); });
        tablet.BeginFrame(0);
        return SaveText::Parse(blob).value().gameProgress.coinsCount;
    }

    // Sharing the platform folder is what makes both devices see one cloud. platform belongs to a
    // base fixture, so it is built before this initializer reads it.
    HeadlessPlatform tablet{{.platformFolder = platform.platformFolder()}};
};

TEST_F(CloudConflictTest, ItShowsBothSidesAndOnlyAChoiceClosesIt) {
    const Node& popup = *shell().topPopup();
    EXPECT_EQ(popup.Find("KeepLocal")->GetInChildren<TextLocalizable>()->text(), "KEEP DEVICE");
    Press(Key::Escape);
    RunSeconds(1);
    EXPECT_TRUE(Top<PopupCloudConflictController>());
    EXPECT_EQ(CloudCoins(), 900) << "nothing is uploaded before the choice";

    Tap("KeepLocal");
    ASSERT_TRUE(RunUntil([] { return !shell().hasScreenOverlay(); }));
    RunSeconds(1);
    EXPECT_EQ(CloudCoins(), 351);
    EXPECT_FALSE(SavesManager::Instance().hasConflict());
}

TEST_F(CloudConflictTest, TakingTheCloudsCopyStartsTheGameAgainWithIt) {
    TapToClose("UseRemote");
    EXPECT_EQ(Coins(), 900);
    // The state may be Logo already, so it can't show a restart by itself; the old screen being
    // destroyed does. The coins are checked on both sides of it, as the restart must not bring the
    // 351 back.
    const Ref<GameScreen> intro = shell().activeScreen();
    ASSERT_TRUE(RunUntil([&] { return !intro; }, 3)) << "the game starts again";
    EXPECT_TRUE(RunUntil([] { return shell().gameState() == GameState::Logo; }));
    EXPECT_EQ(Coins(), 900);
}

TEST_F(CloudConflictTest, AChangeOfStateOffersTheChoiceAgainEvenOverARun) {
    // The second change comes with the popup of the first still unanswered, and there must still
    // be only one of them.
    for (const GameState state : {GameState::MainMenu, GameState::Story}) {
        shell().ChangeGameState(state, ChangeScreenAnimation::None);
        EXPECT_TRUE(RunUntil([] { return Top<PopupCloudConflictController>() != nullptr; }))
            << ToString(state);
        EXPECT_EQ(std::ranges::count_if(
                      shell().popups(),
                      [](const Node* popup) { return popup->Get<PopupCloudConflictController>(); }),
                  1);
    }
}

TEST_F(CloudConflictTest, AChangeOfStateOffersTheChoiceAgainOnceAndItsAnswerIsUploaded) {
    // The second change comes two frames after the first, so an offer under way for the first must
    // not add to that of the second.
    shell().ChangeGameState(GameState::MainMenu, ChangeScreenAnimation::None);
    RunFrames(2);
    shell().ChangeGameState(GameState::MainMenu, ChangeScreenAnimation::FadeIn);
    ASSERT_TRUE(RunUntil([] { return Top<PopupCloudConflictController>() != nullptr; }));
    // Saving meanwhile meets the conflict again.
    Coins() = 352;
    SavesManager::Instance().SaveData();
    RunSeconds(1);
    EXPECT_EQ(Scene::FindAll<PopupCloudConflictController>().size(), 1u);

    Settle();
    TapToClose("KeepLocal");
    RunSeconds(1);
    // The device's copy is the one at the time of the choice: 352, not the 351 that began the
    // conflict.
    EXPECT_EQ(CloudCoins(), 352);
}

/// "Appareil", "Локально" and "クラウド" are wider than the figures below them. Each name keeps its full size
/// in every language, stays clear of the other, and still stands over the middle of its own figures.
TEST_F(CloudConflictTest, TheColumnNamesKeepTheirSizeOverTheirFiguresInEveryLanguage) {
    const Node& popup = *shell().topPopup();
    // Throws rather than give null, as the callers keep a reference for the whole test, through
    // every change of language.
    const auto named = [&](std::string_view key) -> const Label& {
        for (const TextLocalizable* text : popup.GetAllInChildren<TextLocalizable>())
            if (text->localizableKey() == key)
                return *text;
        throw std::runtime_error("no text " + std::string(key));
    };
    const Label& local = named("str.local");
    const Label& remote = named("str.remote");
    for (const std::string& language : LocalizationManager::Instance().languages()) {
        LocalizationManager::Instance().SetLanguage(language);
        RunFrames(1);
        const Rect localName = local.worldTextRect();
        const Rect remoteName = remote.worldTextRect();
        // The gap between the names whichever of them is on the left: spans 10 to 40 and 50 to 90
        // give 50 - 40 = 10, and overlapping spans a negative number.
        const float apart =
            std::max(localName.x, remoteName.x) - std::min(localName.max().x, remoteName.max().x);
        EXPECT_GE(apart, 2) << language << ": the names run together";
        for (const auto& [name, figures] : {std::pair{&local, "Local"}, {&remote, "Remote"}}) {
            EXPECT_EQ(name->drawnFontSize(), name->fontSize()) << language << " " << name->text();
            const float middle = popup.Find(figures)->worldRect().center().x;
            const Rect drawn = name->worldTextRect();
            // The middle of the figures need only fall within the drawn name; exact centring isn't
            // asked for.
            EXPECT_TRUE(drawn.x < middle && middle < drawn.max().x) << language << " " << name->text();
        }
    }
}

class RateUsTest : public SystemPopupsTest {
protected:
    void SetUp() override {
        SystemPopupsTest::SetUp();
        GiveTheGameAStorePage();
        shell().ShowRateUs("stage_complete_10");
        Settle();
    }

    // Stars are numbered from 1, and the search for the fill starts at the star, since each has
    // one of the same name.
    static Node& StarFill(int star) {
        return *shell().topPopup()->Find(fmt::format("Star{}", star))->Find("Fill");
    }

    static int LitStars() {
        int lit = 0;
        for (int star = 1; star <= RateUsController::StarCount; ++star)
            lit += StarFill(star).activeSelf();
        return lit;
    }
};

TEST_F(RateUsTest, AStarMustBeChosenBeforeRatingAndOnlyHighMarksLeadToTheStore) {
    for (const auto& [star, store] : {std::pair{3, false}, {4, true}, {5, true}}) {
        // The fixture's popup serves the first mark; rating closes it, so each later round opens a
        // new one, which must start with no star chosen.
        if (!Top<RateUsController>()) {
            shell().ShowRateUs("stage_complete_40");
            Settle();
        }
        EXPECT_EQ(Button("Rate").state(), ButtonExtState::Disabled);
        Tap(fmt::format("Star{}", star));
        EXPECT_EQ(LitStars(), star);
        EXPECT_EQ(Top<RateUsController>()->stars(), star);
        TapToClose("Rate");
        EXPECT_TRUE(SavesManager::saveData().rateUsDone);
        // The list of opened links grows over the rounds: 0 after three stars, 1 after four, 2
        // after five.
        EXPECT_EQ(platform.system().openedUrls().size(), store ? 1u + (star == 5) : 0u) << star;
    }
}

TEST_F(RateUsTest, WithoutAStorePageAHighMarkOpensNothing) {
    RateUsSettings::Override({});
    Tap("Star5");
    TapToClose("Rate");
    EXPECT_TRUE(SavesManager::saveData().rateUsDone);
    EXPECT_TRUE(platform.system().openedUrls().empty());
}

TEST_F(RateUsTest, ClosingItAsksAgainAnotherTime) {
    TapToClose("Close");
    EXPECT_FALSE(SavesManager::saveData().rateUsDone);
    EXPECT_TRUE(platform.system().openedUrls().empty());
}

/// Tuned to ask without stars, and to offer no way out for the first two seconds.
class PlainRateUsTest : public SystemPopupsTest {
protected:
    void SetUp() override {
        // The config is stored before the base SetUp, so that it is already there when the shell
        // comes up.
        Preferences::current().SetString(
            QvRemoteConfig::ConfigKey,
            R"({"is_need_show_stars_on_rate_us_popup":false,"seconds_to_show_rate_us_close_button":2})");
        SystemPopupsTest::SetUp();
        GiveTheGameAStorePage();
        shell().ShowRateUs("stage_complete_10");
        Settle();
    }
};

TEST_F(PlainRateUsTest, TheCloseButtonWaitsForItsDelayAndRatingCountsAsFiveStars) {
    EXPECT_FALSE(shell().topPopup()->Find("Star1")->active());
    EXPECT_EQ(Button("Rate").state(), ButtonExtState::Normal);
    EXPECT_EQ(Button("Close").state(), ButtonExtState::Disabled);
    Press(Key::Escape);
    RunSeconds(1);
    EXPECT_TRUE(Top<RateUsController>()) << "the back button waits for the close button";

    ASSERT_TRUE(RunUntil([] { return Button("Close").state() == ButtonExtState::Normal; }, 2));
    // No star is ever chosen, yet the link still opens: without stars, Rate counts as the full
    // mark.
    EXPECT_EQ(Top<RateUsController>()->stars(), 0);
    TapToClose("Rate");
    EXPECT_TRUE(SavesManager::saveData().rateUsDone);
    EXPECT_EQ(platform.system().openedUrls().size(), 1u) << "five stars lead to the store";
}

TEST_F(SystemPopupsTest, TheRateUsHintPulsesTheStarsAlongTheHandInEitherReadingDirection) {
    for (const std::string_view language : {"english", "arabic"}) {
        LocalizationManager::Instance().SetLanguage(language);
        shell().ShowRateUs("stage_complete_10");
        Settle();
        const Node& popup = *shell().topPopup();
        const Node& hand = *popup.Find("Hand");
        ASSERT_TRUE(RunUntil([&] { return hand.active(); }, 2)) << language;
        // Read as soon as the hand appears, before its motion takes it away from its start.
        const float handStart = hand.position().x;
        const auto pulsed = [&] {
            for (int star = 1; star <= RateUsController::StarCount; ++star)
                if (popup.Find(fmt::format("Star{}", star))->localScale().x > 1.1f)
                    return star;
            return 0;
        };
        ASSERT_TRUE(RunUntil([&] { return pulsed() != 0; }, 1)) << language;
        EXPECT_EQ(pulsed(), 1) << language;
        const float first = popup.Find("Star1")->position().x;
        const float last = popup.Find(fmt::format("Star{}", RateUsController::StarCount))->position().x;
        // Distances hold in both directions: a hand at -120 with stars from -100 to 100 gives 20
        // against 220, and the mirrored row gives the same.
        EXPECT_LT(std::abs(first - handStart), std::abs(last - handStart)) << language;
        TapToClose("Close");
    }
}

TEST_F(SystemPopupsTest, TheDailyRewardPaysEveryDayMissedOnce) {
    data().subscriptionRewardCount();
    // Two days in seconds. With the day already due that makes three rewards of 400, or 1200.
    platform.clock().setUtcNow(platform.clock().utcNow() + 2 * 86'400);
    shell().ShowDailyReward("main_screen_enter");
    Settle();
    EXPECT_EQ(Top<DailyRewardController>()->rewardValue(), 3 * 400);
    Press(Key::Escape);
    EXPECT_TRUE(Top<DailyRewardController>()) << "only claiming closes it";

    const int before = Coins();
    RunSeconds(0.5f);
    TapToClose("Claim");
    EXPECT_EQ(Coins(), before + 1200);
    EXPECT_EQ(data().subscriptionRewardCount(), 0);
}

TEST_F(SystemPopupsTest, WhatsNewOpensOnlyWhenAskedForAndPaysItsGiftOnce) {
    EXPECT_FALSE(shell().ShowWhatsNew("main_screen_enter"));
    data().showWhatsNewPopup = true;
    ASSERT_TRUE(shell().ShowWhatsNew("main_screen_enter"));
    EXPECT_FALSE(data().showWhatsNewPopup) << "it is asked for once";
    Settle();
    const int before = Coins();
    const Ref<Node> popup = shell().topPopup();
    Press(Key::Escape);
    // The second press must not pay the gift again: 600 more coins instead of 300 would show it.
    Press(Key::Escape);
    ASSERT_TRUE(RunUntil([&] { return !popup; }));
    EXPECT_EQ(Coins(), before + 300);
}

TEST_F(SystemPopupsTest, ThePromoLinkSaysWhyItCannotOpenAndStays) {
    shell().ShowPromoFetchPopup("deep_link_activated");
    Settle();
    platform.system().setNetworkReachable(false);
    Tap("OpenLink");
    platform.alerts().Press(0);
    platform.system().setNetworkReachable(true);
    RunSeconds(1);
    Tap("OpenLink");
    ASSERT_EQ(platform.alerts().shown().size(), 2u);
    EXPECT_EQ(platform.alerts().shown()[0].message, "No internet connection");
    EXPECT_EQ(platform.alerts().shown()[1].message, "Something went wrong") << "there are no links to follow";
    EXPECT_TRUE(shell().topPopup()->Get<PromofetchPopupController>());
}

TEST_F(SystemPopupsTest, TheNoInternetPopupGoesWhenTheNetworkIsBack) {
    platform.system().setNetworkReachable(false);
    GameStateController::InstantiatePopup(CheckInternetTemplate, "main_screen_enter");
    Settle();
    // A second offline shows the popup doesn't leave by itself; later the network alone, with no
    // press, takes it away.
    RunSeconds(1);
    ASSERT_TRUE(shell().topPopup()->Get<CheckInternetController>());
    platform.system().setNetworkReachable(true);
    EXPECT_TRUE(RunUntil([] { return !shell().hasScreenOverlay(); }, 2));
}

TEST_F(SystemPopupsTest, TheRemindersQuestionIsAskedOnceAndAllowingItAsksTheSystem) {
    EXPECT_FALSE(shell().ShowAskNotifications("first_free_chest_opened")) << "not during the tutorial";
    SavesManager::gameProgress().tutorialComplete = true;
    // Refusing goes first because the permission isn't put back between rounds: after Allow it
    // would still be allowed. The two saved flags are reset, since either answer marks the
    // question as asked.
    for (const bool allow : {false, true}) {
        data().setNotificationAsked(false);
        data().setNotificationsOn(false);
        ASSERT_TRUE(shell().ShowAskNotifications("first_free_chest_opened"));
        Settle();
        TapToClose(allow ? "Allow" : "NotNow");
        EXPECT_TRUE(data().notificationAsked());
        EXPECT_EQ(data().notificationsOn(), allow);
        EXPECT_EQ(platform.notifications().permission() == NotificationPermission::Allowed, allow);
        EXPECT_FALSE(shell().ShowAskNotifications("first_free_chest_opened")) << "asked already";
    }
}

TEST_F(SystemPopupsTest, AllowingRemindersInTheSystemClosesTheQuestion) {
    SavesManager::gameProgress().tutorialComplete = true;
    shell().ShowAskNotifications("first_free_chest_opened");
    Settle();
    ASSERT_TRUE(Top<AskNotificationsController>());
    // Losing and regaining focus stands for a visit to the system settings, where the permission
    // is granted.
    engine->SetFocus(false);
    RunFrames(2);
    platform.notifications().setPermission(NotificationPermission::Allowed);
    engine->SetFocus(true);
    EXPECT_TRUE(RunUntil([] { return !shell().hasScreenOverlay(); }));
}

/// Launched in December, when the holiday mask is about.
class HolidayMaskTest : public SystemPopupsTest {
protected:
    // The launch time, in seconds, goes to the base constructor, so it holds before SetUp runs.
    HolidayMaskTest() : SystemPopupsTest(1'766'232'000) {}
};

TEST_F(HolidayMaskTest, WearingItShowsAtOnce) {
    const int mask = MasksSettings::newYearMaskId();
    ASSERT_GT(mask, 0);
    GameStateController::InstantiatePopup(MaskSantaTemplate, "new_year", mask);
    Settle();
    Tap("Select");
    EXPECT_EQ(data().activeMaskId(), mask);
    EXPECT_EQ(Button("Select").state(), ButtonExtState::Disabled);
    EXPECT_TRUE(shell().topPopup()->GetInChildren<UIMaskController>()->animating());
}

TEST_F(HolidayMaskTest, ItIsOfferedOnceInSixtyDaysAndWearingItUsesThemUpAllTheSame) {
    const int mask = MasksSettings::newYearMaskId();
    // Even an ask that shows nothing starts the sixty days, which is why the next one fails with
    // the mask off.
    data().setActiveMaskId(mask);
    EXPECT_FALSE(shell().ShowPopupMaskSanta()) << "it is worn already";
    data().setActiveMaskId(0);
    EXPECT_FALSE(shell().ShowPopupMaskSanta()) << "the sixty days began with the first ask";

    // Forgets the last ask, as if the sixty days had passed. Closing the popup without wearing the
    // mask then counts as an offer all the same.
    Preferences::current().DeleteKey("msk.snt.shw");
    ASSERT_TRUE(shell().ShowPopupMaskSanta());
    Settle();
    Press(Key::Escape);
    ASSERT_TRUE(RunUntil([] { return !shell().hasScreenOverlay(); }));
    EXPECT_FALSE(shell().ShowPopupMaskSanta()) << "not again for a while";
}

} // namespace
} // namespace quillrun
