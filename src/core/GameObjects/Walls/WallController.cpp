/*
 * Builds wall tiles from four quarter sprites and picks each quarter's picture from the cells
 * around it. DefineWall makes one prefab per picture set, and its template calls Build, which
 * looks up the picture lists and keeps the default material. Neighbours are set before Reset, when
 * ChoosePiece picks the pieces and UpdateMaterial then colours them.
 */
#include "core/GameObjects/Walls/WallController.h"

#include "core/GameObjects/Backing.h"
#include "core/GameObjects/TemplateParts.h"
#include "engine/Core/Random.h"

namespace quillrun {

namespace {

// Upper left, upper right, lower left, lower right, with y pointing up.
constexpr std::array<Vec2i, 4> QuarterSides = {{{-1, 1}, {1, 1}, {-1, -1}, {1, -1}}};

// The material is passed as a member pointer, so it is read from the current RunMaterials when a
// wall is built and not when these constants are set up. The tag is captured as a view, so its
// text must outlive the prefab.
Prefab<WallController> DefineWall(const std::string& set,
                                  Material RunMaterials::*material = &RunMaterials::walls,
                                  std::string_view tag = Tags::Wall) {
    return {"wall-" + set, [=](Node& root) -> WallController& {
                return root.Add<WallController>().Build(root, set, RunMaterials::current().*material, tag);
            }};
}

const std::array<Prefab<WallController>, WallSetCount> WallPrefabs = {
    DefineWall("masonry"), DefineWall("roots"), DefineWall("script"),
    DefineWall("crystal"), DefineWall("bone"),  DefineWall("pipes")};
const Prefab<WallController> WallBonusPrefab = DefineWall("bonus");

} // namespace

const Prefab<WallController> SpikesPrefab = DefineWall("spikes", &RunMaterials::spikes, Tags::Spikes);
const Prefab<WallController> BonusWheelsPrefab = DefineWall("saw", &RunMaterials::saw, Tags::Spikes);

// BonusWallSet is -1 and so falls through to the bonus walls, as would 6 or more.
const Prefab<WallController>& WallPrefab(int wallsIndex) {
    return wallsIndex >= 0 && wallsIndex < WallSetCount ? WallPrefabs[wallsIndex] : WallBonusPrefab;
}

WallController& WallController::Build(Node& root, std::string_view set, const Material& material,
                                      std::string_view tag) {
    // Quarters keep pointers to the frame lists, not copies, so a wall does not carry its pictures
    // with it.
    const auto pieces = [folder = fmt::format("run/walls/{}/", set)](const std::string& name) {
        return &Sprite::Frames(folder + name);
    };
    AddBody(root, tag, PhysicsLayer::Walls, TileSize);
    for (std::size_t i = 0; i < _quarters.size(); ++i) {
        const Vec2i side = QuarterSides[i];
        const std::string row = side.y > 0 ? "u" : "d";
        const std::string column = side.x > 0 ? "r" : "l";
        Node& part = AddPart(root, row + column, side.ToVec2() * (TileSize / 4));
        _quarters[i] = {.side = side,
                        .renderer = AddSprite(part, {}, SortingLayer::Wall),
                        .corner = pieces("corner-" + row + column),
                        .inner = pieces("inner-" + row + column),
                        .verticalEdge = pieces("edge-" + column),
                        .horizontalEdge = pieces("edge-" + row)};
    }
    _backing = Backing::AddTo(root);
    _materialDefault = material;
    return *this;
}

// Walls are by far the most numerous objects and do nothing by themselves, so they stay off the update lists.
void WallController::OnAwake() {
    setEnabled(false);
}

// The pieces come first, since ChoosePiece sets joinsWalls and UpdateMaterial reads it. The rest
// undoes a hiding or a snake warning from the wall's last use.
void WallController::OnReset() {
    for (Quarter& quarter : _quarters)
        ChoosePiece(quarter);
    setVisible(true);
    UpdateMaterial(_materialDefault);
    _backing->Reset();
}

// Takes the upper right quarter as an example: with a wall above but none to the right it shows
// the right edge, with both but no wall on the diagonal the inner corner, and with neither the
// outer corner. With all three it is buried and draws nothing.
void WallController::ChoosePiece(Quarter& quarter) const {
    const auto [dx, dy] = quarter.side;
    const bool vertical = _neighbours.HasWall(0, dy);
    const bool horizontal = _neighbours.HasWall(dx, 0);
    const bool inner = vertical && horizontal;
    const bool buried = inner && _neighbours.HasWall(dx, dy);
    quarter.renderer->setEnabled(!buried);
    if (buried)
        return;

    const std::vector<Sprite>& pieces = *(inner        ? quarter.inner
                                          : vertical   ? quarter.verticalEdge
                                          : horizontal ? quarter.horizontalEdge
                                                       : quarter.corner);
    quarter.renderer->setSprite(pieces[Random::Range(0, static_cast<int>(pieces.size()))]);
    // HasWall accepts any code but None, while this asks for the plain Wall code, so spikes beside
    // spikes keep their own material.
    quarter.joinsWalls = inner && (_neighbours.At(0, dy) == LevelTileType::Wall ||
                                   _neighbours.At(dx, 0) == LevelTileType::Wall);
}

void WallController::setSnakeExit(bool snakeExit) {
    UpdateMaterial(snakeExit ? RunMaterials::current().wallsActivated : _materialDefault);
}

// Switches the nodes and leaves the renderers alone, so buried quarters stay undrawn when the wall
// is shown again.
void WallController::setVisible(bool visible) {
    for (const Quarter& quarter : _quarters)
        quarter.renderer->node().SetActive(visible);
}

void WallController::UpdateMaterial(const Material& material) {
    // Quarters that join plain walls keep the plain material even while the rest of the wall
    // flashes.
    for (const Quarter& quarter : _quarters)
        quarter.renderer->setMaterial(quarter.joinsWalls ? RunMaterials::current().walls : material);
}

} // namespace quillrun
