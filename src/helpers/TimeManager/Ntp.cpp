#include "helpers/TimeManager/Ntp.h"

#include "engine/Device/Network.h"
#include "helpers/TimeManager/QvTimeSettings.h"

#include <array>
#include <sstream>

namespace quillrun {
namespace {

constexpr std::size_t PacketBytes = 48;
/// No leap warning, version 3, client mode.
constexpr std::array<std::uint8_t, PacketBytes> Request{0x1B};

constexpr int ServerMode = 4;
constexpr int LeapUnsynchronised = 3;
constexpr int LastStratum = 15;
constexpr std::size_t TransmitStampOffset = 40;
constexpr std::uint32_t SecondsFrom1900To1970 = 2'208'988'800;

} // namespace

std::optional<int> Ntp::Query(Network& network, const QvTimeSettings& settings) {
    std::istringstream hosts(settings.ntpList);
    for (std::string host; hosts >> host;) {
        const auto address = network.Resolve(host);
        const auto answer =
            address ? network.Exchange(*address, settings.ntpPort, Request, ServerTimeout) : std::nullopt;
        if (const std::optional<int> time = answer ? ParseAnswer(*answer) : std::nullopt)
            return time;
    }
    return std::nullopt;
}

std::optional<int> Ntp::ParseAnswer(std::span<const std::uint8_t> packet) {
    if (packet.size() < PacketBytes)
        return std::nullopt;
    const int leap = packet[0] >> 6;
    const int mode = packet[0] & 0b111;
    const int stratum = packet[1];
    std::uint64_t stamp = 0;
    for (const std::uint8_t byte : packet.subspan(TransmitStampOffset, sizeof stamp))
        stamp = stamp << 8 | byte;

    if (mode != ServerMode || leap == LeapUnsynchronised || stratum < 1 || stratum > LastStratum ||
        stamp == 0)
        return std::nullopt;
    // The low half is a fraction of a second. Wrapping arithmetic carries the seconds over their turn in
    // 2036.
    return static_cast<int>(static_cast<std::uint32_t>(stamp >> 32) - SecondsFrom1900To1970);
}

} // namespace quillrun
