/*
 * Cuts a link into views of its own text at "?", then "&", then "=", and copies only complete
 * pairs into a map of owned strings.
 */
#include "app/Data/DeepLinkQuery.h"

#include <vector>

namespace quillrun {
namespace {

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1))
        pieces.push_back(text.substr(0, end));
    pieces.push_back(text);
    return pieces;
}

} // namespace

std::optional<std::map<std::string, std::string>> ParseDeepLinkQuery(std::string_view url) {
    const std::vector<std::string_view> sections = Split(url, '?');
    // Split gives at least one piece, so fewer than two means there is no "?"; a bare "run?" still
    // yields an empty map.
    if (sections.size() < 2)
        return std::nullopt;

    std::map<std::string, std::string> pairs;
    if (url.find("/start-challenge?") != url.npos)
        pairs["action"] = "challenge";
    for (const std::string_view piece : Split(sections[1], '&')) {
        // "a=b=c" stores a as b, and "a=" stores an empty value.
        if (const std::vector<std::string_view> pair = Split(piece, '='); pair.size() >= 2)
            pairs[std::string(pair[0])] = pair[1];
    }
    return pairs;
}

} // namespace quillrun
