#include "platform/PosixNetwork.h"

#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

namespace quillrun {
namespace {

/// What one Ethernet frame carries.
constexpr std::size_t LargestAnswer = 1500;

} // namespace

std::optional<Network::Address> PosixNetwork::Resolve(const std::string& host) {
    const addrinfo hints{.ai_family = AF_INET, .ai_socktype = SOCK_DGRAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0)
        return std::nullopt;
    const Address address = ntohl(reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr.s_addr);
    freeaddrinfo(found);
    return address;
}

std::optional<Network::Datagram> PosixNetwork::Exchange(Address address, std::uint16_t port,
                                                        std::span<const std::uint8_t> request,
                                                        int timeoutMilliseconds, const Acceptor& accept) {
    const int udp = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (udp < 0)
        return std::nullopt;

    // Connecting makes the system drop datagrams from any other address or port.
    const sockaddr_in peer{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(address)}};
    std::optional<Datagram> taken;
    if (connect(udp, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) == 0 &&
        send(udp, request.data(), request.size(), 0) == std::ssize(request)) {
        using Stopwatch = std::chrono::steady_clock;
        const Stopwatch::time_point deadline =
            Stopwatch::now() + std::chrono::milliseconds(timeoutMilliseconds);
        Datagram answer(LargestAnswer);
        for (pollfd readable{.fd = udp, .events = POLLIN}; !taken;) {
            const auto left =
                std::chrono::ceil<std::chrono::milliseconds>(deadline - Stopwatch::now()).count();
            if (left <= 0 || poll(&readable, 1, static_cast<int>(left)) != 1)
                break;
            const ssize_t length = recv(udp, answer.data(), answer.size(), MSG_DONTWAIT);
            if (length < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
                break;
            if (length >= 0 && accept({answer.data(), static_cast<std::size_t>(length)}))
                taken = Datagram(answer.begin(), answer.begin() + length);
        }
    }
    close(udp);
    return taken;
}

} // namespace quillrun
