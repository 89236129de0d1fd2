/*
 * Creates folders that must exist, and a temporary one that lives as long as its object.
 */
#include "platform/Folders.h"

#include <fmt/format.h>

#include <cstdlib>
#include <stdexcept>

namespace quillrun {

namespace fs = std::filesystem;

fs::path EnsureFolder(const fs::path& folder) {
    // A folder that already exists is no error here.
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        throw std::runtime_error(
            fmt::format("cannot create the folder {}: {}", folder.string(), error.message()));
    return fs::absolute(folder);
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = fs::temp_directory_path() / "quillrun-XXXXXX";
    // Replaces the six X's in place with a unique ending, so the pattern then holds the real path.
    if (!mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), "cannot create a temporary folder");
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // Taking the error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

} // namespace quillrun
