#pragma once

#include "app/UI/Main/ScreenMainController.h"
#include "core/StagesGenerator/StagesLoader.h"
#include "tests/app/UI/ShellTest.h"

namespace quillrun {

/// A player past the tutorial, for whom no entry popup is due. Prepare the save, then call Arrive.
class MainScreenTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        WaitForIntro();
        data().CompleteTutorial();
        data().ClaimSubscriptionReward(data().subscriptionRewardCount());
    }

    static GameProgressData& progress() { return SavesManager::gameProgress(); }

    static void UseStages(int count) {
        StagesLoader& loader = StagesLoader::Instance();
        loader.UseStages(std::vector(static_cast<std::size_t>(count), loader.StageInfo(0)), {});
    }

    void Arrive(ScreenMainController::Tab tab = ScreenMainController::Map) {
        data().activeTab = tab;
        shell().ChangeGameState(GameState::MainMenu, ChangeScreenAnimation::None);
        RunFrames(2);
    }

    /// The node of that name on the screen or in its tab.
    static Node& Find(std::string_view name) {
        Node* found = shell().activeScreen()->node().Find(name);
        return *Ref(found ? found : shell().subScreen()->Find(name));
    }
    static ButtonExt& ButtonNamed(std::string_view name) { return *Ref(Find(name).Get<ButtonExt>()); }

    /// Waits for a popup of that class, and answers whether it came.
    template <class Controller>
    [[nodiscard]] bool PopupOpens() {
        return RunUntil([] {
            return shell().topPopup() && shell().topPopup()->Get<Controller>() && shell().touchesEnabled();
        });
    }

    /// Presses A until the top popup is gone.
    void PlayPopupOut() {
        const Ref<Node> popup = shell().topPopup();
        for (int presses = 0; popup && presses < 40; ++presses) {
            Press(PadButton::A);
            static_cast<void>(RunUntil([popup] { return !popup; }, 1));
        }
        ASSERT_FALSE(popup);
    }
};

} // namespace quillrun
