/*
 * Holds what the proving commands share: their options, the choice of grids and the loop that
 * proves them. AddTo binds the options to a command line, ReadList uses Selects to pick grids from
 * a folder, and ProveAll spreads these over threads. Faults are gathered first and printed
 * afterwards, so the output keeps the order of the grids whichever thread ends first.
 */
#include "tools/stages/Proving.h"

#include "core/StagesGenerator/StageError.h"
#include "engine/Core/ParseNumber.h"
#include "platform/CommandLine.h"
#include "tools/baker/Stages/StageConverter.h"
#include "tools/prover/Workers.h"

namespace quillrun {

void ProvingOptions::AddTo(CommandLine& line) {
    const auto addNumber = [&](const char* name, const char* help, int& target) {
        line.AddOption(name, "N", help, [&target](const std::string& value) {
            // Text that is no number becomes 0 and meets the same refusal as 0 or -3. This also
            // keeps `every` from being 0 when Selects divides by it.
            target = ParseNumber<int>(value).value_or(0);
            if (target < 1)
                throw std::invalid_argument(fmt::format("\"{}\" is no number from 1 up", value));
        });
    };
    line.AddOption("--assets", "DIR", "The folder with stages/ and solutions/, if not the project's",
                   [this](const std::string& value) {
                       if (!std::filesystem::is_directory(std::filesystem::path(value) / "stages"))
                           throw std::invalid_argument(fmt::format("{} holds no stages", value));
                       assets = value;
                   });
    line.AddOption("--list", "NAME", "Only story, sections, color, snake or gems",
                   [this](const std::string& value) {
                       if (value != "story" && value != "sections" &&
                           std::ranges::count(StageConverter::EventFolders, value) == 0)
                           throw std::invalid_argument(fmt::format("\"{}\" is no list", value));
                       list = value;
                   });
    addNumber("--from", "The first grid of a list, counting from 1", from);
    addNumber("--to", "The last one", to);
    addNumber("--every", "Only every Nth", every);
    addNumber("--threads", "How many grids at a time", threads);
}

bool ProvingOptions::Selects(std::string_view listName, int number) const {
    // The steps count from `from`, not from 1: --from 3 --every 4 picks 3, 7 and 11.
    return (list.empty() || list == listName) && number >= from && number <= to &&
           (number - from) % every == 0;
}

std::vector<StageSource> ProvingOptions::ReadList(std::string_view listName) const {
    std::vector<StageSource> selected;
    for (int index = 0; StageSource & grid : StageConverter::ReadFolder(assets / "stages" / listName)) {
        // After the increment `index` is the grid's number from 1, which Selects expects: the
        // first grid stores 0 and is asked for as 1. Grids that are passed over count too, so an
        // index does not depend on the selection.
        grid.stage.index = index++;
        if (Selects(listName, index))
            selected.push_back(std::move(grid));
    }
    return selected;
}

Tally ProveAll(const std::vector<StageSource>& grids, const ProvingOptions& options,
               const std::function<Faults(const StageSource&)>& prove) {
    // Sized in advance, so that each thread writes to an element of its own and none moves.
    std::vector<Faults> faults(grids.size());
    Tally tally{.grids = static_cast<int>(grids.size())};
    RunOnEngines(tally.grids, options.threads, [&](int index) {
        try {
            faults[index] = prove(grids[index]);
        } catch (const StageError& error) {
            faults[index] = {error.what()};
        }
    });
    for (std::size_t index = 0; index < grids.size(); ++index) {
        for (const std::string& fault : faults[index])
            fmt::print("{}:{}: {}\n", grids[index].file, grids[index].line, fault);
        // A grid with three faults prints three lines but counts once.
        tally.failed += faults[index].empty() ? 0 : 1;
    }
    return tally;
}

} // namespace quillrun
