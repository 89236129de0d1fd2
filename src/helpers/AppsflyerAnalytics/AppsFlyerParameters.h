#pragma once

namespace quillrun {

/// The names of the parameters of attribution events.
struct AppsFlyerParameters {
    static constexpr auto inapp_source = "inapp_source";
    static constexpr auto mediation = "mediation";
    static constexpr auto ad_unit_identifier = "adUnitIdentifier";
    static constexpr auto location = "location";
    static constexpr auto networkName = "networkName";
    static constexpr auto revenue = "revenue";
    static constexpr auto currency = "currency";
};

/// Their values.
struct AppsFlyerValues {
    static constexpr auto yookassa = "yookassa";
    static constexpr auto ingame = "in-game";
};

} // namespace quillrun
