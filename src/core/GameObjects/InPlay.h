#pragma once

#include "core/GameObjects/GameSuperObject.h"

namespace quillrun {

/// A pointer to a pooled object that reads as null once the object is removed, even when the pool has handed
/// it out again. A Ref would then point at somebody else's.
template <class T>
class InPlay {
public:
    InPlay() = default;
    InPlay(T* object) : _object(object), _turn(object ? object->turnInPlay() : Lifetime()) {}

    explicit operator bool() const { return _turn.alive(); }
    T* operator->() const { return &*_object; }

    /// Without an effect. Does nothing when it is null.
    void Remove() const {
        if (*this)
            _object->RemoveWithEffect(false);
    }

private:
    Ref<T> _object;
    Lifetime _turn;
};

} // namespace quillrun
