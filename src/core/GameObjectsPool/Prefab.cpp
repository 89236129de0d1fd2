/*
 * Takes an object from the pool and attaches it to its parent.
 */
#include "core/GameObjectsPool/Prefab.h"

#include "core/GameObjects/GameSuperObject.h"
#include "core/GameObjectsPool/GameObjectsPool.h"

namespace quillrun {

GameSuperObject& PrefabBase::Take(Node& parent, Vec2 localPosition) const {
    GameSuperObject& object = GameObjectsPool::Instance().GetGameObjectFromPool(*this);
    object.node().setLocalPosition(localPosition);
    // Comes last, since joining a parent brings the object to life, and it should already be in
    // place.
    object.node().SetParent(parent, Keep::LocalPlacement);
    return object;
}

} // namespace quillrun
