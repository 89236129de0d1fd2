// The text table is read from the installed share folder, which a player or a translator may edit.

#include "helpers/Localization/Csv.h"
#include "helpers/Localization/TextTable.h"
#include "tests/fuzz/FuzzInput.h"

#include <set>

using namespace quillrun;

// The same bytes go through the bare CSV reader and then into the text table, so both the line
// numbers and the lookups are checked for each input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Silence();
    const std::string_view csv = fuzz::Text(data, size);

    const CsvTable table = ParseCSV(csv);
    int line = 0;
    for (const CsvRecord& record : table.records) {
        fuzz::Require(record.line > line, "records keep the order of their lines");
        fuzz::Require(!record.fields.empty(), "a record has a field");
        line = record.line;
    }
    if (table.unclosedLine)
        fuzz::Require(*table.unclosedLine > line, "an unclosed quote opens after the last record");

    const TextTable texts(csv);
    const std::set<std::string> languages(texts.languages().begin(), texts.languages().end());
    fuzz::Require(languages.size() == texts.languages().size(), "each language is listed once");
    for (const std::string& key : texts.keys()) {
        fuzz::Require(texts.HasKey(key), "a listed key is known");
        // Looks up each pair of key and language only to see that it does not crash; an empty text
        // is no fault here.
        for (const std::string& language : texts.languages())
            static_cast<void>(texts.Text(key, language));
        fuzz::Require(texts.Text(key, "No Such Language").empty(),
                      "a language that no column can be named has no text");
    }
    return 0;
}
