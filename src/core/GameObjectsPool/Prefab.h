#pragma once

#include "engine/Math/Vec2.h"

#include <functional>
#include <string>

namespace quillrun {

class GameSuperObject;
class Node;

/// A kind of pooled object: a unique name and the template that builds one.
class PrefabBase {
public:
    using Template = std::function<GameSuperObject&(Node& root)>;

    PrefabBase(std::string name, Template build) : _name(std::move(name)), _build(std::move(build)) {}

    const std::string& name() const { return _name; }
    GameSuperObject& Build(Node& root) const { return _build(root); }

protected:
    GameSuperObject& Take(Node& parent, Vec2 localPosition) const;

private:
    std::string _name;
    Template _build;
};

/// The kind whose objects are a T. Each is a constant beside its class:
///
///     extern const Prefab<BatController> BatPrefab;                 // BatController.h
///     const Prefab<BatController> BatPrefab("bat", BatTemplate);    // BatController.cpp
template <class T>
class Prefab : public PrefabBase {
public:
    template <class Build>
    Prefab(std::string name, Build build)
        : PrefabBase(std::move(name), [build](Node& root) -> GameSuperObject& { return build(root); }) {}

    /// Takes one from the pool and puts it under `parent`, upright and at scale 1. Set it up, then Reset it.
    T& Place(Node& parent, Vec2 localPosition = {}) const {
        return static_cast<T&>(Take(parent, localPosition));
    }

    /// Places one and resets it.
    T& Spawn(Node& parent, Vec2 localPosition = {}) const {
        T& object = Place(parent, localPosition);
        object.Reset();
        return object;
    }
};

} // namespace quillrun
