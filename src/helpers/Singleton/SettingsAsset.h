#pragma once

#include "engine/Storage/Json.h"
#include "helpers/Singleton/QvScriptableSingleton.h"

#include <functional>

/// Goes in the source file of a settings class, inside the namespace.
#define QUILLRUN_SETTINGS_ASSET(Settings)                                                                    \
    template std::optional<Settings> LoadSettingsAsset(const std::string&)

namespace quillrun {

/// Hands the asset's JSON to `read`. False when it is missing, or is broken, which is logged.
bool ReadSettingsAsset(const std::string& name, const std::function<void(const JsonValue&)>& read);

template <class T>
std::optional<T> LoadSettingsAsset(const std::string& name) {
    std::optional<T> settings(std::in_place);
    if (!ReadSettingsAsset(
            name, [&](const JsonValue& json) { FromJsonValue(json, *settings, UnknownKeys::Reject); }))
        settings.reset();
    return settings;
}

} // namespace quillrun
