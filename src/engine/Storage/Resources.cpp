/*
 * Finds and loads whole files by name from the platform's resource folder, reporting failures as a
 * ResourceError that names the resource.
 */
#include "engine/Storage/Resources.h"

#include "engine/Device/Platform.h"
#include "engine/Engine.h"

#include <fmt/format.h>

#include <fstream>

namespace quillrun {

ResourceError::ResourceError(std::string_view name, std::string_view problem)
    : std::runtime_error(fmt::format("Resource \"{}\": {}", name, problem)) {}

Resources Resources::current() {
    return Resources(Engine::current().platform().resourceFolder());
}

bool Resources::Exists(std::string_view name) const {
    std::error_code ignored;
    // With an error code, a path that cannot be examined answers false instead of throwing.
    return std::filesystem::is_regular_file(_folder / name, ignored);
}

std::string Resources::Read(std::string_view name) const {
    if (!Exists(name))
        throw ResourceError(name, fmt::format("not found in {}", _folder.string()));
    std::ifstream file(_folder / name, std::ios::binary | std::ios::ate);
    // The file was opened at its end, so the position is its size. If it did not open, the size is
    // 0 and the read below fails; an empty file reads successfully.
    std::string bytes(file ? static_cast<std::size_t>(file.tellg()) : 0, '\0');
    if (!file.seekg(0).read(bytes.data(), std::ssize(bytes)))
        throw ResourceError(name, "cannot be read");
    return bytes;
}

} // namespace quillrun
