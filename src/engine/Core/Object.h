#pragma once

#include "engine/Core/Lifetime.h"

namespace quillrun {

/// The base of whatever a Ref can point to, and of whatever can own a subscription, a tween or a completion.
/// An object converts to its Lifetime, so `*this` serves wherever an owner is asked for.
class Object {
public:
    Object() { _scope.Begin(); }
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    Lifetime lifetime() const { return _scope.lifetime(); }
    operator Lifetime() const { return lifetime(); }

    /// False from the object's destruction until its memory is released, which for scene objects is at the
    /// end of the frame.
    bool alive() const { return lifetime() != Lifetime(); }

protected:
    /// Makes every handle read as null and ends all that the object owns.
    void EndLifetime() { _scope.End(); }

private:
    LifetimeScope _scope;
};

} // namespace quillrun
