#include "app/UI/Kit/Buttons/ToggleButton.h"
#include "app/UI/Popups/ButtonLanguage.h"
#include "helpers/Localization/LanguageName.h"
#include "tests/app/UI/ShellTest.h"

namespace quillrun {
namespace {

class SettingsControllerTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        shell().ShowSettings("test");
        Settle();
    }

    static bool ShowsOn(std::string_view name) {
        return shell().topPopup()->Find(name)->Get<ToggleButton>()->on();
    }
};

TEST_F(SettingsControllerTest, EachSwitchChangesItsOwnSettingAndShowsIt) {
    const SaveData& save = SavesManager::saveData();
    const std::pair<const char*, const bool*> switches[] = {{"Music", &save.muteMusic},
                                                            {"Sound", &save.muteSound},
                                                            {"Haptic", &save.muteHaptic},
                                                            {"DoubleTap", &save.doubleTapDisabled}};
    for (const auto& [name, off] : switches) {
        for (const bool on : {false, true}) {
            Tap(name);
            EXPECT_EQ(ShowsOn(name), on) << name;
            EXPECT_EQ(*off, !on) << name;
        }
    }
}

TEST_F(SettingsControllerTest, NotificationsStayOffUntilTheDeviceAllowsThem) {
    platform.notifications().setPlayerAllows(false);
    Tap("Notifications");
    RunSeconds(2);
    EXPECT_FALSE(ShowsOn("Notifications"));
    Tap("Notifications");
    EXPECT_EQ(platform.notifications().timesSettingsOpened(), 1);
    RunSeconds(2);

    platform.notifications().setPlayerAllows(true);
    Tap("Notifications");
    RunSeconds(2);
    EXPECT_TRUE(ShowsOn("Notifications"));
    Tap("Notifications");
    EXPECT_FALSE(data().notificationsOn());
}

TEST_F(SettingsControllerTest, TheLanguagePickerDrawsEveryNameAtOneSizeAndSettingsShowsItsCountry) {
    Tap("Language");
    Settle();
    Tap(LanguageName::Portuguese);
    std::map<std::string, std::string> names;
    for (ButtonLanguage* row : shell().topPopup()->GetAllInChildren<ButtonLanguage>()) {
        std::vector<Label*> labels = row->node().GetAllInChildren<Label>();
        std::erase_if(labels, [](const Label* label) { return label->text().empty(); });
        ASSERT_EQ(labels.size(), 1u);
        EXPECT_EQ(labels[0]->drawnFontSize(), labels[0]->fontSize()) << row->language();
        names[row->language()] = labels[0]->text();
    }
    EXPECT_EQ(names.size(), static_cast<size_t>(Language::Count));
    EXPECT_EQ(names[LanguageName::Portuguese], "PORTUGUÊS");
    EXPECT_EQ(names[LanguageName::Spanish], "ESPAÑOL");

    Press(Key::Escape);
    Settle();
    EXPECT_EQ(shell().topPopup()->Find("Language")->Get<ButtonExt>()->label()->text(), "PORTUGUÊS (PT)");
}

} // namespace
} // namespace quillrun
