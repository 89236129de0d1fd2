/*
 * Puts a player snake in the place of the dashing hero and serves it food piece by piece.
 * InitializePlayer places the snake, and OnGatesClosed sets it going and serves the first piece;
 * each meal is then reported before the next is served.
 */
#include "core/Gameplay/Modes/SnakeMode.h"

#include "core/Constants/Tags.h"
#include "core/GameObjects/Snakes/PlayerSnakeController.h"
#include "core/GameObjects/Snakes/SnakeFoodController.h"
#include "core/Gameplay/GameplayController.h"
#include "core/StagesGenerator/Construction/StageConstructor.h"
#include "helpers/ScriptsExtensions/QvListExtension.h"

namespace quillrun {

void SnakeMode::InitializePlayer() {
    _snake = PlayerSnakePrefab.Place(node());
    _snake->Initialize();
}

bool SnakeMode::playerAlive() const {
    // The null test covers the time before the snake is placed, and ProcessGesture leans on it
    // too.
    return _snake && !_snake->removed();
}

bool SnakeMode::ProcessGesture(Gesture gesture) {
    return playerAlive() && _snake->ProcessSwipe(gesture);
}

void SnakeMode::OnGatesClosed() {
    _snake->Activate();
    AddSnakeFoodExcludePositions(std::array{_snake->node().position()});
}

void SnakeMode::ProcessPlayerSnakeFoodCollection(std::span<const Vec2> exclude) {
    gc().ProcessObjectCollection(Tags::SnakeFood);
    AddSnakeFoodExcludePositions(exclude);
}

void SnakeMode::AddSnakeFoodExcludePositions(std::span<const Vec2> exclude) const {
    // A copy, since taken places are struck from it and the next meal needs the full list again.
    std::vector<Vec2> places = gc().constructor().snakeFoodPositions();
    for (const Vec2 taken : exclude)
        std::erase_if(places, [taken](Vec2 place) { return Distance(place, taken) < TileHalfSize; });
    // With every place taken, no food is served, as there is nothing to pick from.
    if (!places.empty())
        SnakeFoodPrefab.Spawn(gc().constructor().node(), QvListExtension::Any(places)).Serve(_snakeFoodIndex);
}

} // namespace quillrun
