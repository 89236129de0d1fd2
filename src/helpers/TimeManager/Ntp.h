#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

namespace quillrun {

class Network;
struct QvTimeSettings;

/// The client's side of the Network Time Protocol.
struct Ntp {
    /// How long one server may take to answer, in milliseconds.
    static constexpr int ServerTimeout = 200;
    static constexpr std::size_t PacketBytes = 48;
    using Packet = std::array<std::uint8_t, PacketBytes>;

    /// Unix seconds from the first server that gives a sound answer to its own request, and no earlier than
    /// the build. `deviceNow` tells the device's Unix seconds, which each request carries. Blocks.
    static std::optional<int> Query(Network& network, const QvTimeSettings& settings,
                                    const std::function<double()>& deviceNow);

    /// A client's request, whose transmit time is the device's seconds with `noise` for their fraction: an
    /// answer must give it back, which one who has not seen the request cannot do.
    static Packet MakeRequest(double deviceSeconds, std::uint32_t noise);
    /// Whether an answer gives back the request's transmit time as its originate time.
    static bool Answers(std::span<const std::uint8_t> answer, const Packet& request);
    /// The transmit time in Unix seconds; nothing unless the packet is a synchronised server's answer.
    static std::optional<int> ParseAnswer(std::span<const std::uint8_t> packet);
};

} // namespace quillrun
