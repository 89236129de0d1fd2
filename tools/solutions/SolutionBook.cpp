/*
 * Keeps solutions in a map by name, which the constructor fills from a text file and Save writes
 * back whole. Numbers turn into names through NameOf, so Find and Set by number reach the same
 * entries as the file's lines. Set changes the map alone; the disk follows at the next Save.
 */
#include "tools/solutions/SolutionBook.h"

#include "core/StagesGenerator/StageError.h"

#include <fstream>

namespace quillrun {

std::filesystem::path SolutionBook::ShippedAssets() {
    return QUILLRUN_ASSETS;
}

SolutionBook::SolutionBook(const std::filesystem::path& assets, std::string_view list)
    : _file(assets / "solutions" / fmt::format("{}.txt", list)) {
    std::ifstream input(_file);
    std::string line;
    for (int number = 1; std::getline(input, line); ++number) {
        // Skipped lines still count, so an error names the line as an editor shows it.
        if (line.empty() || line.front() == ';')
            continue;
        // The last colon splits, so "a:b: 120R" has the name "a:b".
        const std::size_t colon = line.rfind(':');
        if (colon == line.npos)
            throw StageError(_file.string(), number, "a solution reads \"NAME: SWIPES\"");
        try {
            Set(line.substr(0, colon), Solution::Parse(line.substr(colon + 1)));
        } catch (const std::invalid_argument& error) {
            throw StageError(_file.string(), number, error.what());
        }
    }
}

const Solution* SolutionBook::Find(const std::string& name) const {
    const auto found = _solutions.find(name);
    return found == _solutions.end() ? nullptr : &found->second;
}

void SolutionBook::Save() const {
    std::filesystem::create_directories(_file.parent_path());
    std::ofstream output(_file);
    output << "; Written by quillrun-stages. A swipe is its frame, at 60 a second, and its direction.\n";
    for (const auto& [name, solution] : _solutions)
        output << name << ": " << solution.ToString() << '\n';
    // Flushed before the test, or a failed write of buffered text would go unnoticed until the
    // destructor.
    if (!output.flush())
        throw StageError(fmt::format("cannot write {}", _file.string()));
}

std::string SolutionBook::NameOf(int number) {
    // 7 becomes "007".
    return fmt::format("{:03}", number);
}

} // namespace quillrun
