/*
 * Proves story stages in each of their modes, either by replaying stored solutions or by searching
 * for new ones. ProveStory builds the proof for a stage and mode, and the function passed in does
 * the part that differs. StoryBooks picks the book for the mode and guards its writing, since the
 * proofs run on several threads.
 */
#include "tools/stages/StoryList.h"

#include "tools/prover/StoryProof.h"

namespace quillrun {

namespace {

Tally ProveStory(const ProvingOptions& options,
                 const std::function<Faults(StoryProof&, GameplayType, int index)>& prove) {
    return ProveAll(options.ReadList("story"), options, [&](const StageSource& source) {
        for (const GameplayType mode : StoryProof::ModesOf(source.stage.index)) {
            StoryProof proof(source.stage, mode);
            // Faults found on construction are final: such a grid is neither replayed nor
            // searched.
            Faults faults = proof.faults().empty() ? prove(proof, mode, source.stage.index) : proof.faults();
            if (mode == GameplayType::Lava)
                for (std::string& fault : faults)
                    fault.insert(0, "mirrored for the tower, ");
            // The first mode with a fault ends the stage, and later modes are not tried.
            if (!faults.empty())
                return faults;
        }
        return Faults();
    });
}

} // namespace

const Solution* StoryBooks::Find(GameplayType mode, int stageIndex) const {
    return (mode == GameplayType::Lava ? _lava : _story).Find(stageIndex + 1);
}

void StoryBooks::Store(GameplayType mode, int stageIndex, const Solution& solution) {
    // Held over both Set and Save, so no thread changes a book's map while another writes it out.
    const std::scoped_lock lock(_writing);
    SolutionBook& book = mode == GameplayType::Lava ? _lava : _story;
    book.Set(stageIndex + 1, solution);
    book.Save();
}

Tally CheckStory(const ProvingOptions& options) {
    StoryBooks books(options.assets);
    return ProveStory(options, [&](StoryProof& proof, GameplayType mode, int index) {
        // The books are only read during a check, so the threads need no lock.
        const Solution* solution = books.Find(mode, index);
        if (!solution)
            return Faults{"no solution is stored; run quillrun-stages solve"};
        proof.Verify(*solution);
        return proof.faults();
    });
}

Tally SolveStory(const ProvingOptions& options) {
    StoryBooks books(options.assets);
    return ProveStory(options, [&](StoryProof& proof, GameplayType mode, int index) {
        // When none is found, the book keeps what it held for the stage.
        if (const std::optional<Solution> solution = proof.Solve())
            books.Store(mode, index, *solution);
        return proof.faults();
    });
}

} // namespace quillrun
