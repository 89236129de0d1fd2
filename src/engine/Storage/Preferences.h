#pragma once

#include "engine/Storage/PreferencesFile.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace quillrun {

/// The persistent key-value store. Values live in memory, as text, and reach the disk at Save and when the
/// store closes. A missing entry, or one that does not read as the asked type, answers the fallback.
class Preferences {
public:
    static constexpr std::string_view FileName = "preferences.db";

    explicit Preferences(const std::filesystem::path& folder);
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    /// The running engine's store, in the platform's data folder.
    static Preferences& current();

    bool HasKey(std::string_view key) const { return _entries.contains(key); }
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = "") const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Writes all changes or none. A failure is logged and answers false; the next Save tries them again.
    bool Save();

private:
    PreferencesFile _file;
    PreferencesFile::Entries _entries;
    PreferencesFile::Keys _changed;
};

} // namespace quillrun
