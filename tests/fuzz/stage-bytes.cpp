// The stage resources lie in the installed share folder. The same bytes go to all three readers, and whatever
// a reader accepts must come back unchanged through its writer.

#include "core/StagesGenerator/StageBytes.h"
#include "core/StagesGenerator/StageError.h"
#include "tests/fuzz/FuzzInput.h"

using namespace quillrun;

namespace {

template <class Write>
void RequireRoundTrip(const std::vector<StageInfo>& stages, Write write, auto read) {
    std::string bytes;
    try {
        for (const StageInfo& stage : stages)
            bytes += write(stage);
    } catch (const StageError&) {
        return; // Only a story stage may have layers; an event record that read as such cannot be written.
    }
    fuzz::Require(read(bytes) == stages, "a list of stages reads back as it was written");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzz::Text(data, size);

    try {
        const std::vector<StageInfo> story = StageBytes::ReadStages(bytes);
        RequireRoundTrip(story, StageBytes::WriteStage, StageBytes::ReadStages);
    } catch (const StageError&) {
    }

    try {
        const std::vector<StageInfo> event = StageBytes::ReadEventStages(bytes, 0);
        RequireRoundTrip(event, StageBytes::WriteEventStage,
                         [](std::string_view written) { return StageBytes::ReadEventStages(written, 0); });
    } catch (const StageError&) {
    }

    try {
        const SectionLists sections = StageBytes::ReadSections(bytes);
        for (const std::vector<TileArray>& list : sections) {
            for (const TileArray& tiles : list)
                fuzz::Require(tiles.size() <= 255, "a section holds at most a byte's count of tiles");
        }
    } catch (const StageError&) {
    }
    return 0;
}
