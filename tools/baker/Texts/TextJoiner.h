#pragma once

#include "tools/baker/Command.h"

#include <filesystem>
#include <map>
#include <vector>

namespace quillrun {

struct CsvRecord;

/// Joins the text files of the game's areas into the one table that the game reads.
class TextJoiner {
public:
    /// Throws a BakeError for a header unlike the first file's, a malformed row, or a key that is already
    /// taken.
    void Add(std::string_view source, const std::filesystem::path& file);

    const std::string& table() const { return _table; }

private:
    void AddHeader(const CsvRecord& header, const std::filesystem::path& file);
    void AddRow(const CsvRecord& row, const std::filesystem::path& file);
    void Write(const std::vector<std::string>& fields);

    std::vector<std::string> _header;
    /// Each key's "FILE:LINE".
    std::map<std::string, std::string> _places;
    std::string _table;
};

bool RunTexts(Arguments arguments);

} // namespace quillrun
