/*
 * Reads a settings file and passes its parsed JSON to a callback, reporting failure as false so
 * that the caller can fall back to defaults.
 */
#include "helpers/Singleton/SettingsAsset.h"

#include "engine/Core/Console.h"
#include "engine/Storage/Resources.h"

#include <fmt/format.h>

namespace quillrun {

bool ReadSettingsAsset(const std::string& name, const std::function<void(const JsonValue&)>& read) {
    const Resources resources = Resources::current();
    const std::string file = name + ".json";
    if (!resources.Exists(file))
        return false;
    try {
        // Parsing and reading both run inside the try, so after a ResourceError from either
        // LoadSettingsAsset discards the half-filled record.
        resources.Parse(file, [&](std::string_view text) { read(JsonValue::Parse(text)); });
        return true;
    } catch (const ResourceError& error) {
        Console::Error(error.what());
        return false;
    }
}

void WarnOfMissingSettings(const std::string& name) {
    Console::Warning(fmt::format("No instance of {} found, using default values", name));
}

} // namespace quillrun
