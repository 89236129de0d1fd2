#pragma once

#include <optional>
#include <string>

namespace quillrun {

/// The small services of the operating system.
class System {
public:
    virtual ~System() = default;

    /// Opens an address in the player's browser or mail program.
    virtual void OpenUrl(const std::string& address) = 0;
    virtual bool networkReachable() const = 0;
    /// The English name of the player's language, such as "French" or "Chinese"; else "Unknown".
    virtual std::string language() const = 0;

    /// The address that the game was started with; empty when there was none.
    virtual std::string launchLink() const = 0;
    /// The oldest address opened while the game runs that nobody has taken. The engine announces each.
    virtual std::optional<std::string> TakeLink() = 0;

    /// Shakes the gamepad, if there is one. Amplitude and frequency (dull to sharp) go from 0 to 1.
    virtual void Rumble(float amplitude, float frequency, float seconds) = 0;

    /// The version of this build, such as "1.0.0".
    static std::string appVersion();
    /// The reverse-domain identifier of this build.
    static std::string appIdentifier();
    /// When this build was made, in Unix seconds: no clock that reads earlier is right.
    static int buildTime();
    /// The store's app-details address, to which an app's identifier is appended; empty when the game has no
    /// store page.
    static std::string storeDetailsAddress();
    /// Lets a test run the present engine with another store address.
    static void OverrideStoreDetailsAddress(std::string address);
};

} // namespace quillrun
