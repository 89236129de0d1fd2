#include "core/Constants/GameplayConstants.h"
#include "core/GameObjects/Player/PlayerController.h"
#include "core/Gameplay/LavaController.h"
#include "core/StagesGenerator/Construction/StageConstructor.h"
#include "core/StagesGenerator/StagesLoader.h"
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

constexpr int Zoom = 2;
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
    options.parameters.wallIndex = stage.index % GameplayConstants::Instance().wallTypesCount;
    RunHarness harness(mode, stage, options);
    if (std::ranges::find(stage.tiles, LevelTileType::Enter) == stage.tiles.end() &&
        mode == GameplayType::Story) {
        harness.hero().node().SetActive(false);
        harness.run().node().Find("gates")->SetActive(false);
    } else {
        harness.RunSeconds(SettleSeconds);
    }
    harness.run().lava().node().SetActive(false);

    const Vec2 size = harness.run().constructor().stageSize() + Vec2{Margin, Margin} * 2;
    Node& viewpoint = harness.run().node().AddChild("viewpoint");
    viewpoint.setPosition(harness.run().constructor().stageCenter());
    const Vec2i pixels = Vec2i{RoundToInt(size.x * PixelsPerUnit), RoundToInt(size.y * PixelsPerUnit)} * Zoom;
    if (!Renderer::current().Capture(viewpoint.Add<Camera>(size.y / 2), pixels).WritePng(file))
        throw std::runtime_error(fmt::format("cannot write {}", file.string()));
}

SectionLists ShippedSections() {
    const Resources resources = Resources::current();
    return resources.Exists(StageBytes::SectionsResource)
               ? StageBytes::ReadSections(resources.Read(StageBytes::SectionsResource))
               : SectionLists();
}

} // namespace

int RunRender(const std::vector<std::string>& arguments) {
    std::filesystem::path folder;
    CommandLine line("quillrun-stages render", "Draws a picture of each shipped stage and section.",
                     "Stages count from 1, and sections from 0 within their type.");
    line.AddOption("DIR", "", "Where the PNG files go", [&](const std::string& value) { folder = value; });
    if (!line.Parse(arguments))
        return EXIT_SUCCESS;
    if (folder.empty())
        throw std::invalid_argument("render needs DIR");
    std::filesystem::create_directories(folder);

    HeadlessPlatform platform;
    Engine engine(platform);
    StagesLoader& loader = StagesLoader::Instance();
    loader.PreloadStages();
    int pictures = 0;
    const auto render = [&](GameplayType mode, const StageInfo& stage, std::string_view list, int number) {
        RenderStage(mode, stage, folder / fmt::format("{}-{:03}.png", list, number));
        ++pictures;
    };

    for (int i = 0; i < loader.stagesCount(); ++i)
        render(GameplayType::Story, loader.StageInfo(i), "story", i + 1);
    for (const EventList& list : EventLists)
        for (int i = 0; i < loader.EventStagesCount(list.index); ++i)
            render(list.mode, loader.EventStageInfo(list.index, i), list.name, i + 1);
    const SectionLists sections = ShippedSections();
    for (std::size_t type = 0; type < sections.size(); ++type)
        for (int i = 0; const TileArray& tiles : sections[type])
            render(GameplayType::Story,
                   {.width = SectionWidth, .height = tiles.size() / SectionWidth, .tiles = tiles},
                   fmt::format("section-{:02}", type), i++);
    fmt::print("{} pictures in {}\n", pictures, folder.string());
    return EXIT_SUCCESS;
}

} // namespace quillrun
