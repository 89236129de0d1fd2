#include "platform/PosixNetwork.h"

#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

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
                                                        int timeoutMilliseconds) {
    Datagram answer(LargestAnswer);
    const int udp = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (udp < 0)
        return std::nullopt;

    // Connecting makes the system drop datagrams from anybody else.
    const sockaddr_in peer{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(address)}};
    pollfd readable{.fd = udp, .events = POLLIN};
    const bool answered = connect(udp, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) == 0 &&
                          send(udp, request.data(), request.size(), 0) == std::ssize(request) &&
                          poll(&readable, 1, timeoutMilliseconds) == 1;
    const ssize_t length = answered ? recv(udp, answer.data(), answer.size(), MSG_DONTWAIT) : -1;
    close(udp);
    if (length < 0)
        return std::nullopt;
    answer.resize(static_cast<std::size_t>(length));
    return answer;
}

} // namespace quillrun
