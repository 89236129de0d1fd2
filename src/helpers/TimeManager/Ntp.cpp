/*
 * Asks time servers one after another and returns Unix seconds from the first acceptable answer.
 * For each host that resolves, Query builds a fresh request with MakeRequest and gives Exchange a
 * check made of Answers and ParseAnswer. The accepted packet is then parsed once more for the
 * result.
 */
#include "helpers/TimeManager/Ntp.h"

#include "engine/Device/Network.h"
#include "engine/Device/System.h"
#include "helpers/TimeManager/QvTimeSettings.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <sstream>

namespace quillrun {
namespace {

/// No leap warning, version 3, client mode.
constexpr std::uint8_t ClientHeader = 0x1B;
constexpr int ServerMode = 4;
constexpr int LeapUnsynchronised = 3;
constexpr int LastStratum = 15;
constexpr std::size_t OriginateStampOffset = 24;
constexpr std::size_t TransmitStampOffset = 40;
constexpr std::size_t StampBytes = 8;
// 70 years with 17 leap days are 25567 days of 86400 seconds.
constexpr std::uint32_t SecondsFrom1900To1970 = 2'208'988'800;

} // namespace

std::optional<int> Ntp::Query(Network& network, const QvTimeSettings& settings,
                              const std::function<double()>& deviceNow) {
    std::random_device noise;
    std::istringstream hosts(settings.ntpList);
    // Splits at white space, so an empty list ends at once with no result.
    for (std::string host; hosts >> host;) {
        const auto address = network.Resolve(host);
        if (!address)
            continue;
        const Packet request = MakeRequest(deviceNow(), noise());
        // An answer that does not fit is dropped, and the server may still give the right one in time.
        const auto sound = [&](std::span<const std::uint8_t> answer) {
            const std::optional<int> time = ParseAnswer(answer);
            return Answers(answer, request) && time && *time >= System::buildTime();
        };
        if (const auto answer = network.Exchange(*address, settings.ntpPort, request, ServerTimeout, sound))
            return ParseAnswer(*answer);
    }
    return std::nullopt;
}

Ntp::Packet Ntp::MakeRequest(double deviceSeconds, std::uint32_t noise) {
    // Wrapping arithmetic carries the seconds over their turn in 2036, as the protocol does.
    const auto seconds = static_cast<std::uint32_t>(static_cast<std::int64_t>(std::floor(deviceSeconds)) +
                                                    SecondsFrom1900To1970);
    // The seconds fill the high 32 bits and the noise the low 32.
    const std::uint64_t stamp = std::uint64_t{seconds} << 32 | noise;
    Packet request{ClientHeader};
    // Network order puts the highest byte first: byte 0 takes the stamp shifted by 56 bits, byte 7
    // by none.
    for (std::size_t byte = 0; byte < StampBytes; ++byte)
        request[TransmitStampOffset + byte] =
            static_cast<std::uint8_t>(stamp >> (8 * (StampBytes - 1 - byte)));
    return request;
}

bool Ntp::Answers(std::span<const std::uint8_t> answer, const Packet& request) {
    // The size is tested first, since a subspan beyond the end of a short answer is undefined.
    return answer.size() >= PacketBytes &&
           std::ranges::equal(answer.subspan(OriginateStampOffset, StampBytes),
                              std::span(request).subspan(TransmitStampOffset, StampBytes));
}

// A seconds count of 0, just after the turn, gives 4294967296 - 2208988800 = 2085978496, which is
// in February 2036.
std::optional<int> Ntp::ParseAnswer(std::span<const std::uint8_t> packet) {
    if (packet.size() < PacketBytes)
        return std::nullopt;
    // The first byte packs two bits of leap, three of version and three of mode: 0x24 is leap 0,
    // version 4, mode 4.
    const int leap = packet[0] >> 6;
    const int mode = packet[0] & 0b111;
    const int stratum = packet[1];
    std::uint64_t stamp = 0;
    for (const std::uint8_t byte : packet.subspan(TransmitStampOffset, StampBytes))
        stamp = stamp << 8 | byte;

    // Stratum 0 marks a refusal rather than a time, and a zero stamp means that the time is
    // unknown.
    if (mode != ServerMode || leap == LeapUnsynchronised || stratum < 1 || stratum > LastStratum ||
        stamp == 0)
        return std::nullopt;
    // The low half is a fraction of a second. Wrapping arithmetic carries the seconds over their turn in
    // 2036.
    return static_cast<int>(static_cast<std::uint32_t>(stamp >> 32) - SecondsFrom1900To1970);
}

} // namespace quillrun
