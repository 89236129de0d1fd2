#pragma once

#include "core/StagesGenerator/StageSource.h"
#include "tools/baker/Command.h"

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace quillrun {

/// Turns the stage sources into the byte resources that the game loads. A bad source throws a StageError.
class StageConverter {
public:
    /// The source folder of each event list, by the list's number.
    static constexpr std::array<std::string_view, 3> EventFolders = {"color", "snake", "gems"};

    /// The grids of a text file or, by its extension, a TMX map.
    static std::vector<StageSource> ReadFile(const std::filesystem::path& file);

    /// The grids of every .txt and .tmx file under a folder, in the order of their paths; none without the
    /// folder.
    static std::vector<StageSource> ReadFolder(const std::filesystem::path& folder);

    /// The bytes of every resource by its name, from the folder that holds story/, sections/ and the event
    /// folders.
    static std::map<std::string, std::string> Convert(const std::filesystem::path& root);
};

/// The baker's `stages FOLDER OUT_FOLDER`.
bool RunStages(Arguments arguments);

} // namespace quillrun
