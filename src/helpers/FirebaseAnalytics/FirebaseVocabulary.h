#pragma once

// All that it takes to build an analytics event.

#include "helpers/FirebaseAnalytics/AnalyticsParameters.h"
#include "helpers/FirebaseAnalytics/FirebaseCategory.h"
#include "helpers/FirebaseAnalytics/FirebaseEvent.h"
#include "helpers/FirebaseAnalytics/FirebaseParameters.h"
#include "helpers/FirebaseAnalytics/FirebasePlacement.h"
#include "helpers/FirebaseAnalytics/FirebaseUserProperty.h"
#include "helpers/FirebaseAnalytics/FirebaseValues.h"
