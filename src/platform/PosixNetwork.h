#pragma once

#include "engine/Device/Network.h"

namespace quillrun {

/// The system's resolver and sockets.
class PosixNetwork final : public Network {
public:
    std::optional<Address> Resolve(const std::string& host) override;
    std::optional<Datagram> Exchange(Address address, std::uint16_t port,
                                     std::span<const std::uint8_t> request, int timeoutMilliseconds,
                                     const Acceptor& accept) override;
};

} // namespace quillrun
