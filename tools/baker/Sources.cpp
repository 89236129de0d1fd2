/*
 * Finds, reads and writes the baker's files, and cuts text into pieces. File faults found here
 * become a BakeError that names the path. The splitting functions return views into the caller's
 * text, which therefore has to outlive the pieces.
 */
#include "tools/baker/Sources.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace quillrun {

namespace fs = std::filesystem;

BakeError::BakeError(const fs::path& file, int line, std::string_view problem)
    : std::runtime_error(fmt::format("{}:{}: error: {}", file.string(), line, problem)) {}

std::vector<fs::path> FindSources(const fs::path& folder, std::string_view extension) {
    if (!fs::is_directory(folder))
        throw BakeError(fmt::format("{}: error: not a folder", folder.string()));
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == extension)
            files.push_back(entry.path());
    // A directory walk has no promised order; sorting keeps the results in the same order from run
    // to run.
    std::ranges::sort(files);
    return files;
}

std::string ReadSource(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // On some systems a folder can be opened as a stream, so the stream's state alone does not
    // tell.
    if (!in || fs::is_directory(file))
        throw BakeError(fmt::format("{}: error: cannot be read", file.string()));
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

void WriteBaked(const fs::path& file, std::string_view bytes) {
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    // The draft lies beside its target, so the rename stays within one folder and the old file
    // remains whole until the new one is complete.
    const fs::path draft = file.string() + ".part";
    std::ofstream out(draft, std::ios::binary);
    out.write(bytes.data(), std::ssize(bytes));
    // Closing flushes what is still buffered, so the stream must be closed before its state can
    // tell whether all bytes were written.
    out.close();
    if (out)
        fs::rename(draft, file, error);
    if (!out || error) {
        fs::remove(draft, error);
        throw BakeError(fmt::format("{}: error: cannot be written", file.string()));
    }
}

std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // There is always at least one piece, so callers may read the first: "a,,b" gives "a", "" and
    // "b", and an empty text gives one empty piece.
    for (std::size_t end = 0; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1))
        pieces.push_back(text.substr(0, end));
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string_view> SplitWords(std::string_view line) {
    // The carriage return is among the blanks because files are read in binary, which leaves
    // Windows line endings in place.
    constexpr std::string_view Blanks = " \t\r";
    std::vector<std::string_view> words;
    for (std::size_t start = line.find_first_not_of(Blanks); start != line.npos;) {
        const std::size_t end = line.find_first_of(Blanks, start);
        words.push_back(line.substr(start, end - start));
        // For the last word `end` may be npos; searching from there finds nothing, which ends the
        // loop.
        start = line.find_first_not_of(Blanks, end);
    }
    return words;
}

} // namespace quillrun
