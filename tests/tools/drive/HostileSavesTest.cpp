#include "tests/app/Saves/HostileSaves.h"

#include "app/Saves/SaveData.h"
#include "app/Saves/SaveText.h"
#include "app/Saves/SavesManager.h"
#include "app/UI/Shell/Game.h"
#include "engine/Core/Console.h"
#include "tools/drive/Arguments.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Sitting.h"

#include <gmock/gmock.h>

namespace quillrun {
namespace {

/// The table is long, so it is shared out among tests that run side by side. The sanitizers play some fifteen
/// times slower, and play every eighth save of a share.
constexpr int Shares = 8;
#if defined(__SANITIZE_ADDRESS__)
constexpr std::size_t Stride = 8 * Shares;
#else
constexpr std::size_t Stride = Shares;
#endif

const std::vector<HostileSave>& Table() {
    static const std::vector<HostileSave> table = HostileSaves();
    return table;
}

std::size_t LongestList(const JsonValue& json) {
    std::size_t longest = 0;
    if (json.kind() == JsonValue::Kind::Array) {
        longest = json.items().size();
        for (const JsonValue& item : json.items())
            longest = std::max(longest, LongestList(item));
    } else if (json.kind() == JsonValue::Kind::Object) {
        for (const auto& [name, member] : json.members())
            longest = std::max(longest, LongestList(member));
    }
    return longest;
}

class HostileSavesTest : public testing::TestWithParam<int> {};

TEST_P(HostileSavesTest, EachLoadsAndIsPlayedWithoutACrashAHangAnErrorOrADebt) {
    int played = 0;
    for (std::size_t i = static_cast<std::size_t>(GetParam()); i < Table().size(); i += Stride) {
        const HostileSave& save = Table()[i];
        // One that cannot be read is set aside at the start, as a test of the saves shows.
        if (const Console::Redirect quiet([](Severity, std::string_view) {}); !SaveText::Parse(save.text))
            continue;
        Driver driver({.start = [] { StartGame(); }});
        SeedSave(driver, save.text);
        try {
            PlaySitting(driver);
            // No list is as long as play makes it: each was cut when the save was loaded.
            EXPECT_LT(LongestList(JsonValue::Parse(SaveText::From(SavesManager::saveData()))),
                      hostile_saves::HugeList)
                << save.what;
        } catch (const DriveError& error) {
            ADD_FAILURE() << save.what << ": " << error.what();
        }
        ++played;
    }
    EXPECT_GT(played * Stride, Table().size() / 2);
}

INSTANTIATE_TEST_SUITE_P(Shares, HostileSavesTest, testing::Range(0, Shares));

} // namespace
} // namespace quillrun
