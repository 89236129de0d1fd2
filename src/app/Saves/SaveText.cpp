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

} // namespace

std::string SaveText::From(const SaveData& save) {
    return Write(save, "SaveData");
}

std::string SaveText::From(const GameProgressData& progress) {
    return Write(progress, "GameProgressData");
}

std::optional<SaveData> SaveText::Parse(std::string_view text) {
    if (IsBlank(text))
        return std::nullopt;
    std::string error;
    std::optional<SaveData> save = FromJson<SaveData>(text, &error);
    if (!save)
        Console::Error(
            fmt::format("[SavesManager] Failed Parse SaveData from Json: \"{}\", error: {}", text, error));
    return save;
}

} // namespace quillrun
