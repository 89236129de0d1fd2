#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillrun {

struct CsvRecord {
    /// Where it starts, counting from 1.
    int line = 0;
    std::vector<std::string> fields;
};

struct CsvTable {
    std::vector<CsvRecord> records;
    /// Where a last record starts whose quote is never closed. It is not among the records.
    std::optional<int> unclosedLine;
};

/// Reads comma-separated text. A quote opens wherever it stands in a field, and may span lines; inside it,
/// two quotes are one. Tabs become spaces, blank lines count for nothing even inside quotes, and fields are
/// not trimmed.
CsvTable ParseCSV(std::string_view text);

} // namespace quillrun
