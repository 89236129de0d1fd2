/*
 * Plain records for passing advert events around; a default AdActionData reads as a successful
 * request of undefined type with no placement, so set each field that differs.
 */
#pragma once

#include <string>

namespace quillrun {

enum class AdAction { Requested, Shown, Hidden };
enum class AdsType { Undefined, Rewarded, Interstitial, Banner, All };
enum class StatusCode {
    Success,
    Clicked,
    Canceled,
    NoInternet,
    NotInitialized,
    NotAvailable,
    Timeout,
    Disabled,
    UndefinedError
};

/// One thing that happened to an advert.
struct AdActionData {
    AdAction action = AdAction::Requested;
    AdsType type = AdsType::Undefined;
    std::string placement;
    StatusCode status = StatusCode::Success;
};

} // namespace quillrun
