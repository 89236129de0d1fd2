/*
 * Proves the grids of the sections, color, snake and gems lists. Each check reads its list, has
 * ProveAll run the proofs and returns the tally. Two of them then look at the list as a whole:
 * sections need enough of each type, and gems puzzles may not take fewer swipes than the one
 * before. Such a fault raises the failed count after the grids are done.
 */
#include "tools/stages/GridLists.h"

#include "tools/baker/Stages/StageConverter.h"
#include "tools/prover/EventProof.h"
#include "tools/prover/SectionProof.h"

namespace quillrun {

namespace {

/// Fewer, and the runs draw the same few sections again and again.
constexpr int CommonKindCount = 12;
constexpr int RareKindCount = 6;
constexpr int BonusKindCount = 9;
/// The hall and the zone exit, and then the zone starts.
constexpr int BeginCount = 2 + RareKindCount;

// A type that is not named here wants 0 sections, so it can never fall short.
int WantedCount(SectionType type) {
    switch (type) {
    case SectionType::Easy:
    case SectionType::Spikes:
    case SectionType::Bats:
    case SectionType::Cannons:
    case SectionType::Fishes:
    case SectionType::Hard: return CommonKindCount;
    case SectionType::Platforms:
    case SectionType::Trampolines:
    case SectionType::Portals:
    case SectionType::BonusEnter:
    case SectionType::Snake: return RareKindCount;
    case SectionType::BonusRun:
    case SectionType::BonusPipes:
    case SectionType::BonusSnakes: return BonusKindCount;
    case SectionType::Begin: return BeginCount;
    default: return 0;
    }
}

// Compares with the defaults of ProvingOptions. Giving a default by hand, such as --from 1, still
// counts as all.
bool SelectsAll(const ProvingOptions& options) {
    return options.from == 1 && options.to == std::numeric_limits<int>::max() && options.every == 1;
}

Tally CheckEvents(const ProvingOptions& options, std::string_view list,
                  const std::function<Faults(const StageInfo&)>& prove) {
    return ProveAll(options.ReadList(list), options,
                    [&](const StageSource& source) { return prove(source.stage); });
}

} // namespace

Tally CheckSections(const ProvingOptions& options) {
    std::vector<StageSource> selected;
    std::array<int, SectionTypeCount> counts = {};
    for (int number = 1;
         StageSource & source : StageConverter::ReadFolder(options.assets / "stages" / "sections")) {
        if (!source.section)
            continue;
        // Two counts run here: the index within the type, and the number across all types. Easy,
        // Easy, Bats get the indexes 0, 1, 0 and the numbers 1, 2, 3. The index grows before the
        // selection, so --from does not change a section's index.
        source.stage.index = counts[static_cast<std::size_t>(*source.section)]++;
        if (options.Selects("sections", number++))
            selected.push_back(std::move(source));
    }
    Tally tally = ProveAll(selected, options, [](const StageSource& source) {
        SectionProof proof(source.stage, *source.section, source.stage.index);
        proof.Play();
        return proof.faults();
    });
    // The minimums are for a whole run. SelectsAll looks at the range alone; Selects also looks at
    // the name given with --list.
    if (tally.grids == 0 || !SelectsAll(options) || !options.Selects("sections", 1))
        return tally;
    for (std::size_t type = 0; type < SectionTypeCount; ++type) {
        const auto kind = static_cast<SectionType>(type);
        if (counts[type] < WantedCount(kind)) {
            fmt::print("sections: {} {} sections, fewer than the {} that keep the runs varied\n",
                       counts[type], ToString(kind), WantedCount(kind));
            // This failure belongs to a type and not to a grid, so `failed` can exceed `grids`.
            ++tally.failed;
        }
    }
    return tally;
}

Tally CheckColor(const ProvingOptions& options) {
    return CheckEvents(options, "color", [](const StageInfo& layout) {
        // The layout is played only once ProveColorLayout finds no fault, so the faults of the two
        // are never mixed.
        const Faults faults = ProveColorLayout(layout);
        return faults.empty() ? PlayColorLayout(layout) : faults;
    });
}

Tally CheckSnake(const ProvingOptions& options) {
    return CheckEvents(options, "snake", ProveSnakeArena);
}

Tally CheckGems(const ProvingOptions& options) {
    const std::vector<StageSource> puzzles = options.ReadList("gems");
    std::vector<int> swipes(puzzles.size());
    Tally tally = ProveAll(puzzles, options, [&](const StageSource& source) {
        // ProveAll passes on references into `puzzles` itself, so the distance from its start is
        // the position there. Handing it a copy would break this. With --from 5 the first puzzle
        // has the number 0 here, though its stage.index is 4. Each proof writes to its own element
        // of `swipes`, which needs no lock.
        const auto number = static_cast<std::size_t>(&source - puzzles.data());
        GemsProof proof = ProveGemsPuzzle(source.stage);
        swipes[number] = proof.swipes;
        return proof.faults.empty() ? PlayGemsPuzzle(source.stage, proof) : proof.faults;
    });
    for (std::size_t number = 1; number < puzzles.size(); ++number) {
        // Equal counts pass: 5, 7, 7 is fine, while 5, 7, 6 fails at the third. A zero is no count
        // to compare, and is what stays when a proof throws before it gives one.
        if (swipes[number] != 0 && swipes[number] < swipes[number - 1]) {
            fmt::print("{}:{}: the puzzle takes {} swipes, fewer than the {} of the one before it\n",
                       puzzles[number].file, puzzles[number].line, swipes[number], swipes[number - 1]);
            ++tally.failed;
        }
    }
    return tally;
}

} // namespace quillrun
