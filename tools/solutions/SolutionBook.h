#pragma once

#include "tools/solutions/Solution.h"

#include <filesystem>
#include <map>

namespace quillrun {

/// The stored solutions of one list of stages: a file with a line "NAME: SWIPES" for each. Story and lava
/// stages go by their numbers, which count from 1:
///
///     SolutionBook::Shipped("story").Find(stageIndex + 1)
class SolutionBook {
public:
    /// The project's assets/ folder. Solutions are for the tools, so they are never baked or installed.
    static std::filesystem::path ShippedAssets();
    static SolutionBook Shipped(std::string_view list) { return {ShippedAssets(), list}; }

    /// Empty when the file is missing. Throws a StageError for a bad line.
    SolutionBook(const std::filesystem::path& assets, std::string_view list);

    /// Null when there is none.
    const Solution* Find(const std::string& name) const;
    const Solution* Find(int number) const { return Find(NameOf(number)); }
    void Set(const std::string& name, Solution solution) { _solutions[name] = std::move(solution); }
    void Set(int number, Solution solution) { Set(NameOf(number), std::move(solution)); }
    void Save() const;

private:
    static std::string NameOf(int number);

    std::filesystem::path _file;
    std::map<std::string, Solution> _solutions;
};

} // namespace quillrun
