/*
 * Leaves one name without a file and gives another broken contents, then expects a ResourceError
 * whose message holds the name in both cases.
 */
#include "engine/Storage/Resources.h"

#include "engine/Storage/JsonValue.h"
#include "platform/Folders.h"

#include <gmock/gmock.h>

#include <fstream>

namespace quillrun {
namespace {

TEST(Resources, ErrorsNameTheResource) {
    const TemporaryFolder folder;
    // A lone brace opens an object that never closes, so here the file is found and the parsing
    // fails.
    std::ofstream(folder.path() / "cut.json") << "{";
    const Resources resources(folder.path());

    for (const std::string name : {"absent.json", "cut.json"})
        EXPECT_THAT([&] { resources.Parse(name, JsonValue::Parse); },
                    testing::ThrowsMessage<ResourceError>(testing::HasSubstr(name)));
}

} // namespace
} // namespace quillrun
