/*
 * Plays a string of moves on a grid without a window and prints what happened. The arguments
 * become a Request, whose mode decides whether a grid is loaded from the file or the shipped
 * sections are used. A RunHarness then plays the moves and collects events, which are printed
 * after the play has ended. The picture, if one is asked for, shows the state at that point.
 */
#include "core/StagesGenerator/StagesLoader.h"
#include "engine/Core/ParseNumber.h"
#include "engine/Engine.h"
#include "platform/CommandLine.h"
#include "platform/Headless/HeadlessPlatform.h"
#include "tools/baker/Stages/StageConverter.h"
#include "tools/harness/RunHarness.h"
#include "tools/stages/Commands.h"

namespace quillrun {

namespace {

struct Request {
    std::string mode;
    std::string file;
    // Optional, to tell a missing MOVES from an empty one, which is accepted.
    std::optional<std::string> moves;
    std::string picture;
    int grid = 0;
    int seed = 1;
    int layer = 0;
};

std::optional<Request> ParseRequest(const std::vector<std::string>& arguments) {
    Request request;
    CommandLine line(
        "quillrun-stages play", "Plays moves on a grid in the real run, and prints each report and stop.",
        "Moves: U D L R swipe and wait for the stop; u d l r only swipe; a number waits that many seconds;\n"
        "shield, addict, booster, magnet, freeze, revive, pause, resume.\n"
        "Arcade and boss runs stack the shipped sections, and ignore FILE.");
    const auto addNumber = [&](const char* name, const char* help, int& target) {
        // The inner lambda captures the field of `request` that `target` refers to, not the
        // parameter itself. It therefore stays valid when Parse calls it, after addNumber has
        // returned.
        line.AddOption(name, "N", help, [&target](const std::string& value) {
            const std::optional<int> number = ParseNumber<int>(value);
            // Zero is allowed, since grids count from 0 here, unlike the numbers of `check` and
            // `solve`.
            if (!number || *number < 0)
                throw std::invalid_argument(fmt::format("\"{}\" is no number from 0 up", value));
            target = *number;
        });
    };
    addNumber("--grid", "Which of the file's grids, from 0", request.grid);
    addNumber("--layer", "The layer to lay over a story stage", request.layer);
    addNumber("--seed", "The random generator's seed", request.seed);
    line.AddOption("--shot", "PNG", "Saves the last frame",
                   [&](const std::string& value) { request.picture = value; });
    line.AddOption("MODE", "", "story, arcade, color, snake, gems, boss or lava",
                   [&](const std::string& value) { request.mode = value; });
    line.AddOption("FILE", "", "A text grid or a TMX map",
                   [&](const std::string& value) { request.file = value; });
    line.AddOption("MOVES", "", "One argument, such as \"R 0.5 U shield L revive\"",
                   [&](const std::string& value) { request.moves = value; });
    if (!line.Parse(arguments))
        return std::nullopt;
    // Tested after Parse, because a run that Parse has already ended needs no moves.
    if (!request.moves)
        throw std::invalid_argument("play needs MODE, FILE and MOVES");
    return request;
}

StageInfo LoadStage(const Request& request) {
    const std::vector<StageSource> grids = StageConverter::ReadFile(request.file);
    // std::ssize is signed like `grid`, so the comparison has no mixed signs. A file with two
    // grids takes 0 and 1; 2 is refused.
    if (request.grid >= std::ssize(grids))
        throw std::invalid_argument(fmt::format("{} has no grid {}", request.file, request.grid));
    return grids[request.grid].stage;
}

void Print(const RunHarness::Event& event) {
    // Without the sign that a rounding error would give to zero.
    const auto tidy = [](float value) { return std::round(value * 1000) / 1000 + 0.0f; };
    // Only a stop shows the hero's place. For -0.0002, tidy rounds -0.2 to -0, and adding +0 makes
    // it plain 0, so the line reads 0.000 and not -0.000.
    if (event.text == "stop")
        fmt::print("{:7.3f} stop x={:.3f} y={:.3f} rotation={:.0f}\n", event.time, tidy(event.heroPosition.x),
                   tidy(event.heroPosition.y), event.heroRotation);
    else
        fmt::print("{:7.3f} {}\n", event.time, event.text);
}

} // namespace

int RunPlay(const std::vector<std::string>& arguments) {
    const std::optional<Request> request = ParseRequest(arguments);
    if (!request)
        return EXIT_SUCCESS;
    const GameplayType mode = RunHarness::ParseMode(request->mode);
    if (mode == GameplayType::Undefined)
        throw std::invalid_argument(fmt::format("\"{}\" is no mode", request->mode));

    // The order of these objects matters: the engine uses the platform and the harness runs on
    // both, and they are destroyed in reverse.
    HeadlessPlatform platform;
    Engine engine(platform);
    const bool endless = mode == GameplayType::Arcade || mode == GameplayType::Boss;
    // Arcade and boss runs draw on the loader's sections, so it is filled before the harness
    // starts the run. They get an empty StageInfo, and the file is never opened.
    if (endless)
        StagesLoader::Instance().PreloadStages();
    RunHarness harness(mode, endless ? StageInfo() : LoadStage(*request),
                       {.seed = request->seed, .layerIndex = request->layer});
    harness.Play(*request->moves);
    std::ranges::for_each(harness.events(), Print);
    // Has to follow Play, or the picture would show the start of the run.
    if (!request->picture.empty())
        harness.SavePng(request->picture);
    return EXIT_SUCCESS;
}

} // namespace quillrun
