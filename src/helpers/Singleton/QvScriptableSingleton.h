#pragma once

#include "engine/Core/EngineLocal.h"
#include "engine/Core/TypeName.h"
#include "engine/Storage/Fields.h"

#include <optional>
#include <string>

namespace quillrun {

/// The asset of that name, or nothing when it is missing or broken. A settings class gets its definition from
/// QUILLRUN_SETTINGS_ASSET (SettingsAsset.h), so the JSON code is compiled once and not by every reader.
template <class T>
std::optional<T> LoadSettingsAsset(const std::string& name);
void WarnOfMissingSettings(const std::string& name);

/// The base of a read-only settings record, which is loaded on first use from
/// assets/settings/<ClassName>.json.
///
///     struct GameIds : QvScriptableSingleton<GameIds> { ...; QUILLRUN_FIELDS(...) };   // GameIds.h
///     QUILLRUN_SETTINGS_ASSET(GameIds);                                                // GameIds.cpp
template <class T>
class QvScriptableSingleton {
public:
    /// Without a sound asset, a warning and the defaults that the class gives its fields.
    static const T& Instance() {
        std::optional<T>& cached = cachedInstance();
        if (!cached && !DoesInstanceExist()) {
            WarnOfMissingSettings(FileName());
            cached.emplace();
        }
        return *cached;
    }

    static bool DoesInstanceExist() {
        std::optional<T>& cached = cachedInstance();
        if (!cached)
            cached = LoadSettingsAsset<T>(FileName());
        return cached.has_value();
    }

    /// Lets a test or a tool run the present engine with other values.
    static void Override(T settings) { cachedInstance() = std::move(settings); }

protected:
    static std::string FileName() { return TypeName(typeid(T)); }

private:
    static std::optional<T>& cachedInstance() {
        static const EngineLocal<std::optional<T>> local;
        return *local;
    }
};

} // namespace quillrun
