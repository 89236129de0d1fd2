#pragma once

#include "engine/Storage/Fields.h"
#include "helpers/Singleton/QvSingleton.h"

#include <string>
#include <vector>

namespace quillrun {

struct PromoFetchUrl {
    int id = 0;
    std::string url;

    QUILLRUN_FIELDS(id, url)
};

struct PromoFetchUrlList {
    std::vector<PromoFetchUrl> list;

    QUILLRUN_FIELDS(list)
};

/// Promotion links, each of which earns the player one reward for a visit. Until Initialize there are none.
class PromoFetchManager : public QvSingleton<PromoFetchManager> {
public:
    static constexpr std::string_view KeyPromoFetchRedeemed = "qv.key.pfm.rdmu";
    static constexpr std::string_view KeyPromoFetchVisited = "qv.key.pfm.vstu";
    static constexpr std::string_view KeyPromoFetchProcessed = "qv.key.pfm.prcs";

    /// Takes the JSON of a PromoFetchUrlList, and keeps the links that have not been redeemed.
    void Initialize(std::string_view listString);

    bool hasUrlToVisit() const { return !_urls.empty(); }
    /// Opens the first link in the browser. False when there is none.
    bool VisitUrl();
    /// A link was opened, and that has not been processed yet.
    bool urlVisited() const;
    void ProcessVisitedUrl();
    /// Takes the visited link off the list for good.
    void RedeemVisitedUrl();

private:
    std::vector<PromoFetchUrl> _urls;
    bool _initialised = false;
    std::vector<std::string> _redeemed;
};

} // namespace quillrun
