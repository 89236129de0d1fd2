#pragma once

#include <cstddef>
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

    /// Of a text that does not parse, the log shows no more than this.
    static constexpr std::size_t LoggedBytes = 64;

    /// The tree as it was written, not yet validated; nothing for a blank or malformed text.
    static std::optional<SaveData> Parse(std::string_view text);
};

} // namespace quillrun
