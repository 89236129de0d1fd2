#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace quillrun {

/// Every text in every language, by key.
class TextTable {
public:
    TextTable() = default;
    /// Reads CSV whose header names the languages. A duplicate key, or a row with too few or too many texts,
    /// is logged and skipped.
    explicit TextTable(std::string_view csv);

    /// The known languages in their own order, then any others in the file's.
    const std::vector<std::string>& languages() const { return _languages; }
    std::vector<std::string> keys() const;
    bool HasKey(std::string_view key) const { return _localizations.contains(key); }
    /// Empty when the key or the language is unknown.
    std::string_view Text(std::string_view key, std::string_view language) const;

private:
    void OrderLanguages();
    void AddRow(std::vector<std::string> fields);

    /// The languages as the file has them, which is the order of each key's texts.
    std::vector<std::string> _columns;
    std::vector<std::string> _languages;
    std::map<std::string, std::vector<std::string>, std::less<>> _localizations;
};

} // namespace quillrun
