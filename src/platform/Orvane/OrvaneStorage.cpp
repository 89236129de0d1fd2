#include "platform/Orvane/OrvaneStorage.h"

#include <fmt/format.h>

#include <fstream>
#include <random>

namespace quillrun {
namespace {

/// A data folder that was wiped has a new token, and one that was copied has a new path. Either is then a new
/// device, which cannot write over the cloud on the strength of what the old one had read.
std::string DeviceId(const std::filesystem::path& dataFolder) {
    const std::filesystem::path file = dataFolder / "device-id";
    std::string token;
    if (!(std::ifstream(file) >> token)) {
        std::random_device entropy;
        token = fmt::format("{:08x}{:08x}", entropy(), entropy());
        std::ofstream(file) << token << '\n';
    }
    std::error_code ignored;
    return token + ' ' + std::filesystem::weakly_canonical(dataFolder, ignored).string();
}

} // namespace

OrvaneStorage::OrvaneStorage(const std::filesystem::path& file, const std::filesystem::path& dataFolder)
    : deviceId(DeviceId(dataFolder)), database(file) {}

} // namespace quillrun
