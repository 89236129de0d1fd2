#pragma once

#include "core/GameObjectsPool/Prefab.h"
#include "helpers/Singleton/KxSingleton.h"

#include <map>
#include <vector>

namespace quillrun {

/// Holds the level objects and effects that are not in play, under an inactive node, and hands out the one
/// that came back last. It also takes back those that the hero has left far behind.
class GameObjectsPool final : public KxSingleton<GameObjectsPool> {
public:
    /// Makes the usual stock of every kind, so that a run builds nothing. Without it, objects are made as
    /// they are needed.
    void Initialize();
    void PreloadGameObjects(const PrefabBase& prefab, int count);

    /// It comes alive when it is given a parent. Prefab::Place does both.
    GameSuperObject& GetGameObjectFromPool(const PrefabBase& prefab);
    /// For GameSuperObject::RemoveWithEffect. Returning an object twice does no harm.
    void ReturnGameObject(GameSuperObject& object);
    void ReturnAllObjects();
    /// Lets go of what a run built beyond the usual stock of each preloaded kind, so that one large stage
    /// does not hold its walls and pickups for the rest of the game. For between runs, when all have come
    /// back.
    void TrimToStock();

    /// In the order in which they were handed out.
    const std::vector<Ref<GameSuperObject>>& objectsOutsidePool() const { return _objectsOutsidePool; }
    int FreeCount(const PrefabBase& prefab) const;

    /// Those in play that carry a tag.
    std::vector<GameSuperObject*> FindWithTag(std::string_view tag) const;

private:
    void WhenCreated() override;
    void EveryStep() override;
    GameSuperObject& Build(const PrefabBase& prefab);

    Ref<Node> _holder;
    std::vector<Ref<GameSuperObject>> _objectsOutsidePool;
    std::map<std::string, std::vector<Ref<GameSuperObject>>, std::less<>> _objectsPool;
    /// The usual stock of each preloaded kind.
    std::map<std::string, int, std::less<>> _stock;
    std::vector<Ref<GameSuperObject>> _leftBehind;
    int _stepsSinceCulling = 0;
    bool _initialized = false;
};

} // namespace quillrun
