/*
 * Reads the process environment to find the game's data folder and the player's language.
 * UserLanguage picks a locale string and LanguageOfLocale turns it into a name.
 */
#include "platform/Desktop/Environment.h"

#include <cstdlib>
#include <stdexcept>

namespace quillrun {

// The view points into the environment itself, so it must not be kept across a change to that
// variable.
std::string_view EnvironmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::filesystem::path UserFolder() {
    // The XDG conventions have a relative path ignored.
    if (const std::filesystem::path dataHome = EnvironmentValue("XDG_DATA_HOME"); dataHome.is_absolute())
        return dataHome / "quillrun";
    // Also reached when XDG_DATA_HOME is unset, since an empty path is not absolute.
    if (const std::filesystem::path home = EnvironmentValue("HOME"); !home.empty())
        return home / ".local/share/quillrun";
    throw std::runtime_error("HOME is not set; name the folders with --data-dir and --platform-dir");
}

std::string UserLanguage() {
    std::string_view locale;
    // The first variable that is not empty wins. With only LANG set to "pt_BR.UTF-8", the result
    // is "Portuguese".
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (locale.empty())
            locale = EnvironmentValue(variable);
    }
    return LanguageOfLocale(locale);
}

std::string LanguageOfLocale(std::string_view locale) {
    static constexpr std::pair<std::string_view, const char*> Names[] = {
        {"en", "English"}, {"zh", "Chinese"}, {"pt", "Portuguese"}, {"ja", "Japanese"}, {"fr", "French"},
        {"ko", "Korean"},  {"de", "German"},  {"ru", "Russian"},    {"it", "Italian"},  {"es", "Spanish"},
        {"ar", "Arabic"},  {"tr", "Turkish"}, {"pl", "Polish"}};

    // Without a separator the whole string is kept. "de:en" becomes "de", and "C.UTF-8" becomes
    // "C", which matches nothing.
    const std::string_view wanted = locale.substr(0, locale.find_first_of("_.@:-"));
    for (const auto& [code, name] : Names) {
        if (code == wanted)
            return name;
    }
    return "Unknown";
}

} // namespace quillrun
