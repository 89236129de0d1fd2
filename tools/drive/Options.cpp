/*
 * Turns the text of command line options into numbers and device settings, and refuses a bad size
 * with a DriveError. The option callbacks write straight into the caller's HeadlessOptions, which
 * must therefore outlive the parsing.
 */
#include "tools/drive/Options.h"

#include "platform/CommandLine.h"
#include "platform/Headless/HeadlessPlatform.h"
#include "tools/drive/Arguments.h"

#include <fmt/format.h>

namespace quillrun {
namespace {

constexpr int SmallestSide = 16;
constexpr int LargestSide = 8192;

// Splits at the first x: "486x864" gives 486 and 864. Both limits are themselves allowed, so
// 16x8192 passes and 15x864 does not.
Vec2i ParseSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos)
        throw DriveError(fmt::format("'{}' is not a size such as 486x864", text));
    const auto side = [](std::string_view digits) {
        // The range is tested in 64 bits, before the cast, so a huge number cannot wrap into a
        // valid side.
        const std::int64_t pixels = ParseInteger(digits);
        if (pixels < SmallestSide || pixels > LargestSide)
            throw DriveError(fmt::format("a side has {} to {} pixels", SmallestSide, LargestSide));
        return static_cast<int>(pixels);
    };
    return {side(text.substr(0, cross)), side(text.substr(cross + 1))};
}

} // namespace

std::int64_t ParseInteger(std::string_view text) {
    Arguments words(text);
    const std::int64_t value = words.Integer();
    // Without this, text after the number would go unnoticed.
    words.ExpectEnd();
    return value;
}

void AddScreenOptions(CommandLine& line, HeadlessOptions& device) {
    line.AddOption("--size", "WxH", "The screen, in pixels",
                   [&](const std::string& value) { device.screenSize = ParseSize(value); });
    line.AddOption(
        "--language", "NAME", "The system's language, such as french", [&](const std::string& value) {
            device.language = value;
            // "french" becomes "French". The cast to unsigned char is needed because toupper is
            // undefined for negative values other than EOF.
            device.language[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(value[0])));
        });
}

} // namespace quillrun
