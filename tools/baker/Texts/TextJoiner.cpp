/*
 * Merges CSV sources into one table, checking each row before it is appended. Add takes one source
 * at a time: AddHeader holds it to the first header seen, and AddRow refuses bad or repeated keys.
 * The header, the known keys and the table last from one Add to the next, so duplicates are found
 * across files too. RunTexts writes the table only after the last file has passed.
 */
#include "tools/baker/Texts/TextJoiner.h"

#include "engine/Text/Utf8.h"
#include "helpers/Localization/Csv.h"
#include "tools/baker/Sources.h"

#include <fmt/ranges.h>

namespace quillrun {

void TextJoiner::Add(std::string_view source, const std::filesystem::path& file) {
    const CsvTable csv = ParseCSV(source);
    if (csv.unclosedLine)
        throw BakeError(file, *csv.unclosedLine, "a quote is never closed");
    if (csv.records.empty())
        throw BakeError(file, 1, "the header is missing");
    AddHeader(csv.records.front(), file);
    for (const CsvRecord& row : std::span(csv.records).subspan(1))
        AddRow(row, file);
}

void TextJoiner::AddHeader(const CsvRecord& header, const std::filesystem::path& file) {
    if (header.fields.front() != "key")
        throw BakeError(file, header.line, "the header is missing: it starts with \"key\"");
    // An empty _header marks the first file; it cannot stay empty, since the check above requires
    // a first field.
    if (_header.empty()) {
        _header = header.fields;
        Write(_header);
    } else if (header.fields != _header) {
        throw BakeError(file, header.line, fmt::format("the header must be {}", fmt::join(_header, ",")));
    }
}

void TextJoiner::AddRow(const CsvRecord& row, const std::filesystem::path& file) {
    const std::string& key = row.fields.front();
    // A blank would make " menu" a different key from "menu", and the duplicate check would miss
    // it.
    if (key.empty() || Trimmed(key) != key)
        throw BakeError(file, row.line, "the key is empty or has blanks around it");
    // With the header key,en,de the row greet,Hi, you,Hallo splits into four fields and is
    // reported as 3 texts, not 2.
    if (row.fields.size() != _header.size())
        throw BakeError(file, row.line,
                        fmt::format("{} has {} texts, not {} (a text with a comma needs quotes)", key,
                                    row.fields.size() - 1, _header.size() - 1));
    // An existing entry is left unchanged, so the message names the place where the key first
    // stood.
    const auto [place, isNew] = _places.try_emplace(key, fmt::format("{}:{}", file.string(), row.line));
    if (!isNew)
        throw BakeError(file, row.line, fmt::format("{} is already at {}", key, place->second));
    Write(row.fields);
}

void TextJoiner::Write(const std::vector<std::string>& fields) {
    for (const std::string& field : fields) {
        if (field.find_first_of(",\"\n") == std::string::npos)
            _table += field;
        else
            _table += fmt::format("\"{}\"", fmt::join(SplitAt(field, '"'), "\"\""));
        // Compares addresses, not texts, so a field that merely equals the last one does not end
        // the row early.
        _table += &field == &fields.back() ? '\n' : ',';
    }
}

bool RunTexts(Arguments arguments) {
    if (arguments.size() != 2)
        return false;
    TextJoiner joiner;
    for (const std::filesystem::path& file : FindSources(arguments[0], ".csv"))
        joiner.Add(ReadSource(file), file);
    WriteBaked(arguments[1], joiner.table());
    return true;
}

} // namespace quillrun
