/*
 * Keeps all entries in memory as text and remembers which keys have changed since the last
 * successful save. Getters read the map, setters and deletions update the map and the set
 * together, and Save hands both to PreferencesFile.
 */
#include "engine/Storage/Preferences.h"

#include "engine/Core/ParseNumber.h"
#include "engine/Device/Platform.h"
#include "engine/Engine.h"

#include <fmt/format.h>

namespace quillrun {

Preferences::Preferences(const std::filesystem::path& folder)
    : _file(folder / FileName), _entries(_file.Read()) {}

Preferences::~Preferences() {
    Save();
}

Preferences& Preferences::current() {
    // Gives the store a default constructor that finds the folder by itself.
    struct Opened {
        Preferences preferences{Engine::current().platform().dataFolder()};
    };
    return Engine::Local<Opened>().preferences;
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    return ParseNumber<int>(GetString(key)).value_or(fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    return ParseNumber<float>(GetString(key)).value_or(fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const auto entry = _entries.find(key);
    return entry != _entries.end() ? entry->second : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    SetString(key, std::to_string(value));
}

void Preferences::SetFloat(std::string_view key, float value) {
    SetString(key, fmt::format("{}", value));
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    const auto [entry, added] = _entries.try_emplace(std::string(key));
    // A new key starts with empty text, so equality alone would miss a key that is newly set to
    // "".
    if (!added && entry->second == value)
        return;
    entry->second = value;
    _changed.emplace(key);
}

// A key that is marked as changed but has no entry tells the file to delete its row.
void Preferences::DeleteKey(std::string_view key) {
    if (_entries.erase(std::string(key)))
        _changed.emplace(key);
}

void Preferences::DeleteAll() {
    // The keys must be marked before the map is cleared, or their rows would stay in the file.
    for (const auto& [key, value] : _entries)
        _changed.insert(key);
    _entries.clear();
}

bool Preferences::Save() {
    // Without changes the file is not touched, nor created.
    if (!_changed.empty() && !_file.Write(_entries, _changed))
        return false;
    _changed.clear();
    return true;
}

} // namespace quillrun
