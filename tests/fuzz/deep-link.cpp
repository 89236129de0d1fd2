// Links come from any page or message that the player follows, so their text is anybody's.

#include "app/Data/DeepLinkQuery.h"
#include "tests/fuzz/FuzzInput.h"

using namespace quillrun;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view url = fuzz::Text(data, size);
    const auto pairs = ParseDeepLinkQuery(url);
    fuzz::Require(pairs.has_value() == (url.find('?') != url.npos),
                  "a link has pairs exactly when it has a query");
    if (!pairs)
        return 0;
    for (const auto& [key, value] : *pairs) {
        fuzz::Require(key.find_first_of("&=") == key.npos, "a key holds no separator");
        fuzz::Require(value.find('&') == value.npos, "a value holds no separator");
    }
    return 0;
}
