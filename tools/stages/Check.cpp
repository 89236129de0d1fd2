/*
 * Runs the `check` and `solve` commands over one table of lists. Both hand ProveLists a pointer to
 * the column of the table that they need, and it calls that column's function for one list after
 * another with the same options. The tallies add up to one printed line and the exit code.
 */
#include "platform/CommandLine.h"
#include "tools/stages/Commands.h"
#include "tools/stages/GridLists.h"
#include "tools/stages/StoryList.h"

namespace quillrun {

namespace {

using Prover = Tally (*)(const ProvingOptions&);

struct List {
    std::string_view name;
    Prover check;
    /// Null for a list that stores no solutions.
    Prover solve;
};

constexpr std::array Lists = {
    List{"story", CheckStory, SolveStory}, List{"sections", CheckSections, nullptr},
    List{"color", CheckColor, nullptr},    List{"snake", CheckSnake, nullptr},
    List{"gems", CheckGems, nullptr},
};

int ProveLists(CommandLine& line, const std::vector<std::string>& arguments, Prover List::*prover) {
    ProvingOptions options;
    options.AddTo(line);
    if (!line.Parse(arguments))
        return EXIT_SUCCESS;
    std::string counts;
    int failed = 0;
    for (const List& list : Lists) {
        // A null entry has no such command, as for `solve` on the color list.
        if (!(list.*prover))
            continue;
        const Tally tally = (list.*prover)(options);
        // A list from which no grid was chosen is left out of the line. Its failures are still
        // added below.
        if (tally.grids > 0)
            counts += fmt::format("{}={} ", list.name, tally.grids);
        failed += tally.failed;
    }
    fmt::print("{}failed={}\n", counts, failed);
    return failed == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

int RunCheck(const std::vector<std::string>& arguments) {
    CommandLine line("quillrun-stages check", "Proves that every stage can be won and traps nobody.");
    return ProveLists(line, arguments, &List::check);
}

int RunSolve(const std::vector<std::string>& arguments) {
    CommandLine line("quillrun-stages solve", "Searches for the stages' solutions and stores them.");
    return ProveLists(line, arguments, &List::solve);
}

} // namespace quillrun
