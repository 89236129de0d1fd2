/*
 * Defines the letter pickup and picks its picture from a list of frames by the letter's distance
 * from A.
 */
#include "core/GameObjects/Pickups/LetterController.h"

#include "core/Constants/Tags.h"
#include "engine/Render/SpriteRenderer.h"

namespace quillrun {

const Prefab<LetterController> LetterPrefab = DotController::Define<LetterController>(
    "letter", {.tag = Tags::Letter, .destroyEffect = &Effects::StarPick, .magnetic = false});

void LetterController::setLetter(char16_t letter) {
    _letter = letter;
    const std::vector<Sprite>& letters = Sprite::Frames("run/pickups/letters");
    // u'C' gives index 2, the third frame; a character below A gives a negative index.
    if (const int index = letter - u'A'; index >= 0 && index < std::ssize(letters))
        spriteRenderer().setSprite(letters[index]);
}

} // namespace quillrun
