/*
 * Builds three sample screens from the kit's widgets and checks each in English, German and
 * Arabic. Options, Results and Tabs only fill a node; the test creates that node, switches the
 * language on the living screen, lets it settle, runs ExpectAllFits over it and saves a picture. A
 * widget added to one of the three builders is thereby checked in every language listed, with no
 * further code.
 */
#include "app/UI/Kit/Kit.h"
#include "engine/Scene/Instantiate.h"
#include "helpers/Localization/LocalizationManager.h"
#include "tests/support/CanvasTest.h"

#include <fmt/format.h>

namespace quillrun {
namespace {

void Options(Node& root) {
    const Widget<> panel = AddPopupFrame(root).panel;
    AddCloseButton(AddHeader(panel, "str.skipits"));
    const auto switches = AddRow(panel);
    AddIconToggle(switches, "Music", "ui/icons/music").Grow()->setOn(true);
    AddIconToggle(switches, "Sound", "ui/icons/sound").Grow()->setOn(true);
    AddIconToggle(switches, "Haptic", "ui/icons/haptic").Grow();
    AddIconToggle(switches, "Bell", "ui/icons/bell").Grow()->setOn(true);
    AddToggle(panel, "Shields", "str.shields")->setOn(true);
    AddToggle(panel, "Energy", "str.energy");
    AddOutlinedButton(panel, "Open", "str.btn.open", "ui/icons/globe")->setBadgeValue(12);
    // ExpectAllFits ties a button's reach to its state, so an unavailable button can stand among
    // the others without an exception there.
    AddOutlinedButton(panel, "Claim", "str.btn.claim", "ui/icons/trophy")->setAvailable(false);
    AddRule(panel);
    AddParagraph(panel, "str.update.message");
    AddTextButton(panel, "Later", "str.update.cancel");
}

void Results(Node& root) {
    const PopupFrame popup = AddPopupFrame(root);
    AddHeader(popup.panel, "str.stageValue", 12);
    const auto stars = AddRow(AddShowcase(popup.panel));
    for (const char* star : {"ui/prizes/star", "ui/prizes/star", "ui/prizes/star-empty"})
        AddPicture(stars, star);
    AddBar(popup.panel)->Show(47, 100);
    const auto rewards = AddCard(popup.panel);
    // Coins show a three-digit amount and the others a single digit, so the equal shares of the
    // row have to hold texts of different widths.
    for (const RewardType type :
         {RewardType::Coins, RewardType::Energy, RewardType::ChestEpic, RewardType::BoosterRare})
        AddReward(rewards).Grow()->Show(type, type == RewardType::Coins ? 250 : 2);
    const auto buttons = AddRow(popup.panel);
    AddIconButton(buttons, "Home", "ui/icons/home");
    AddFilledButton(buttons, "Next", "str.btn.continue");
    AddIconButton(buttons, "Replay", "ui/icons/replay");
    // Siblings are drawn in order, so moving the sparkles to the front of the list puts them
    // behind the rest of the popup's content, though they are added after the panel.
    AddSparkles(popup.content).node().SetAsFirstSibling();

    const auto bottom = AddBottomBlock(popup.content);
    AddOutlinedButton(bottom, "Free", "str.free", "ui/icons/video");
    // A bottom block waits out of sight until told to slide in; without this call its button would
    // stay beyond the edge.
    bottom->SlideIn();
}

void AddOffer(Node& list, RewardType type, int progress) {
    const auto card = AddCard(list);
    AddReward(card, RewardIcon::Size::Large)->Show(type, 0);
    const auto middle = AddColumn(card, 2);
    const auto line = AddRow(middle);
    AddText(line, "str.epicChest").Grow().Align(At::Left);
    AddPrice(line, 300);
    const auto bar = AddBar(middle).Tint(RewardIcon::ColorOf(type));
    bar->Show(progress, 8);
}

void Tabs(Node& root) {
    const auto page = AddColumn(AddScreenFrame(root)).Fill(Look::Margin);
    AddCloseButton(AddHeader(page, "str.chest.2"));
    const auto status = AddRow(page);
    AddMaskPicture(status);
    AddText(status, "str.timeRemaining").Grow().Align(At::Left).Tint(Look::Muted);
    AddCountdown(status)->Show(7500);
    const auto list = AddScrollList(page).GrowTall();
    // Progress is raised before each call, so the bars show 2, 4, 6, 8 and 10 out of 8: the fourth
    // is exactly full and the fifth is past its maximum.
    int progress = 0;
    for (const RewardType type : {RewardType::Chest, RewardType::ChestRare, RewardType::BoosterEpic,
                                  RewardType::BoosterLegendary, RewardType::Coins})
        AddOffer(list->content(), type, progress += 2);
    AddFilledButton(page, "Play", "str.play", "ui/icons/play")->SetActive(true, false);
    const auto tabs = AddRow(page, 2);
    AddTab(tabs, "Map", {}, "ui/icons/map")->setState(ButtonExtState::Selected);
    AddTab(tabs, "Arcade", {}, "ui/icons/arcade");
    AddTab(tabs, "Masks", {}, "ui/icons/mask")->setBadgeValue(-1);
    AddTab(tabs, "Powerups", {}, "ui/icons/powerup");
    AddTab(tabs, "Events", {}, "ui/icons/calendar")->setAvailable(false);
}

class KitSampler : public CanvasTest {
protected:
    // Expects rather than asserts, so one run reports every misfit on the screen, each with its
    // text or node name. The floor on the drawn font size keeps a label from passing just because
    // its text was shrunk to almost nothing.
    void ExpectAllFits(const Node& screen) {
        for (const Label* label : screen.GetAllInChildren<Label>()) {
            EXPECT_FALSE(label->overflows()) << label->text();
            EXPECT_GE(label->drawnFontSize(), 6) << label->text();
        }
        for (const ButtonExt* button : screen.GetAllInChildren<ButtonExt>()) {
            const Node& node = button->node();
            // The comparison works both ways: a usable button that something covers fails, and so
            // does a disabled one that can still be touched.
            EXPECT_EQ(node.Get<Button>()->FindTouchPoint().has_value(),
                      button->state() != ButtonExtState::Disabled)
                << node.name();
            EXPECT_GE(node.height(), Look::TouchSize) << node.name();
        }
    }
};

TEST_F(KitSampler, EveryWidgetFitsAndCanBeReachedInBothReadingDirections) {
    LocalizationManager::Instance().Initialize("english");
    platform.input().Tap(PadButton::Up);
    for (const auto& [name, build] :
         {std::pair{"options", &Options}, {"results", &Results}, {"tabs", &Tabs}}) {
        Node& screen = Node::Create();
        Instantiate(screen, build);
        // The screen is kept and only the language changes, so its widgets must refresh their own
        // texts and turn round without being built again.
        for (const char* language : {"english", "german", "arabic"}) {
            SCOPED_TRACE(fmt::format("{} in {}", name, language));
            LocalizationManager::Instance().SetLanguage(language);
            // Gives opening moves time to end, such as the bottom block's slide, before anything
            // is measured.
            RunSeconds(0.8f);
            ExpectAllFits(screen);
            SavePicture(fmt::format("kit-{}-{}", name, language));
        }
        // Removes the screen at once, so that it cannot cover the buttons of the next one and
        // spoil their touch checks.
        screen.DestroyNow();
    }
}

} // namespace
} // namespace quillrun
