// A save comes from the preferences file or from the player's cloud blob, and either may have been written by
// another version, damaged on the way, or edited by hand. What loads is validated as at a start, and must
// then be stored in a form that loads again to the same tree.

#include "app/Saves/SaveData.h"
#include "app/Saves/SaveText.h"
#include "engine/Core/Random.h"
#include "tests/fuzz/FuzzInput.h"

using namespace quillrun;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::SharedEngine();
    fuzz::Silence();
    std::optional<SaveData> save = SaveText::Parse(fuzz::Text(data, size));
    if (!save)
        return 0;
    Random::Seed(1);
    save->Validate();
    const std::string stored = SaveText::From(*save);
    fuzz::Require(!stored.empty(), "a save that loaded can be stored");

    std::optional<SaveData> again = SaveText::Parse(stored);
    fuzz::Require(again.has_value(), "a stored save loads");
    Random::Seed(1);
    again->Validate();
    fuzz::Require(SaveText::From(*again) == stored, "validating a loaded save a second time changes nothing");
    return 0;
}
