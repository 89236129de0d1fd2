/*
 * Reads the text one physical line at a time, carrying one flag between lines: whether a quote is
 * open. While it is, the next line continues the last field of the last record; otherwise the line
 * starts a record of its own.
 */
#include "helpers/Localization/Csv.h"

#include "engine/Text/Utf8.h"

namespace quillrun {
namespace {

/// Adds a line to a record's fields, and answers whether it ends inside quotes.
bool ReadLine(std::string_view line, bool quoted, std::vector<std::string>& fields) {
    for (size_t i = 0; i < line.size(); ++i) {
        // Must be tested before the single quote: inside quotes, `a""b` gives `a"b`, and the
        // increment skips the second quote.
        if (quoted && line.substr(i, 2) == "\"\"")
            fields.back() += line[i++];
        else if (line[i] == '"')
            quoted = !quoted;
        else if (line[i] == ',' && !quoted)
            fields.emplace_back();
        else
            fields.back() += line[i] == '\t' ? ' ' : line[i];
    }
    return quoted;
}

} // namespace

CsvTable ParseCSV(std::string_view text) {
    CsvTable table;
    bool quoted = false;
    std::string line;
    for (int number = 1; !text.empty(); ++number) {
        line = text.substr(0, text.find('\n'));
        // A last line without a newline would make the step one too long, hence the cap.
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        std::erase(line, '\r');
        if (IsBlank(line))
            continue;
        if (quoted)
            table.records.back().fields.back() += '\n';
        else
            table.records.push_back({number, {""}});
        quoted = ReadLine(line, quoted, table.records.back().fields);
    }
    if (quoted) {
        table.unclosedLine = table.records.back().line;
        table.records.pop_back();
    }
    return table;
}

} // namespace quillrun
