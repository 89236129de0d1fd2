#pragma once

#include "app/Saves/GameplayEnums.h"
#include "helpers/FirebaseAnalytics/AnalyticsParameters.h"

namespace quillrun {

struct GameplayData;

/// The parameters by which analytics know a run: how it started, and which stage of which mode it is.
AnalyticsParameters DescribeRun(const GameplayData& run);

std::string_view LowerCaseName(GameplayStart start);
std::string_view LowerCaseName(GameplayResult result);

} // namespace quillrun
