/*
 * Finds the part of the saved progress that belongs to an event state type. The registry is
 * searched at compile time for the entry with that type, and the accessor then only applies the
 * resulting member pointer to the loaded progress.
 */
#include "app/Events/SavedEventState.h"

#include "app/Events/EventRegistry.h"
#include "app/Saves/SavesManager.h"

namespace quillrun {
namespace {

template <class State>
constexpr State GameProgressData::*SaveFieldOf() {
    State GameProgressData::*field = nullptr;
    EventRegistry::ForEach([&]<class Entry>(const Entry& entry) {
        // Must be `if constexpr`: other entries' fields have different types and their assignment
        // would not compile.
        if constexpr (std::is_same_v<typename Entry::State, State>)
            field = entry.saveField;
    });
    return field;
}

} // namespace

template <class State>
State& SavedEventState() {
    constexpr State GameProgressData::*field = SaveFieldOf<State>();
    static_assert(field != nullptr, "a state that the registry does not list");
    return SavesManager::gameProgress().*field;
}

// Names its field directly, bypassing the registry lookup.
template <>
EventColorGallery& SavedEventState() {
    return SavesManager::gameProgress().eventColorGallery;
}

namespace {

template <class... Entries>
constexpr auto AccessorsOf(const std::tuple<Entries...>&) {
    // Taking each address instantiates that accessor here, where the template's body is.
    return std::tuple{&SavedEventState<typename Entries::State>...};
}

/// Kept in the build, so that every state of the registry has its accessor.
[[gnu::used]] constexpr auto Accessors = AccessorsOf(EventRegistry::Entries);

} // namespace

} // namespace quillrun
