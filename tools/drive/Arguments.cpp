/*
 * Cuts a script line into words and numbers from the front, and throws DriveError for what is
 * missing or malformed. All takers share one view of the text still to come: Word moves it forward
 * through Drop, and the number takers build on Word. The view has no blanks at either end, so an
 * empty view means that no argument is left.
 */
#include "tools/drive/Arguments.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace quillrun {
namespace {

constexpr std::string_view Blanks = " \t\r";
/// Far beyond any place, wait or date that a script can mean, and far within what the clocks can hold.
constexpr double LargestNumber = 1e11;

template <class T>
T Parse(const std::string& word, const char* kind) {
    const char* end = word.data() + word.size();
    T value{};
    // from_chars reads a minus sign but no plus, so a leading plus is stepped over.
    const auto [stop, error] = std::from_chars(word.data() + (word.starts_with('+') ? 1 : 0), end, value);
    // The second test refuses words with a tail, such as 3s.
    if (error != std::errc{} || stop != end)
        throw DriveError(fmt::format("'{}' is not {}", word, kind));
    // Written as a negation so that nan, which from_chars accepts for a double, is refused too.
    if (!(std::abs(static_cast<double>(value)) <= LargestNumber))
        throw DriveError(fmt::format("'{}' is out of range", word));
    return value;
}

} // namespace

// For a line of blanks alone the search gives npos, and npos + 1 wraps to 0, which leaves an empty
// view.
Arguments::Arguments(std::string_view line) : _rest(line.substr(0, line.find_last_not_of(Blanks) + 1)) {
    Drop(0);
}

bool Arguments::Skip(std::string_view words) {
    // Matches on a copy, so that a failure halfway leaves this object in place for the next
    // attempt.
    Arguments after = *this;
    for (Arguments wanted(words); !wanted.empty();) {
        if (after.empty() || after.Word() != wanted.Word())
            return false;
    }
    *this = after;
    return true;
}

std::string Arguments::Word() {
    if (empty())
        throw DriveError("an argument is missing");
    std::string word(_rest.substr(0, _rest.find_first_of(Blanks)));
    Drop(word.size());
    return word;
}

std::string Arguments::Rest() {
    if (empty())
        throw DriveError("an argument is missing");
    return std::string(std::exchange(_rest, {}));
}

double Arguments::Number() {
    return Parse<double>(Word(), "a number");
}

std::int64_t Arguments::Integer() {
    return Parse<std::int64_t>(Word(), "a whole number");
}

double Arguments::Seconds() {
    const double seconds = Number();
    if (seconds < 0)
        throw DriveError("a time cannot be negative");
    return seconds;
}

void Arguments::ExpectEnd() const {
    if (!empty())
        throw DriveError(fmt::format("unexpected '{}'", _rest));
}

bool Arguments::SameLetters(std::string_view a, std::string_view b) {
    return std::ranges::equal(
        a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// Takes the blanks after the counted characters as well: with two blanks between "tap" and "Exit",
// a count of 3 removes 5. With nothing further on, the search gives npos and the size limits it.
void Arguments::Drop(std::size_t count) {
    _rest.remove_prefix(std::min(_rest.find_first_not_of(Blanks, count), _rest.size()));
}

} // namespace quillrun
