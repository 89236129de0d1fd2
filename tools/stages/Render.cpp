/*
 * Draws the shipped stages and sections to PNG files. RunRender reads the options, fills the
 * loader and walks through the story stages, the event lists and the sections, passing what
 * `wanted` accepts to RenderStage. That builds a run of its own for each picture, brings it to a
 * state worth showing and captures it with a camera that frames the whole stage. The number of
 * pictures decides between success and an error at the end.
 */
#include "core/Constants/GameplayConstants.h"
#include "core/GameObjects/Player/PlayerController.h"
#include "core/Gameplay/LavaController.h"
#include "core/StagesGenerator/Construction/StageConstructor.h"
#include "core/StagesGenerator/StagesLoader.h"
#include "engine/Core/ParseNumber.h"
#include "engine/Engine.h"
#include "engine/Math/Scalar.h"
#include "engine/Render/Bitmap.h"
#include "engine/Render/Renderer.h"
#include "engine/Storage/Resources.h"
#include "platform/CommandLine.h"
#include "platform/Headless/HeadlessPlatform.h"
#include "tools/harness/RunHarness.h"
#include "tools/stages/Commands.h"

namespace quillrun {

namespace {

// Pixels of the picture for one pixel of the art, in both directions.
constexpr int Zoom = 2;
// Added on all four sides, so the picture is two tiles wider and higher than the stage.
constexpr float Margin = TileSize;
/// By then the hero has come through the gates.
constexpr float SettleSeconds = 0.9f;

struct EventList {
    int index;
    std::string_view name;
    GameplayType mode;
};

/// A snake arena is drawn as a story stage, so that nothing moves.
constexpr std::array<EventList, 3> EventLists = {{{StagesLoader::ColorList, "color", GameplayType::Color},
                                                  {StagesLoader::SnakeList, "snake", GameplayType::Story},
                                                  {StagesLoader::GemsList, "gems", GameplayType::Gems}}};

void RenderStage(GameplayType mode, const StageInfo& stage, const std::filesystem::path& file) {
    RunOptions options;
    // The remainder keeps the index within the wall types: with 4 types, stage 5 would take wall
    // 1.
    options.parameters.wallIndex = stage.index % GameplayConstants::Instance().wallTypesCount;
    RunHarness harness(mode, stage, options);
    // Sections are drawn in story mode too. A grid without an Enter tile has no place for the hero
    // to come in, so hero and gates are hidden and no time passes. Color and gems grids go to the
    // other branch even without that tile.
    if (std::ranges::find(stage.tiles, LevelTileType::Enter) == stage.tiles.end() &&
        mode == GameplayType::Story) {
        harness.hero().node().SetActive(false);
        harness.run().node().Find("gates")->SetActive(false);
    } else {
        harness.RunSeconds(SettleSeconds);
    }
    // Comes after RunSeconds, so that the lava is hidden in the state that is captured.
    harness.run().lava().node().SetActive(false);

    const Vec2 size = harness.run().constructor().stageSize() + Vec2{Margin, Margin} * 2;
    Node& viewpoint = harness.run().node().AddChild("viewpoint");
    viewpoint.setPosition(harness.run().constructor().stageCenter());
    // Rounding comes before the zoom, so both sides are multiples of Zoom. At 16 pixels per unit,
    // 10.53 units are 168.48 pixels, which become 168 and then 336; zooming first would give 337.
    const Vec2i pixels = Vec2i{RoundToInt(size.x * PixelsPerUnit), RoundToInt(size.y * PixelsPerUnit)} * Zoom;
    // The camera gets half the height of the framed area. The width follows from the picture's
    // shape, so `pixels` must keep the proportions of `size`.
    if (!Renderer::current().Capture(viewpoint.Add<Camera>(size.y / 2), pixels).WritePng(file))
        throw std::runtime_error(fmt::format("cannot write {}", file.string()));
}

SectionLists ShippedSections() {
    const Resources resources = Resources::current();
    // Without the resource the lists are empty, so no section is drawn but the stages still are.
    return resources.Exists(StageBytes::SectionsResource)
               ? StageBytes::ReadSections(resources.Read(StageBytes::SectionsResource))
               : SectionLists();
}

} // namespace

int RunRender(const std::vector<std::string>& arguments) {
    std::filesystem::path folder;
    std::string only;
    int from = 1;
    int to = std::numeric_limits<int>::max();
    CommandLine line(
        "quillrun-stages render", "Draws a picture of each shipped stage and section, or of some.",
        "Stages count from 1, and sections from 0 within their type; --from and --to count every "
        "list from 1, the sections of all types in a row.");
    line.AddOption("DIR", "", "Where the PNG files go", [&](const std::string& value) { folder = value; });
    line.AddOption("--list", "NAME", "Only story, sections, color, snake or gems",
                   [&](const std::string& value) {
                       if (value != "story" && value != "sections" &&
                           std::ranges::count(EventLists, value, &EventList::name) == 0)
                           throw std::invalid_argument(fmt::format("\"{}\" is no list", value));
                       only = value;
                   });
    const auto addNumber = [&](const char* name, const char* help, int& target) {
        line.AddOption(name, "N", help, [&target](const std::string& value) {
            target = ParseNumber<int>(value).value_or(0);
            if (target < 1)
                throw std::invalid_argument(fmt::format("\"{}\" is no number from 1 up", value));
        });
    };
    addNumber("--from", "The first one of each list drawn", from);
    addNumber("--to", "The last one", to);
    if (!line.Parse(arguments))
        return EXIT_SUCCESS;
    if (folder.empty())
        throw std::invalid_argument("render needs DIR");
    std::filesystem::create_directories(folder);
    // Both ends are included: --from 3 --to 5 draws 3, 4 and 5 of each list.
    const auto wanted = [&](std::string_view list, int number) {
        return (only.empty() || only == list) && number >= from && number <= to;
    };

    HeadlessPlatform platform;
    Engine engine(platform);
    StagesLoader& loader = StagesLoader::Instance();
    // Has to come before the counts below are asked for, as the loops rely on the loaded lists.
    loader.PreloadStages();
    int pictures = 0;
    const auto render = [&](GameplayType mode, const StageInfo& stage, std::string_view list, int number) {
        RenderStage(mode, stage, folder / fmt::format("{}-{:03}.png", list, number));
        ++pictures;
    };

    // The loader counts from 0 and the files from 1, so index 0 becomes "story-001.png".
    for (int i = 0; i < loader.stagesCount(); ++i)
        if (wanted("story", i + 1))
            render(GameplayType::Story, loader.StageInfo(i), "story", i + 1);
    // `index` selects the loader's list, while `mode` only says how it is drawn.
    for (const EventList& list : EventLists)
        for (int i = 0; i < loader.EventStagesCount(list.index); ++i)
            if (wanted(list.name, i + 1))
                render(list.mode, loader.EventStageInfo(list.index, i), list.name, i + 1);
    const SectionLists sections = ShippedSections();
    int sectionNumber = 0;
    // sectionNumber runs on through all types, while the index starts again at 0 for each. If type
    // 0 has 12 sections, the first of type 1 is number 13 and goes to "section-01-000.png". Both
    // grow for sections that are not drawn as well, so a file name never depends on --from.
    for (std::size_t type = 0; type < sections.size(); ++type)
        for (int i = 0; const TileArray& tiles : sections[type])
            if (const int index = i++; wanted("sections", ++sectionNumber))
                render(GameplayType::Story,
                       {.width = SectionWidth, .height = tiles.size() / SectionWidth, .tiles = tiles},
                       fmt::format("section-{:02}", type), index);
    // A range that meets nothing, such as --from beyond the end of each list, is an error and not
    // a success with 0 pictures. The folder has been created by then.
    if (pictures == 0)
        throw std::invalid_argument("no stage is chosen");
    fmt::print("{} pictures in {}\n", pictures, folder.string());
    return EXIT_SUCCESS;
}

} // namespace quillrun
