/*
 * Walks through the story stages and writes a picture of each as a PNG. While the game is frozen
 * for screenshots, the S key makes EveryFrame start one routine, which shows a stage, waits,
 * captures it and moves on. The position is kept in the cheat menu's settings.
 */
#include "app/UI/CheatMenu/Screenshoter.h"

#include "app/Data/DataManager.h"
#include "app/UI/CheatMenu/UICheatMenuController.h"
#include "app/UI/Shell/GameStateController.h"
#include "engine/Core/Console.h"
#include "engine/Engine.h"
#include "engine/Input/Input.h"
#include "engine/Render/Bitmap.h"
#include "engine/Render/Renderer.h"

#include <fmt/format.h>

#include <cstdlib>
#include <system_error>

namespace quillrun {
namespace {

constexpr float SettleSeconds = 0.2f;
constexpr float PauseSeconds = 0.1f;

} // namespace

std::filesystem::path Screenshoter::CapturePath(int stageNumber) {
    // The folder is named from the home; "~" means nothing to the file system itself.
    const char* home = std::getenv("HOME");
    // With HOME unset or empty the working directory serves instead.
    const std::filesystem::path base =
        home && *home ? std::filesystem::path(home) : std::filesystem::current_path();
    return base / "Desktop" / "zemra" / fmt::format("zemra_{}.png", stageNumber);
}

bool Screenshoter::Save(const Bitmap& picture, const std::filesystem::path& file) {
    std::error_code error;
    // With an error code this does not throw, and a folder that already exists is no error.
    std::filesystem::create_directories(file.parent_path(), error);
    if (error || !picture.WritePng(file)) {
        Console::Error(fmt::format("[Screenshoter] {} cannot be written", file.string()));
        return false;
    }
    return true;
}

void Screenshoter::EveryFrame() {
    if (_started || !DataManager::freezeGameForScreenshot() || !Engine::Local<Input>().GetKeyDown(Key::S))
        return;
    _started = true;
    // The index counts from 0 and the routine raises it before use: starting from level 1 stores
    // -1, and the first stage shown is 0.
    UICheatMenuController::settings().stageIndex = _startFromLevel - 2;
    Run(StepThroughStages());
}

Routine Screenshoter::StepThroughStages() {
    int& stageIndex = UICheatMenuController::settings().stageIndex;
    while (stageIndex < DataManager::Instance().storyStagesCount() - 1) {
        ++stageIndex;
        DataManager::Instance().setActiveStoryStage(stageIndex);
        GameStateController::Instance().ChangeGameState(GameState::Story, ChangeScreenAnimation::None);
        co_await Seconds(SettleSeconds);
        // The result is not checked, so a picture that cannot be written is logged and the run
        // goes on.
        Save(Renderer::current().Capture(), CapturePath(stageIndex + 1));
        Console::Warning(fmt::format("lvl: {}", stageIndex + 1));
        co_await Seconds(PauseSeconds);
    }
}

} // namespace quillrun
