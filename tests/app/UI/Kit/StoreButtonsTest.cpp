/*
 * Checks the two buttons that depend on the store and the player's save: the video button, which
 * swaps its offer when a skipit is at hand, and the purchase button, which waits for a price.
 */
#include "app/UI/Kit/Kit.h"
#include "tests/app/ModelTest.h"

namespace quillrun {
namespace {

class StoreButtons : public ModelTest {
protected:
    void SetUp() override { StartPastTutorial(); }
};

TEST_F(StoreButtons, VideoButtonOffersASkipitWhileThereIsOne) {
    data().ChangeSkipitsCountBy(-data().skipitsCount(), "test", true);
    const auto button = AddVideoButton(Node::Create(), "Revive", "str.btn.continue", "str.free");
    const Node& token = *button.node().Find("Skipit");
    button->setVideoEnabled(true);
    EXPECT_FALSE(token.active());
    EXPECT_EQ(button->label()->localizableKey(), "str.free");

    // Nothing is called on the button here: it has to notice the changed count by itself.
    data().ChangeSkipitsCountBy(1, "test", true);
    EXPECT_TRUE(token.active());
    EXPECT_EQ(button->label()->localizableKey(), "str.btn.continue");
    EXPECT_GE(button->label()->worldTextRect().x, token.worldRect().max().x);

    button->setState(ButtonExtState::Disabled);
    EXPECT_FALSE(token.active());
}

TEST_F(StoreButtons, ProductWithoutAPriceWaitsWithDots) {
    const auto button = AddIapButton(Node::Create(), "Buy");
    EXPECT_EQ(button->label()->localizableKey(), "str.btn.purchased");

    button->Initialize(ProductId::CoinsPack0);
    EXPECT_EQ(button->state(), ButtonExtState::Disabled);
    // Moves off the moment of change, so each check falls within a step; the dots then advance
    // every 20 frames and start over after three.
    RunSeconds(0.1f);
    for (const char* dots : {"", ".", "..", "...", ""}) {
        EXPECT_EQ(button->label()->text(), dots);
        RunFrames(20);
    }
}

} // namespace
} // namespace quillrun
