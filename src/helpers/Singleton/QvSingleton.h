#pragma once

#include "helpers/Singleton/SingletonSlot.h"

namespace quillrun {

/// The base of a long-lived manager: `class SavesManager : public QvSingleton<SavesManager>`. The instance is
/// kept across scenes. Once it is destroyed the class has none until DestroyInstance is called.
template <class T>
class QvSingleton : public SingletonBase<T, SingletonSlot::Family::Qv> {
public:
    /// Destroys the instance at once; the next use makes a fresh one.
    static void DestroyInstance() { QvSingleton::slot().DestroyInstance(); }

protected:
    void WhenDestroyed() override { QvSingleton::slot().applicationIsQuitting = true; }
};

} // namespace quillrun
