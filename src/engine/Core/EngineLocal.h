#pragma once

#include "engine/Core/LocalStore.h"
#include "engine/Core/Signal.h"

namespace quillrun {

/// A class-level variable whose value belongs to the running engine and starts afresh with the next one:
///
///     static inline const EngineLocal<int> _count;    ...    ++*_count;
template <class T>
class EngineLocal {
public:
    T& operator*() const { return LocalStore::At<T>(_slot); }
    T* operator->() const { return &**this; }

private:
    std::size_t _slot = LocalStore::NewSlot();
};

/// A class-level event, whose subscribers belong to the running engine:
///
///     static inline const ClassSignal<int> OnCoinsChanged;
template <class... Args>
class ClassSignal {
public:
    template <class Call>
    void Subscribe(Lifetime owner, Call handler) const {
        _signal->Subscribe(owner, std::move(handler));
    }
    void Unsubscribe(Lifetime owner) const { _signal->Unsubscribe(owner); }
    void Raise(const Args&... args) const { _signal->Raise(args...); }
    bool hasSubscribers() const { return _signal->hasSubscribers(); }

private:
    EngineLocal<Signal<Args...>> _signal;
};

} // namespace quillrun
