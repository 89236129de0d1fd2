#pragma once

#include "app/UI/Kit/Kit.h"
#include "helpers/Localization/LocalizationManager.h"
#include "tests/support/CanvasTest.h"

namespace quillrun {

/// A canvas with the game's texts, in English at first.
class KitTest : public CanvasTest {
protected:
    KitTest() { LocalizationManager::Instance().Initialize("english"); }

    static void Speak(std::string_view language) { LocalizationManager::Instance().SetLanguage(language); }
};

} // namespace quillrun
