/*
 * Composes story stages from rooms and writes them with their solutions. The rooms are proven
 * first, and a single faulty one keeps any stage from being made. For each chosen stage, drafts
 * are then composed and solved until one can be won in every mode of that stage. Its solutions go
 * to the shared books and its grid to the stage's file.
 */
#include "core/StagesGenerator/StageText.h"
#include "platform/CommandLine.h"
#include "tools/baker/Sources.h"
#include "tools/generator/Composer.h"
#include "tools/prover/StoryProof.h"
#include "tools/stages/Commands.h"
#include "tools/stages/StoryList.h"

#include <fmt/ranges.h>

namespace quillrun {

namespace {

constexpr int MostDrafts = 200;
/// A clean run of a story stage takes a minute at most. A longer draft is passed over for the next.
constexpr int LongestRunFrames = 60 * Solution::FramesPerSecond;

Tally ProveRooms(const std::vector<Room>& rooms, const ProvingOptions& options) {
    std::vector<StageSource> sources;
    for (const Room& room : rooms) {
        sources.push_back(room.source());
        // The index becomes the room's place in `rooms`, 0 for the first, since that is how the
        // lambda below finds the room that belongs to a source.
        sources.back().stage.index = static_cast<int>(sources.size()) - 1;
    }
    return ProveAll(sources, options,
                    [&](const StageSource& source) { return rooms[source.stage.index].Prove(); });
}

/// Stores the solutions only when there is one for every mode.
bool Solve(const StageInfo& stage, StoryBooks& books) {
    // Held back until the last mode is solved, so a draft that fails in its second mode leaves the
    // books as they were.
    std::map<GameplayType, Solution> solutions;
    for (const GameplayType mode : StoryProof::ModesOf(stage.index)) {
        const std::optional<Solution> solution = StoryProof(stage, mode).Solve();
        // The limit is 60 * 60 = 3600 frames and applies to the last swipe: one at frame 3600
        // passes, one at 3601 does not.
        if (!solution || solution->swipes.back().frame > LongestRunFrames)
            return false;
        solutions[mode] = *solution;
    }
    for (const auto& [mode, solution] : solutions)
        books.Store(mode, stage.index, solution);
    return true;
}

Faults GenerateStage(const std::vector<Room>& rooms, const StageSource& target, StoryBooks& books) {
    const StagePlan plan = StagePlan::For(target.stage.index);
    for (int attempt = 0; attempt < MostDrafts; ++attempt) {
        // Stages never share a draft number: plan index 30 uses 6000 to 6199, and 31 starts at
        // 6200.
        const std::optional<Draft> draft = Compose(rooms, plan, plan.index * MostDrafts + attempt);
        // Solve stores solutions when it succeeds, so the first draft that passes has to be the
        // one written below. Otherwise the books would describe another grid than the file.
        if (!draft || !Solve(draft->stage, books))
            continue;
        const std::string name = fmt::format("Of {} and {}", ToString(plan.theme), ToString(plan.sideTheme));
        WriteBaked(target.file,
                   fmt::format("; Composed by quillrun-stages generate, of these rooms:\n; {}\n{}",
                               fmt::join(draft->roomNames, ", "),
                               StageText::Write({.name = name, .stage = draft->stage})));
        return {};
    }
    return {"no draft could be proven"};
}

} // namespace

int RunGenerate(const std::vector<std::string>& arguments) {
    CommandLine line("quillrun-stages generate",
                     "Composes the later story stages from rooms, and solves them.");
    ProvingOptions options;
    options.AddTo(line);
    if (!line.Parse(arguments))
        return EXIT_SUCCESS;

    const std::vector<Room> rooms = ReadRooms(options.assets / "rooms");
    const Tally proven = ProveRooms(rooms, options);
    std::vector<StageSource> targets;
    // The tally of the rooms is part of the loop's condition, so with a faulty room `targets`
    // stays empty and the command ends with a failure. Indexes count from 0, while options and
    // file names count from 1: index 30 is "031.txt".
    for (int index = StagePlan::FirstIndex; proven.failed == 0 && index < StagePlan::StagesCount; ++index)
        if (options.Selects("story", index + 1))
            targets.push_back(
                {.stage = {.index = index},
                 .file = options.assets / "stages" / "story" / fmt::format("{:03}.txt", index + 1)});
    StoryBooks books(options.assets);
    const Tally made = ProveAll(
        targets, options, [&](const StageSource& target) { return GenerateStage(rooms, target, books); });
    fmt::print("rooms={} story={} failed={}\n", proven.grids, made.grids, proven.failed + made.failed);
    return proven.failed + made.failed == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace quillrun
