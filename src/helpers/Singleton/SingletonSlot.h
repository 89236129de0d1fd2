#pragma once

#include "engine/Scene/Component.h"

#include <typeinfo>

namespace quillrun {

/// What a singleton class knows about its one instance, apart from the class itself.
struct SingletonSlot {
    /// A Qv instance is gone for good once destroyed; a Kx instance is dropped on the return to the first
    /// scene.
    enum class Family { Qv, Kx };

    struct Kind {
        Family family;
        const std::type_info& type;
        bool (*matches)(const Component&);
        Component& (*add)(Node&);
    };

    /// The slow path: adopts a loaded component or creates a persistent one. Null while quitting.
    Component* Fill(const Kind& kind);
    void DestroyInstance();
    [[noreturn]] static void ThrowQuitting(const std::type_info& type);

    Ref<Component> instance;
    bool applicationIsQuitting = false;
};

/// The access that QvSingleton and KxSingleton share. Main thread only, like the scene.
template <class T, SingletonSlot::Family Family>
class SingletonBase : public Component {
public:
    /// The one instance, found or created on first use. Throws once it has gone at shutdown.
    static T& Instance() {
        T* instance = InstanceOrNull();
        if (!instance)
            SingletonSlot::ThrowQuitting(typeid(T));
        return *instance;
    }

    /// For callers that may run at shutdown.
    static T* InstanceOrNull() {
        SingletonSlot& own = slot();
        Component* instance = own.applicationIsQuitting ? nullptr : own.instance.get();
        return static_cast<T*>(instance ? instance : own.Fill({Family, typeid(T), &Matches, &AddTo}));
    }

protected:
    static SingletonSlot& slot() {
        static const EngineLocal<SingletonSlot> local;
        return *local;
    }

private:
    static bool Matches(const Component& component) { return dynamic_cast<const T*>(&component); }
    static Component& AddTo(Node& node) { return node.Add<T>(); }
};

} // namespace quillrun
