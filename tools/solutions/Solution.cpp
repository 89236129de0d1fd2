/*
 * Turns timed swipes into text such as "15U 40R" and back, and checks their spacing.
 */
#include "tools/solutions/Solution.h"

#include "engine/Core/ParseNumber.h"

#include <sstream>
#include <stdexcept>

namespace quillrun {

namespace {

/// In the order of Gesture.
constexpr std::string_view Letters = " ULRD";

} // namespace

Solution Solution::Parse(std::string_view text) {
    Solution solution;
    std::istringstream words{std::string(text)};
    for (std::string word; words >> word;) {
        const std::optional<int> frame = ParseNumber<int>(word.substr(0, word.size() - 1));
        // The letter's place in Letters is the gesture's value, so U gives 1. The blank at 0 is
        // never matched, as the words hold no blanks.
        const std::size_t letter = Letters.find(word.back());
        if (!frame || letter == Letters.npos)
            throw std::invalid_argument(fmt::format("\"{}\" is no timed swipe", word));
        solution.swipes.push_back({*frame, static_cast<Gesture>(letter)});
    }
    return solution;
}

std::string Solution::ToString() const {
    std::string text;
    for (const auto& [frame, gesture] : swipes)
        text += fmt::format("{}{}{}", text.empty() ? "" : " ", frame,
                            Letters.at(static_cast<std::size_t>(gesture)));
    return text;
}

bool Solution::playable() const {
    // A gap of exactly LeastGap passes. Frames that run backwards give a negative gap, so a
    // LeastGap above zero rejects them too.
    const auto crowded = [](TimedSwipe first, TimedSwipe next) {
        return next.frame - first.frame < LeastGap;
    };
    return !swipes.empty() && swipes.front().frame >= FirstFrame &&
           std::ranges::adjacent_find(swipes, crowded) == swipes.end();
}

} // namespace quillrun
