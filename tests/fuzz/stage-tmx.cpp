// Maps drawn in a tile editor are read when the stages are baked, from files that anyone may have saved.

#include "core/StagesGenerator/StageError.h"
#include "core/StagesGenerator/StageTmx.h"
#include "tests/fuzz/FuzzInput.h"

using namespace quillrun;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const StageSource source = ParseStageInfo(fuzz::Text(data, size), "fuzz.tmx");
        const StageInfo& stage = source.stage;
        fuzz::Require(stage.width > 0 && stage.height > 0, "a map has cells");
        fuzz::Require(stage.layersCount() >= 1, "a map has a layer");
        fuzz::Require(stage.tiles.size() == stage.layersCount() * stage.width * stage.height,
                      "every layer fills the grid");
    } catch (const StageError&) {
    }
    return 0;
}
