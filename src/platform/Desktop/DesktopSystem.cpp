/*
 * Passes web and mail addresses to the desktop's opener, judges from the network interfaces
 * whether there is a connection, and gives out waiting links. Opening starts a separate process
 * and returns without waiting for it. Links leave the queue in the order that AddLink put them in.
 */
#include "platform/Desktop/DesktopSystem.h"

#include "engine/Core/Console.h"
#include "platform/Desktop/Environment.h"
#include "platform/Desktop/Gamepads.h"

#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <strings.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <thread>

namespace quillrun {
namespace {

bool IsWebOrMail(const std::string& address) {
    static constexpr std::string_view Schemes[] = {"https://", "http://", "mailto:"};
    return std::ranges::any_of(Schemes, [&](std::string_view scheme) {
        return strncasecmp(address.c_str(), scheme.data(), scheme.size()) == 0;
    });
}

// The system lists an entry for each address of an interface. Some have a null address or one that
// is not IP, so the pointer is tested before the family.
bool LeadsOutside(const ifaddrs& interface) {
    const bool hasAddress = interface.ifa_addr && (interface.ifa_addr->sa_family == AF_INET ||
                                                   interface.ifa_addr->sa_family == AF_INET6);
    return hasAddress && (interface.ifa_flags & IFF_RUNNING) && !(interface.ifa_flags & IFF_LOOPBACK);
}

} // namespace

void DesktopSystem::OpenUrl(const std::string& address) {
    if (!IsWebOrMail(address)) {
        Console::Warning(fmt::format("Not opening {:?}: it is neither a web nor a mail address", address));
        return;
    }
    // The argument array needs writable strings, hence the copies. No shell comes between, so a
    // space or '&' does not split the address here.
    std::string program = "xdg-open";
    std::string argument = address;
    char* arguments[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    // The error number is the result itself; errno is not what to read here.
    if (const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ)) {
        Console::Warning(fmt::format("Cannot open {}: {}: {}", address, program, std::strerror(error)));
        return;
    }
    // The opener may live as long as the browser does.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

bool DesktopSystem::networkReachable() const {
    ifaddrs* interfaces = nullptr;
    // When the interfaces cannot be listed, the answer is yes: not knowing does not count as being
    // offline.
    if (getifaddrs(&interfaces) != 0)
        return true;
    bool reachable = false;
    for (const ifaddrs* interface = interfaces; interface && !reachable; interface = interface->ifa_next)
        reachable = LeadsOutside(*interface);
    freeifaddrs(interfaces);
    return reachable;
}

std::string DesktopSystem::language() const {
    return UserLanguage();
}

std::optional<std::string> DesktopSystem::TakeLink() {
    if (_links.empty())
        return std::nullopt;
    // Moved out first, since pop_front destroys the element.
    std::string link = std::move(_links.front());
    _links.pop_front();
    return link;
}

void DesktopSystem::Rumble(float amplitude, float frequency, float seconds) {
    _gamepads.Rumble(amplitude, frequency, seconds);
}

} // namespace quillrun
