/*
 * Follows reward icons from their starting point to the counter they fly to, and checks when they
 * land, how that sounds and what happens when there is no counter. Landings are read from the
 * recorded audio, and the icons still in the air are the children of the animation's node.
 */
#include "app/UI/Kit/ResourceTarget.h"
#include "app/UI/Rewards/ResourcesAnimation.h"
#include "tests/app/UI/Main/MainScreenTest.h"

namespace quillrun {
namespace {

class RewardFlightTest : public MainScreenTest {
protected:
    void SetUp() override {
        MainScreenTest::SetUp();
        Arrive();
        Settle();
        // The whole recording is read as landings later, so sounds from the arrival must not be in
        // it.
        platform.audio().Clear();
    }

    static ResourcesAnimation& Flights() {
        return *Ref(Scene::FindAll<ResourcesAnimation>(Search::IncludeInactive).at(0));
    }
    std::vector<float> LandingPitches() {
        std::vector<float> pitches;
        for (const RecordedAudio::Sound& sound : platform.audio().played()) {
            if (sound.clip == "ui/coin")
                pitches.push_back(sound.settings.pitch);
        }
        return pitches;
    }
};

TEST_F(RewardFlightTest, IconsLeaveATenthOfASecondApartAndLandWithARisingNote) {
    // Icon i lands at 0.6 + 0.1 * i seconds, the first at 0.6 and the tenth at 1.5. The checks
    // fall at 0.55, 0.65 and 1.52 s.
    shell().AnimateRewardAddition(RewardType::Coins, {0, 0}, 10, 0, 0);
    EXPECT_EQ(Flights().node().childCount(), 10);
    RunSeconds(0.55f);
    EXPECT_TRUE(LandingPitches().empty()) << "the first lands at 0.6 s";
    RunSeconds(0.1f);
    EXPECT_EQ(LandingPitches().size(), 1u);
    RunSeconds(0.87f);
    const std::vector<float> pitches = LandingPitches();
    ASSERT_EQ(pitches.size(), 10u) << "the last lands at 1.5 s";
    // The pitch rises by 0.02 with each landing, from 1 for the first to 1.18 for the tenth.
    for (std::size_t i = 0; i < pitches.size(); ++i)
        EXPECT_NEAR(pitches[i], 1 + 0.02f * static_cast<float>(i), 1e-4f);
    EXPECT_EQ(Flights().node().childCount(), 0);
}

TEST_F(RewardFlightTest, TwoSecondsAfterTheLastCallWhateverStillFliesLandsAtOnce) {
    // A tenth of a second apart, fifteen icons need at least 0.6 + 1.4 = 2 s, so some are still
    // flying at 1.9 s. By 2.1 s the limit has brought them all down.
    shell().AnimateRewardAddition(RewardType::Coins, {0, 0}, 15, 0.6f, 0);
    RunSeconds(1.9f);
    EXPECT_LT(LandingPitches().size(), 15u);
    RunSeconds(0.2f);
    EXPECT_EQ(LandingPitches().size(), 15u) << "each with its sound";
    EXPECT_FALSE(Flights().node().active());
}

/// The header keeps its skipits counter hidden, so there is no counter of the kind to make for.
TEST_F(RewardFlightTest, WithoutACounterOnScreenTheIconsFlyToTheOriginAndLand) {
    // Without this the test could pass by flying to a real counter.
    ASSERT_TRUE(Scene::FindAll<ResourceTargetSkipits>().empty());
    shell().AnimateRewardAddition(RewardType::Skipits, {40, 60}, 1, 0, 0);
    ASSERT_EQ(Flights().node().childCount(), 1);
    const Node& icon = Flights().node().child(0);
    // Half of the 0.6 s flight takes x from 40 to 20 on the way to 0.
    RunSeconds(0.3f);
    EXPECT_NEAR(icon.position().x, 20, 1) << "halfway there, along a straight line in x";
    RunSeconds(0.35f);
    EXPECT_EQ(Flights().node().childCount(), 0);
    EXPECT_TRUE(std::ranges::any_of(platform.audio().played(), [](const RecordedAudio::Sound& sound) {
        return sound.clip == "ui/skipit";
    }));
}

TEST_F(RewardFlightTest, ACounterThatGoesWhileIconsFlyIsNotBounced) {
    shell().AnimateRewardAddition(RewardType::Coins, {0, 0}, 3, 0, 0);
    // The screen changes without a transition while all three icons are in the air, so their
    // target goes before they land.
    shell().ChangeGameState(GameState::MainMenu, ChangeScreenAnimation::None);
    RunSeconds(2.1f);
    EXPECT_EQ(LandingPitches().size(), 3u) << "the icons land all the same";
}

} // namespace
} // namespace quillrun
