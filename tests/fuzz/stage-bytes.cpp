// The stage resources lie in the installed share folder. The same bytes go to all three readers, and whatever
// a reader accepts must come back unchanged through its writer.

#include "core/StagesGenerator/StageBytes.h"
#include "core/StagesGenerator/StageError.h"
#include "tests/fuzz/FuzzInput.h"

using namespace quillrun;

namespace {

/// What the reader makes of the bytes; nothing when it turns them down.
template <class Read>
auto TryToRead(Read read, std::string_view bytes) -> std::optional<decltype(read(bytes))> {
    try {
        return read(bytes);
    } catch (const StageError&) {
        return std::nullopt;
    }
}

template <class Read, class Write>
void RequireRoundTrip(Read read, Write write, std::string_view bytes) {
    const auto stages = TryToRead(read, bytes);
    if (!stages)
        return;
    std::string written;
    try {
        for (const StageInfo& stage : *stages)
            written += write(stage);
    } catch (const StageError&) {
        return; // The event writer turns down a stage without cells, which has no layer.
    }
    fuzz::Require(TryToRead(read, written) == stages, "a list of stages reads back as it was written");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzz::Text(data, size);

    RequireRoundTrip(StageBytes::ReadStages, StageBytes::WriteStage, bytes);
    RequireRoundTrip([](std::string_view resource) { return StageBytes::ReadEventStages(resource, 0); },
                     StageBytes::WriteEventStage, bytes);

    const std::optional<SectionLists> sections = TryToRead(StageBytes::ReadSections, bytes);
    if (!sections)
        return 0;
    std::string written;
    for (std::size_t type = 0; type < sections->size(); ++type) {
        for (const TileArray& tiles : (*sections)[type]) {
            const StageInfo section{
                .width = SectionWidth, .height = tiles.size() / SectionWidth, .tiles = tiles};
            if (section.height == 0)
                return 0; // Shorter than a row: the writer turns it down, and the game builds it as nothing.
            written += StageBytes::WriteSection(static_cast<SectionType>(type), section);
        }
    }
    fuzz::Require(TryToRead(StageBytes::ReadSections, written) == sections,
                  "sections read back as they were written");
    return 0;
}
