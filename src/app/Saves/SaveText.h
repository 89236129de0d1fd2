#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quillrun {

struct GameProgressData;
struct SaveData;

/// The JSON text of saves, which serves both the preferences and the cloud. Failures are logged.
class SaveText {
public:
    /// Empty when the record cannot be written.
    static std::string From(const SaveData& save);
    static std::string From(const GameProgressData& progress);

    /// The tree as it was written, not yet validated; nothing for a blank or malformed text.
    static std::optional<SaveData> Parse(std::string_view text);
};

} // namespace quillrun
