#pragma once

#include "core/Gameplay/GameplayType.h"
#include "core/StagesGenerator/StageSource.h"
#include "tools/prover/GridRules.h"
#include "tools/solutions/SolutionBook.h"

#include <thread>

namespace quillrun {

class CommandLine;

/// The options that `check`, `solve` and `generate` share.
struct ProvingOptions {
    std::filesystem::path assets = SolutionBook::ShippedAssets();
    int threads = static_cast<int>(std::max(std::thread::hardware_concurrency(), 1u));
    /// Only this list; empty for all.
    std::string list;
    /// Which grids of a list, counting from 1.
    int from = 1;
    int to = std::numeric_limits<int>::max();
    int every = 1;

    void AddTo(CommandLine& line);
    bool Selects(std::string_view listName, int number) const;
    /// The selected grids of a folder under stages/, each with its index in the whole list.
    std::vector<StageSource> ReadList(std::string_view listName) const;
};

/// How many grids of a list were tried, and how many of them have a fault.
struct Tally {
    int grids = 0;
    int failed = 0;
};

/// Runs `prove` on each grid, on engines of their own, and prints every fault as "FILE:LINE: FAULT".
Tally ProveAll(const std::vector<StageSource>& grids, const ProvingOptions& options,
               const std::function<Faults(const StageSource&)>& prove);

} // namespace quillrun
