/*
 * Reads the stage sources of each folder, turns them into one byte string per resource and writes
 * each string to its own file. RunStages calls Convert, which gathers the grids with ReadFolder
 * and passes them to Records with the function that checks and encodes that kind of stage. The
 * order of the files on disk becomes the order of the records, so renaming a source can move its
 * stage. Convert finishes before anything is written, so a faulty source leaves the earlier output
 * as it was.
 */
#include "tools/baker/Stages/StageConverter.h"

#include "core/StagesGenerator/StageBytes.h"
#include "core/StagesGenerator/StageError.h"
#include "core/StagesGenerator/StageText.h"
#include "core/StagesGenerator/StageTmx.h"
#include "tools/baker/Sources.h"

#include <set>

namespace quillrun {
namespace {

constexpr int StarsPerStage = 3;

/// These lists start with sections that have a fixed role, and a run draws from those that follow.
constexpr std::array<std::pair<SectionType, int>, 4> MinimumSections = {{
    {SectionType::Begin, 3},
    {SectionType::BonusRun, 4},
    {SectionType::BonusPipes, 3},
    {SectionType::BonusSnakes, 3},
}};

// Only story stages pass through here; event stages and sections may hold any number of stars.
void ValidateStage(const StageSource& source) {
    if (const auto stars = std::ranges::count(source.stage.tiles, LevelTileType::Star);
        stars != StarsPerStage) {
        throw StageError(fmt::format("Stage: {}, Wrong stars count: {}", source.name, stars));
    }
}

// The result refers into the source, so it is valid only as long as the source is.
const StageInfo& WholeStage(const StageSource& source) {
    if (source.section) {
        throw StageError("a section belongs in the sections folder");
    }
    return source.stage;
}

std::string StoryRecord(const StageSource& source) {
    // This comes before the star count, so a misplaced section is reported as such and not for its
    // stars.
    const StageInfo& stage = WholeStage(source);
    ValidateStage(source);
    return StageBytes::WriteStage(stage);
}

std::string EventRecord(const StageSource& source) {
    return StageBytes::WriteEventStage(WholeStage(source));
}

std::string SectionRecord(const StageSource& source) {
    if (!source.section) {
        throw StageError("a section must name its type");
    }
    return StageBytes::WriteSection(*source.section, source.stage);
}

// Appends the records with nothing between them, in the order of the sources. The first faulty
// source ends the whole conversion.
std::string Records(const std::vector<StageSource>& sources, std::string (*record)(const StageSource&)) {
    std::string bytes;
    for (const StageSource& source : sources) {
        try {
            bytes += record(source);
        } catch (const StageError& error) {
            // The record functions know only the grid, so the file and line are added here, where
            // the source is still at hand.
            throw StageError(source.file, source.line, error.what());
        }
    }
    return bytes;
}

std::string ConvertSections(const std::filesystem::path& folder) {
    const std::vector<StageSource> sections = StageConverter::ReadFolder(folder);
    std::string bytes = Records(sections, SectionRecord);
    for (const auto& [type, minimum] : MinimumSections) {
        const auto count = std::ranges::count(sections, std::optional(type), &StageSource::section);
        // A project without any sections passes, but once there is one, every minimum applies:
        // three BonusRun sections fail, since 3 < 4.
        if (!sections.empty() && count < minimum) {
            throw StageError(fmt::format("{}: endless runs need {} {} sections, found {}", folder.string(),
                                         minimum, ToString(type), count));
        }
    }
    return bytes;
}

} // namespace

std::vector<StageSource> StageConverter::ReadFile(const std::filesystem::path& file) {
    const std::string content = ReadSource(file);
    // An emptied file would drop its grids without a word, and every later stage would move up a place.
    if (content.empty()) {
        throw StageError(file.string(), 1, "the file is empty");
    }
    // A map file yields exactly one source, while a text file can yield several. The comparison is
    // case-sensitive.
    if (file.extension() == ".tmx") {
        return {ParseStageInfo(content, file.string())};
    }
    return StageText::Parse(content, file.string());
}

std::vector<StageSource> StageConverter::ReadFolder(const std::filesystem::path& folder) {
    if (!std::filesystem::exists(folder)) {
        return {};
    }
    // The set merges the finds of both extensions into one path order, so b.tmx stands between
    // a.txt and c.txt. Appending one list to the other would put all the maps last.
    std::set<std::filesystem::path> files;
    for (const std::string_view extension : {".txt", ".tmx"}) {
        std::ranges::copy(FindSources(folder, extension), std::inserter(files, files.end()));
    }
    std::vector<StageSource> sources;
    for (const std::filesystem::path& file : files) {
        std::ranges::move(ReadFile(file), std::back_inserter(sources));
    }
    return sources;
}

std::map<std::string, std::string> StageConverter::Convert(const std::filesystem::path& root) {
    std::map<std::string, std::string> resources;
    resources.emplace(StageBytes::StoryResource, Records(ReadFolder(root / "story"), StoryRecord));
    resources.emplace(StageBytes::SectionsResource, ConvertSections(root / "sections"));
    int eventIndex = 0;
    // The position in EventFolders is the number in the resource name: color is 0, snake 1 and
    // gems 2. Reordering that array would swap the events' stages.
    for (const std::string_view folder : EventFolders) {
        resources.emplace(StageBytes::EventResource(eventIndex++),
                          Records(ReadFolder(root / folder), EventRecord));
    }
    return resources;
}

bool RunStages(Arguments arguments) {
    if (arguments.size() != 2) {
        return false;
    }
    for (const auto& [name, bytes] : StageConverter::Convert(arguments[0])) {
        WriteBaked(std::filesystem::path(arguments[1]) / name, bytes);
    }
    return true;
}

} // namespace quillrun
