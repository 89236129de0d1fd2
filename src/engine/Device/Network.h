#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace quillrun {

/// Name lookup and UDP over IPv4. Both calls block, so they belong in a background task; any thread may call.
class Network {
public:
    /// In host byte order.
    using Address = std::uint32_t;
    using Datagram = std::vector<std::uint8_t>;
    /// Whether a datagram is the answer to the request.
    using Acceptor = std::function<bool(std::span<const std::uint8_t> answer)>;

    virtual ~Network() = default;

    /// The host's first IPv4 address.
    virtual std::optional<Address> Resolve(const std::string& host) = 0;
    /// Sends one datagram and answers the first that the address and port asked send back and `accept` takes;
    /// others are dropped while the time lasts. Nothing on any failure.
    virtual std::optional<Datagram> Exchange(Address address, std::uint16_t port,
                                             std::span<const std::uint8_t> request, int timeoutMilliseconds,
                                             const Acceptor& accept) = 0;
};

} // namespace quillrun
