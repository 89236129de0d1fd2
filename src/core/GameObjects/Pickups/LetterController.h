#pragma once

#include "core/GameObjects/Pickups/DotController.h"

namespace quillrun {

/// A letter of the word of the day.
class LetterController final : public DotController {
public:
    char16_t letter() const { return _letter; }
    /// Only A to Z have a picture; any other letter keeps the last one.
    void setLetter(char16_t letter);

private:
    char16_t _letter = u'A';
};

extern const Prefab<LetterController> LetterPrefab;

} // namespace quillrun
