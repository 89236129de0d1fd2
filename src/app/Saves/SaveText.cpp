/*
 * Turns save records into JSON text and back. Failures come out as empty results with a line in
 * the log: a JsonError while writing gives an empty string, and a malformed text gives no tree.
 */
#include "app/Saves/SaveText.h"

#include "app/Saves/SaveData.h"
#include "engine/Core/Console.h"
#include "engine/Storage/Json.h"
#include "engine/Text/Utf8.h"

#include <fmt/format.h>

namespace quillrun {
namespace {

template <class Record>
std::string Write(const Record& record, std::string_view name) {
    try {
        return ToJson(record);
    } catch (const JsonError& error) {
        Console::Error(
            fmt::format("[Qv][SavesManager] Failed to create Json from {}, error: {}", name, error.what()));
        return {};
    }
}

/// A save may be megabytes of anything, so the log gets its start, with every byte that is not printable
/// ASCII written as \xNN.
std::string Excerpt(std::string_view text, std::size_t most) {
    std::string excerpt;
    for (const char c : text.substr(0, most)) {
        // Plain char may be signed, and a byte such as 0xe9 would then be formatted as a negative
        // number.
        const auto byte = static_cast<unsigned char>(c);
        // The backslash is escaped too, as \x5c, so that a literal \x0a in the text cannot pass
        // for an escaped newline.
        if (byte < 0x20 || byte >= 0x7f || c == '\\')
            excerpt += fmt::format("\\x{:02x}", byte);
        else
            excerpt += c;
    }
    if (text.size() > most)
        excerpt += "...";
    return excerpt;
}

} // namespace

std::string SaveText::From(const SaveData& save) {
    return Write(save, "SaveData");
}

std::string SaveText::From(const GameProgressData& progress) {
    return Write(progress, "GameProgressData");
}

std::optional<SaveData> SaveText::Parse(std::string_view text) {
    // Blank text gives the same answer as malformed text, but is not logged as an error.
    if (IsBlank(text))
        return std::nullopt;
    std::string error;
    std::optional<SaveData> save = FromJson<SaveData>(text, &error);
    if (!save)
        Console::Error(
            fmt::format("[SavesManager] Failed Parse SaveData from Json: \"{}\" ({} bytes), error: {}",
                        Excerpt(text, LoggedBytes), text.size(), Excerpt(error, 4 * LoggedBytes)));
    return save;
}

} // namespace quillrun
