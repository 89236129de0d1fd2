/*
 * Turns loosely formatted text into numbers and checks salted digests. TakePiece is the shared
 * cutter: it shortens the view it is given, so callers read pieces from front to back.
 */
#include "helpers/ScriptsExtensions/QvStringExtension.h"

#include "helpers/Utils/Crypto.h"
#include "helpers/Utils/QvSecuritySettings.h"

#include <algorithm>

namespace quillrun {
namespace {

constexpr std::string_view Digits = "0123456789";
constexpr std::string_view WhiteSpace = " \t\v\f";

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Relies on npos being the largest value: with no minus the test is false, and "5-3" stays
// positive because its minus follows a digit.
bool IsNegative(std::string_view value) {
    return value.find('-') < value.find_first_of(Digits);
}

/// Takes the text up to the first separator, and that separator, off the front.
std::string_view TakePiece(std::string_view& text, std::string_view separators) {
    const std::string_view piece = text.substr(0, text.find_first_of(separators));
    // With no separator left the piece is all the text, and the clamp stops the removal at its
    // end.
    text.remove_prefix(std::min(piece.size() + 1, text.size()));
    return piece;
}

std::string_view TrimStart(std::string_view text) {
    return text.substr(std::min(text.find_first_not_of(WhiteSpace), text.size()));
}

} // namespace

std::int64_t QvStringExtension::ToLong(std::string_view value) {
    std::uint64_t number = 0;
    for (const char c : value)
        if (IsDigit(c))
            number = number * 10 + static_cast<unsigned>(c - '0');
    // Negating the unsigned number is well defined even when the digits have overflowed.
    return static_cast<std::int64_t>(IsNegative(value) ? 0 - number : number);
}

float QvStringExtension::ToFloat(std::string_view value) {
    // The sign is read first, because TakePiece cuts the whole part off `value`: "-1.25" gives 1,
    // then adds 2/10 and 5/100, and is negated last.
    const bool negative = IsNegative(value);
    float result = 0;
    for (const char c : TakePiece(value, ".,"))
        if (IsDigit(c))
            result = result * 10 + static_cast<float>(c - '0');
    float divisor = 1;
    for (const char c : value)
        if (IsDigit(c))
            result += static_cast<float>(c - '0') / (divisor *= 10);
    return negative ? -result : result;
}

Vec2 QvStringExtension::ToVector2(std::string_view value) {
    const float x = ToFloat(TakePiece(value, ","));
    return {x, ToFloat(TakePiece(value, ","))};
}

std::optional<std::string> QvStringExtension::Md5Sum(std::string_view text) {
    return text.empty() ? std::nullopt : std::optional(Crypto::Md5Hex(text));
}

std::optional<std::string> QvStringExtension::VerifySignature(std::string_view text) {
    std::string body;
    std::string_view signature;
    while (!text.empty()) {
        const std::string_view line = TakePiece(text, "\r\n");
        std::string_view words = TrimStart(line);
        if (words.starts_with("timestamp")) {
            TakePiece(words, WhiteSpace);
            if (words = TrimStart(words); !words.empty())
                signature = TakePiece(words, WhiteSpace);
        } else if (!words.starts_with('#')) {
            // The line goes in untrimmed but without its break, so CRLF and LF texts yield the
            // same digest while indentation still counts.
            body += line;
        }
    }
    const std::string& salt = QvSecuritySettings::signatureSalt();
    std::optional<std::string> digest = Md5Sum(salt + body + salt);
    return digest == signature ? digest : std::nullopt;
}

} // namespace quillrun
