/*
 * Demangles a type's name and strips the engine's scopes wherever they occur, so
 * `quillrun::Signal<quillrun::Date>` gives `Signal<Date>`.
 */
#include "engine/Core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace quillrun {

std::string TypeName(const std::type_info& type) {
    // The demangler allocates with malloc, hence free; null means failure, and the raw name is
    // used.
    const std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    std::string name = readable ? readable.get() : type.name();
    for (const std::string_view scope : {"quillrun::", "(anonymous namespace)::"})
        for (std::size_t at = name.find(scope); at != std::string::npos; at = name.find(scope))
            name.erase(at, scope.size());
    return name;
}

} // namespace quillrun
