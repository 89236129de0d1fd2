/*
 * Builds the table once from CSV: the header fixes the columns, then each row is checked against
 * them and stored under its key. The languages are kept twice, in column order to find a text and
 * in display order for callers.
 */
#include "helpers/Localization/TextTable.h"

#include "engine/Text/Utf8.h"
#include "helpers/Localization/Csv.h"
#include "helpers/Localization/LanguageName.h"
#include "helpers/Logs/Log.h"

namespace quillrun {

TextTable::TextTable(std::string_view csv) {
    std::vector<CsvRecord> records = ParseCSV(csv).records;
    if (records.empty())
        return;
    // The first header cell stands above the keys and is skipped. Lower case makes the names match
    // those of LanguageName.
    for (const std::string& cell : std::span(records.front().fields).subspan(1))
        _columns.push_back(ToLowerCase(Trimmed(cell)));
    OrderLanguages();
    // Rows come after the header, because AddRow compares their length with the columns.
    for (CsvRecord& row : std::span(records).subspan(1))
        AddRow(std::move(row.fields));
}

std::vector<std::string> TextTable::keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, texts] : _localizations)
        keys.push_back(key);
    return keys;
}

std::string_view TextTable::Text(std::string_view key, std::string_view language) const {
    const auto row = _localizations.find(key);
    const auto column = std::ranges::find(_columns, language);
    if (row == _localizations.end() || column == _columns.end())
        return {};
    // The index is in range because AddRow stores only rows with one text per column. The view
    // points into the table and must not outlive it.
    return row->second[column - _columns.begin()];
}

void TextTable::OrderLanguages() {
    // A header of "klingon, polish, english" gives english, polish, klingon. The first of this
    // list serves as the default language.
    for (int index = 0; index < static_cast<int>(Language::Count); ++index) {
        const std::string known = LanguageName::Of(static_cast<Language>(index));
        if (std::ranges::count(_columns, known) > 0)
            _languages.push_back(known);
    }
    for (const std::string& column : _columns) {
        if (std::ranges::count(_languages, column) == 0)
            _languages.push_back(column);
    }
}

void TextTable::AddRow(std::vector<std::string> fields) {
    // There is a first field even in the shortest record, since the parser starts each with an
    // empty one.
    std::string key = std::move(fields.front());
    fields.erase(fields.begin());
    // A row without a key is passed over silently, so it can serve as a spacer.
    if (IsBlank(key))
        return;
    // The first row with a key stays in force; later ones are only logged.
    if (HasKey(key))
        Log::Error(fmt::format("[LocalizationManager] key duplicate found: {}", key));
    else if (fields.size() != _columns.size())
        Log::Error(fmt::format("[LocalizationManager] key: {} has wrong localizations count: {}", key,
                               fields.size()));
    else
        _localizations.emplace(std::move(key), std::move(fields));
}

} // namespace quillrun
