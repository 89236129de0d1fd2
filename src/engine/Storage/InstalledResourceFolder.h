#pragma once

#include <filesystem>

namespace quillrun {

/// share/quillrun beside the folder of the running program, which holds in a build tree and once installed.
inline std::filesystem::path InstalledResourceFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "quillrun";
}

} // namespace quillrun
