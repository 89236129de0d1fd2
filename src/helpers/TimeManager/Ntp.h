#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace quillrun {

class Network;
struct QvTimeSettings;

/// The client's side of the Network Time Protocol.
struct Ntp {
    /// How long one server may take to answer, in milliseconds.
    static constexpr int ServerTimeout = 200;

    /// Unix seconds from the first server that gives a sound answer. Blocks.
    static std::optional<int> Query(Network& network, const QvTimeSettings& settings);

    /// The transmit time in Unix seconds; nothing unless the packet is a synchronised server's answer.
    static std::optional<int> ParseAnswer(std::span<const std::uint8_t> packet);
};

} // namespace quillrun
