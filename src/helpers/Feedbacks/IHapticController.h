#pragma once

#include "helpers/Feedbacks/HapticPattern.h"

namespace quillrun {

/// The haptics that a run is given by its host.
class IHapticController {
public:
    virtual ~IHapticController() = default;

    virtual void Play(HapticPattern pattern) = 0;
};

} // namespace quillrun
