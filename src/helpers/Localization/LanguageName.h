#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quillrun {

/// The known languages, in the order of the language picker.
enum class Language {
    English,
    Chinese,
    Portuguese,
    Japanese,
    French,
    Korean,
    German,
    Russian,
    Italian,
    Spanish,
    Arabic,
    Turkish,
    Polish,
    Count
};

/// The names by which languages go in the text table and the save, and what they call themselves.
class LanguageName {
public:
    static constexpr const char* English = "english";
    static constexpr const char* Chinese = "chinese";
    static constexpr const char* Portuguese = "portuguese";
    static constexpr const char* Japanese = "japanese";
    static constexpr const char* French = "french";
    static constexpr const char* Korean = "korean";
    static constexpr const char* German = "german";
    static constexpr const char* Russian = "russian";
    static constexpr const char* Italian = "italian";
    static constexpr const char* Spanish = "spanish";
    static constexpr const char* Arabic = "arabic";
    static constexpr const char* Turkish = "turkish";
    static constexpr const char* Polish = "polish";

    /// Empty for a value that is no language.
    static std::string Of(Language language);
    /// The language of a code such as "pt-BR" or "zh_Hans".
    static std::optional<std::string> GetLanguageFromCode(std::string_view code);
    /// The name that the language picker shows; an unknown language is answered unchanged.
    static std::string LocalizedName(std::string_view language);
    /// A name of the picker with its country mark, as a line of text shows it: "PORTUGUÊS (PT)".
    static std::string WithCountry(std::string_view name);
    /// A name of the picker without its country mark, for a place too narrow to hold the mark: "PORTUGUÊS".
    static std::string WithoutCountry(std::string_view name);
};

} // namespace quillrun
