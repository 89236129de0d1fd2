#pragma once

#include "engine/Storage/InstalledResourceFolder.h"

#include <filesystem>

namespace quillrun {

/// Creates a folder and its parents where missing, and answers its absolute path.
/// Throws std::runtime_error with a line fit for the player when it cannot.
std::filesystem::path EnsureFolder(const std::filesystem::path& folder);

/// A fresh, private folder that is removed with everything in it when this object goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
};

} // namespace quillrun
