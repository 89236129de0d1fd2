#pragma once

// The whole vocabulary of a screen's template; see docs/screens.md. A controller includes only what it holds.

#include "app/UI/Kit/Buttons/ButtonExtIap.h"
#include "app/UI/Kit/Buttons/ButtonExtVideo.h"
#include "app/UI/Kit/Buttons/Buttons.h"
#include "app/UI/Kit/Containers.h"
#include "app/UI/Kit/Countdown.h"
#include "app/UI/Kit/Frames.h"
#include "app/UI/Kit/Pictures.h"
#include "app/UI/Kit/ProgressBar.h"
#include "app/UI/Kit/RewardIcon.h"
#include "app/UI/Kit/SlidingBlock.h"
#include "app/UI/Kit/Texts.h"
