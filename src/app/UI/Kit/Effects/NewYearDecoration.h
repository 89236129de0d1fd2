#pragma once

#include "core/Constants/GameplayConstants.h"
#include "engine/Scene/Component.h"

namespace quillrun {

/// Hides its node unless it is built in December.
class NewYearDecoration final : public Component {
    void WhenCreated() override {
        if (!GameplayConstants::isNewYearDecorationAvailable())
            node().SetActive(false);
    }
};

} // namespace quillrun
