#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace quillrun {

/// The value of an environment variable; empty when it is not set.
std::string_view EnvironmentValue(const char* name);

/// The game's folder under the XDG data home. Throws std::runtime_error when the user has no home.
std::filesystem::path UserFolder();

/// The English name of the language that the locale variables ask for, or "Unknown".
std::string UserLanguage();
/// The same for one locale, such as "pt_BR.UTF-8" or "de:en".
std::string LanguageOfLocale(std::string_view locale);

} // namespace quillrun
