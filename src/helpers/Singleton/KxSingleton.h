#pragma once

#include "helpers/Singleton/SingletonSlot.h"

namespace quillrun {

/// The base of a manager of the gameplay core. The instance is kept across scenes, but is dropped whenever
/// the first scene is loaded, so that the game restarts with a fresh one.
template <class T>
class KxSingleton : public SingletonBase<T, SingletonSlot::Family::Kx> {
protected:
    void WhenAppQuits() override { KxSingleton::slot().applicationIsQuitting = true; }
};

} // namespace quillrun
