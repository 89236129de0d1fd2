/*
 * Keeps built objects for reuse, with a list of free ones per prefab name and one list of those in
 * play. GetGameObjectFromPool moves an object from the first to the second, building one if none
 * is free, and ReturnGameObject moves it back. EveryStep removes objects far from the hero through
 * RemoveWithEffect, and ReturnAllObjects empties the list in play between runs. TrimToStock then
 * cuts the free lists to the counts that preloading recorded.
 */
#include "core/GameObjectsPool/GameObjectsPool.h"

#include "core/GameObjects/GameSuperObject.h"
#include "core/GameObjects/Player/PlayerController.h"
#include "core/GameObjectsPool/GameObjectsPoolSettings.h"
#include "core/Gameplay/GameplayController.h"
#include "engine/Scene/Instantiate.h"

namespace quillrun {

namespace {

/// How far from the hero an object may be, and how far below in an endless run.
constexpr float CullingDistance = 40;
constexpr float EndlessCullingDepth = 6;
/// No stage is as large as the culling distance, so there only strays are caught, and there is no hurry.
constexpr int StageCullingPeriod = 120;

} // namespace

void GameObjectsPool::WhenCreated() {
    _holder = node().AddChild("pool");
    _holder->SetActive(false);
}

void GameObjectsPool::Initialize() {
    if (std::exchange(_initialized, true))
        return;
    using Settings = GameObjectsPoolSettings;
    for (const auto& stocks : {Settings::MazeStock(), Settings::ObstacleStock(), Settings::ModeStock()})
        for (const auto& [prefab, count] : stocks)
            PreloadGameObjects(prefab, count);
}

// Counts free objects and not those in play. The stock keeps the largest count asked for: 10 and
// then 4 leaves 10.
void GameObjectsPool::PreloadGameObjects(const PrefabBase& prefab, int count) {
    auto& free = _objectsPool[prefab.name()];
    while (std::ssize(free) < count)
        free.push_back(Build(prefab));
    int& stock = _stock[prefab.name()];
    stock = std::max(stock, count);
}

GameSuperObject& GameObjectsPool::Build(const PrefabBase& prefab) {
    const SeparateBuildScope scope;
    // The node takes the prefab's name, which ReturnGameObject later uses to find the right free
    // list, so a pooled node must not be renamed.
    return prefab.Build(_holder->AddChild(prefab.name()));
}

GameSuperObject& GameObjectsPool::GetGameObjectFromPool(const PrefabBase& prefab) {
    auto& free = _objectsPool[prefab.name()];
    GameSuperObject* object = nullptr;
    // The pop runs after each look, so it takes the object found off the list as well as any dead
    // references passed on the way.
    for (; !object && !free.empty(); free.pop_back())
        object = free.back().get();
    if (!object)
        object = &Build(prefab);
    object->_run = GameplayController::Instance();
    object->_removed = false;
    _objectsOutsidePool.push_back(object);
    return *object;
}

void GameObjectsPool::ReturnGameObject(GameSuperObject& object) {
    // Searched from the newest end. An object that is not in play is not found, which makes a
    // second return harmless.
    const auto entry = std::find(_objectsOutsidePool.rbegin(), _objectsOutsidePool.rend(), &object);
    if (entry == _objectsOutsidePool.rend())
        return;
    // The base of a reverse iterator lies one place after its element, hence the step before
    // converting. Erasing keeps the order of the others.
    _objectsOutsidePool.erase(std::next(entry).base());

    Node& returned = object.node();
    returned.SetParent(_holder, Keep::LocalPlacement);
    returned.setLocalPosition({});
    returned.setLocalRotation(0);
    returned.setScale(1);
    _objectsPool[returned.name()].push_back(object);
}

void GameObjectsPool::ReturnAllObjects() {
    while (!_objectsOutsidePool.empty()) {
        // The end of the list is read afresh each turn, because one removal can return other
        // objects too, as a snake part does with its rubble.
        const Ref<GameSuperObject> newest = _objectsOutsidePool.back();
        if (!newest)
            _objectsOutsidePool.pop_back();
        else if (newest->removed())
            ReturnGameObject(*newest);
        else
            newest->RemoveWithEffect(false);
    }
}

// With a stock of 200 and 260 free, 60 are destroyed. Kinds that were not preloaded have no stock
// and are left as they are.
void GameObjectsPool::TrimToStock() {
    for (auto& [name, free] : _objectsPool) {
        const auto stock = _stock.find(name);
        if (stock == _stock.end())
            continue;
        while (std::ssize(free) > stock->second) {
            if (free.back())
                free.back()->node().Destroy();
            free.pop_back();
        }
    }
}

// A kind not yet in the pool gives 0, and asking does not create a list for it.
int GameObjectsPool::FreeCount(const PrefabBase& prefab) const {
    const auto free = _objectsPool.find(prefab.name());
    return free == _objectsPool.end() ? 0 : static_cast<int>(free->second.size());
}

std::vector<GameSuperObject*> GameObjectsPool::FindWithTag(std::string_view tag) const {
    std::vector<GameSuperObject*> found;
    for (const Ref<GameSuperObject>& object : _objectsOutsidePool)
        if (object && object->node().tag() == tag)
            found.push_back(object.get());
    return found;
}

void GameObjectsPool::EveryStep() {
    const GameplayController* run = GameplayController::Instance();
    if (!run || run->gamePaused())
        return;
    const bool endless =
        run->gameplayType() == GameplayType::Arcade || run->gameplayType() == GameplayType::Boss;
    // Endless runs check at each step and a stage at every 120th; the counter does not advance in
    // endless runs.
    if (!endless && ++_stepsSinceCulling < StageCullingPeriod)
        return;
    _stepsSinceCulling = 0;

    const Vec2 hero = run->playerController().position();
    const float depth = endless ? EndlessCullingDepth : CullingDistance;
    for (const Ref<GameSuperObject>& object : _objectsOutsidePool) {
        // A dead reference gets a zero offset, so it is not picked for removal.
        const Vec2 offset = object ? object->node().position() - hero : Vec2{};
        if (offset.y < -depth || offset.y > CullingDistance || std::abs(offset.x) > CullingDistance)
            _leftBehind.push_back(object);
    }
    // Removal takes objects out of the list in play, so they are gathered first and removed once
    // the walk over that list is done.
    for (const Ref<GameSuperObject>& object : _leftBehind)
        object->RemoveWithEffect(false);
    _leftBehind.clear();
}

} // namespace quillrun
