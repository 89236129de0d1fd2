/*
 * Gives tests of endless runs a fixture that selects the practice sections before a derived
 * fixture or test body can build its run.
 */
#pragma once

#include "core/Constants/GameplayConstants.h"
#include "core/GameObjects/GameSuperObject.h"
#include "core/GameObjects/Player/PlayerController.h"
#include "core/GameObjectsPool/GameObjectsPool.h"
#include "tests/support/EngineTest.h"
#include "tools/harness/PracticeClimb.h"
#include "tools/harness/RunHarness.h"

namespace quillrun {

/// A test of Arcade or Boss runs on the practice sections.
class EndlessTest : public EngineTest {
protected:
    EndlessTest() : EngineTest({.screenSize = {324, 576}}) { PracticeClimb::UseSections(); }

    // Changes a copy of the constants and then installs it, so values that the callback leaves
    // alone are kept.
    static void Tune(const std::function<void(GameplayConstants&)>& change) {
        GameplayConstants constants = GameplayConstants::Instance();
        change(constants);
        GameplayConstants::Override(constants);
    }

    static std::vector<GameSuperObject*> Tagged(std::string_view tag) {
        return GameObjectsPool::Instance().FindWithTag(tag);
    }
};

} // namespace quillrun
