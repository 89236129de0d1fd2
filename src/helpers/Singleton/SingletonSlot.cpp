/*
 * Finds, creates and drops the single instance behind each singleton class. Fill runs when the
 * slot offers no live instance: it refuses, adopts a loaded component or builds one on a node kept
 * across scenes.
 */
#include "helpers/Singleton/SingletonSlot.h"

#include "engine/Core/TypeName.h"
#include "engine/Device/Clock.h"
#include "engine/Device/Platform.h"
#include "engine/Engine.h"
#include "engine/Scene/Instantiate.h"
#include "engine/Scene/Scene.h"

#include <fmt/format.h>

#include <stdexcept>

namespace quillrun {
namespace {

constexpr int FirstScene = 0;

Component* FindLoaded(const SingletonSlot::Kind& kind) {
    // A doomed node is passed over, so an instance awaiting destruction is not adopted again.
    for (Component* candidate : Scene::FindAll<Component>())
        if (kind.matches(*candidate) && !candidate->node().doomed())
            return candidate;
    return nullptr;
}

Node& CreateHome(const SingletonSlot::Kind& kind) {
    std::string name = "(qv_singleton) " + TypeName(kind.type);
    if (kind.family == SingletonSlot::Family::Qv)
        name +=
            fmt::format("_{}", static_cast<int>(Engine::current().platform().clock().realTimeSinceStart()));
    Node& node = Node::Create(std::move(name));
    node.KeepAcrossScenes();
    return node;
}

void DropAtFirstScene(SingletonSlot& slot) {
    Component& component = *slot.instance;
    Scene::current().changed.Subscribe(component, [&slot, &component](int, int newScene) {
        if (newScene != FirstScene)
            return;
        // The slot is cleared first, so whoever asks next gets a fresh instance rather than the
        // one being destroyed.
        slot.instance = nullptr;
        component.node().Destroy();
    });
}

} // namespace

Component* SingletonSlot::Fill(const Kind& kind) {
    // A Ref that once held an instance has a lifetime other than the default, which tells a
    // destroyed instance from one never made.
    const bool wasDestroyed = instance.lifetime() != Lifetime();
    if (applicationIsQuitting || (wasDestroyed && kind.family == Family::Qv))
        return nullptr;

    // A new instance is created when this scope ends: after it is cached, so that it may ask for itself, and
    // before the caller gets it, even in the middle of a template.
    const SeparateBuildScope build;
    Component* loaded = FindLoaded(kind);
    instance = loaded ? *loaded : kind.add(CreateHome(kind));
    if (kind.family == Family::Kx)
        DropAtFirstScene(*this);
    return instance.get();
}

// The reset comes last because destroying a Qv instance sets applicationIsQuitting, which would
// otherwise block the next Fill.
void SingletonSlot::DestroyInstance() {
    if (instance)
        instance->node().DestroyNow();
    *this = {};
}

void SingletonSlot::ThrowQuitting(const std::type_info& type) {
    throw std::logic_error(fmt::format("{} was asked for after its destruction", TypeName(type)));
}

} // namespace quillrun
