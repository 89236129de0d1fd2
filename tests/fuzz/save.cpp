// A save comes from the preferences file or from the player's cloud blob, and either may have been written by
// another version, damaged on the way, or edited by hand. What loads is validated as at a start, and must
// then be stored in a form that loads again to the same tree. A save that loads is also played for a short
// sitting, since what it holds reaches the screens: none may crash, hang, log an error or run into debt.

#include "app/Saves/SaveData.h"
#include "app/Saves/SaveText.h"
#include "app/Saves/SavesManager.h"
#include "app/UI/Shell/Game.h"
#include "engine/Core/Random.h"
#include "tests/fuzz/FuzzInput.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Sitting.h"

#include <exception>

using namespace quillrun;

namespace {

/// Validating twice gives what validating once gave, and the stored form loads.
void RequireStableForm(std::string_view text) {
    std::optional<SaveData> save = SaveText::Parse(text);
    fuzz::Require(save.has_value(), "a stored save loads");
    Random::Seed(1);
    save->Validate();
    const std::string stored = SaveText::From(*save);
    fuzz::Require(!stored.empty(), "a save that loaded can be stored");

    std::optional<SaveData> again = SaveText::Parse(stored);
    fuzz::Require(again.has_value(), "a stored save loads");
    Random::Seed(1);
    again->Validate();
    fuzz::Require(SaveText::From(*again) == stored, "validating a loaded save a second time changes nothing");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Silence();
    const std::string_view text = fuzz::Text(data, size);
    // Reading needs no engine, so the inputs that do not load cost no launch.
    if (!SaveText::Parse(text))
        return 0;

    Driver driver({.start = [] { StartGame(); }});
    SeedSave(driver, std::string(text));
    driver.Launch();
    RequireStableForm(text);
    try {
        PlaySitting(driver);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        fuzz::Require(false, "a save that loads can be played");
    }
    RequireStableForm(SaveText::From(SavesManager::saveData()));
    return 0;
}
