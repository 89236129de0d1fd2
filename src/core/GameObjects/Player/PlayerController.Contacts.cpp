/*
 * Decides what each thing the hero touches does to it. Some contacts wait in a queue that
 * DoUpdate() empties through ProcessQueuedContacts(), and the others are handled as they begin.
 * Both ways lead to ProcessCollider(), which offers the node to the pickup, deadly and mechanism
 * handlers in turn and leaves the rest to the game mode. What is collected or destroyed is then
 * reported to the run by tag.
 */
#include "core/GameObjects/Player/PlayerController.h"

#include "core/Constants/Tags.h"
#include "core/GameObjects/Pickups/LetterController.h"
#include "core/GameObjects/Pickups/PowerupController.h"
#include "core/Gameplay/GameplayController.h"

namespace quillrun {

namespace {

constexpr float LightShake = 0.3f;
constexpr float HardShake = 1;

/// A pickup that is counted by its tag.
struct Collectable {
    std::string_view tag;
    std::string_view sound;
    HapticPattern haptic;
    float shake = 0;
    bool soundRises = false;
    /// It lies in place of a dot, and so counts as one too.
    bool replacesDot = false;
};

// The numbers are the shake, and the two flags are soundRises and replacesDot. A new entry also
// makes its tag wait in the queue, since IsColliderDot() looks here too.
constexpr std::array<Collectable, 7> Collectables = {{
    {Tags::Dot, "run/dot", HapticPattern::Light, 0, true, false},
    {Tags::Coin, "run/coin", HapticPattern::Medium, LightShake, true, true},
    {Tags::Star, "run/star", HapticPattern::Heavy, HardShake, false, false},
    {Tags::Scull, "run/scull", HapticPattern::Heavy, LightShake, false, true},
    {Tags::Flag, "run/flag", HapticPattern::Heavy, LightShake, false, true},
    {Tags::Dice, "run/dice", HapticPattern::Heavy, LightShake, false, true},
    {Tags::Pick, "run/pick", HapticPattern::Heavy, LightShake, false, true},
}};

// The pointer leads into the constant table, so it stays valid. It is null for a tag that has no
// entry.
const Collectable* FindCollectable(std::string_view tag) {
    const auto found = std::ranges::find(Collectables, tag, &Collectable::tag);
    return found == Collectables.end() ? nullptr : &*found;
}

/// Whether a contact with this tag waits for the frame.
bool IsColliderDot(std::string_view tag) {
    return FindCollectable(tag) || tag == Tags::Bomb || tag == Tags::Ice || tag == Tags::ColorTile ||
           tag == Tags::PopOutTrigger || tag == Tags::Exit;
}

void Take(Node& pickup) {
    pickup.Get<GameSuperObject>()->RemoveWithEffect(true);
}

} // namespace

void PlayerController::WhenContactEnters(Node& other) {
    const bool queued =
        std::find(_dotsColliders.begin(), _dotsColliders.end(), &other) != _dotsColliders.end();
    if (IsColliderDot(other.tag()) && !queued)
        _dotsColliders.push_back(other);
    else
        ProcessCollider(other);
}

// A CloseBrick acts when the hero leaves it, not when it arrives: it is removed and reported as
// destroyed ice. Leaving anything else is a matter for the mechanisms.
void PlayerController::WhenContactExits(Node& other) {
    if (other.tag() != Tags::CloseBrick)
        return ProcessMechanismExit(other);
    Take(other);
    gc().PlayHaptic(HapticPattern::Heavy);
    gc().ProcessObjectDestroyed(Tags::Ice);
}

// The exit is held back to the end, whatever its place in the queue, because it switches the hero
// off and completes the stage. Pickups touched in the same frame are counted before that. A
// reference that has become empty is skipped.
void PlayerController::ProcessQueuedContacts() {
    Node* exit = nullptr;
    for (const Ref<Node>& other : _dotsColliders) {
        if (other && other->tag() == Tags::Exit)
            exit = other.get();
        else if (other)
            ProcessCollider(*other);
    }
    _dotsColliders.clear();
    if (exit)
        ProcessCollider(*exit);
}

// What has gone back to the pool since the contact began is inactive, so nothing counts twice.
void PlayerController::ProcessCollider(Node& other) {
    if (!other.active())
        return;
    // Each handler returns true once it has claimed the tag, which ends the chain, so the mode
    // sees just what none of the three knows.
    if (other.tag() == Tags::Checkpoint)
        StopByCheckpoint();
    else if (!ProcessPickupContact(other) && !ProcessDeadlyContact(other) && !ProcessMechanismContact(other))
        gc().mode().ProcessContact(other);
}

bool PlayerController::ProcessPickupContact(Node& other) {
    const std::string_view tag = other.tag();
    if (const Collectable* pickup = FindCollectable(tag)) {
        Take(other);
        // The pitch is advanced for every entry of the table, even one whose own sound plays at 1,
        // so a star between two coins still counts towards the second coin's pitch.
        const float pitch = _dotPitch.Rise();
        gc().PlayAudioClip(pickup->sound, 1, pickup->soundRises ? pitch : 1);
        Feel(pickup->haptic, pickup->shake);
        gc().ProcessObjectCollection(tag);
        // A coin is thus reported twice, first as a Coin and then as a Dot.
        if (pickup->replacesDot)
            gc().ProcessObjectCollection(Tags::Dot);
    } else if (tag == Tags::Letter) {
        CollectLetter(other);
    } else if (tag == Tags::ColorTile) {
        CollectColorTile(other);
    } else if (tag == Tags::Powerup) {
        Take(other);
        Feel(HapticPattern::Heavy, HardShake);
        gc().ActivatePowerup(other.Get<PowerupController>()->powerup(), "collected");
    } else if (tag == Tags::Bomb) {
        _dotPitch.Rise();
        gc().PlayAudioClip("run/bomb");
        Feel(HapticPattern::Medium, LightShake);
        // The bomb is not taken here; the mode receives the object itself.
        gc().mode().ProcessBombCollection(*other.Get<GameSuperObject>());
    } else if (tag == Tags::Ice) {
        // On a carrier the ice stays whole, yet the contact still counts as handled and reaches no
        // other handler.
        if (!OnPlatform())
            BreakIce(other);
    } else if (tag == Tags::LightBallTrigger) {
        Take(other);
    } else if (tag == Tags::Exit) {
        ReachTheExit(other.position());
    } else {
        return false;
    }
    return true;
}

void PlayerController::CollectLetter(Node& letter) {
    // Read before the letter is removed, since the run needs the spot where it lay.
    const Vec2 place = letter.position();
    Take(letter);
    gc().PlayAudioClip("run/ice", 1, _icePitch.Rise());
    gc().PlayAudioClip("run/letter");
    Feel(HapticPattern::Heavy, HardShake);
    gc().ProcessObjectCollection(Tags::Dot);
    gc().ProcessLetterCollection(letter.Get<LetterController>()->letter(), place);
}

void PlayerController::CollectColorTile(Node& tile) {
    const Vec2 place = tile.position();
    Take(tile);
    gc().PlayAudioClip("run/ice", 1, _icePitch.Rise());
    Feel(HapticPattern::Medium, HardShake);
    gc().ProcessObjectCollection(Tags::ColorTile);
    // The count goes up in every gameplay type, because the increment comes first in the
    // condition. In the Color type the last tile acts as the exit: with 12 tiles, the twelfth ends
    // the stage where it lay.
    if (++_colorTilesCollected == gc().colorTileCount() && gc().gameplayType() == GameplayType::Color)
        ReachTheExit(place);
}

void PlayerController::BreakIce(Node& ice) {
    Take(ice);
    gc().PlayAudioClip("run/ice", 1, _icePitch.Rise());
    Feel(HapticPattern::Heavy, HardShake);
    gc().ProcessObjectDestroyed(Tags::Ice);
}

// A gem that is already removed is ignored, so it cannot be counted twice. It is moved onto the
// hero first and removed there.
void PlayerController::CollectGem(GameSuperObject& gem) {
    if (gem.removed())
        return;
    gem.node().setPosition(position());
    gem.RemoveWithEffect(true);
    gc().PlayAudioClip("run/coin", 1, _dotPitch.Rise());
    gc().PlayHaptic(HapticPattern::Heavy);
    gc().ProcessObjectCollection(Tags::Gem);
}

void PlayerController::Feel(HapticPattern haptic, float shake) {
    gc().PlayHaptic(haptic);
    if (shake > 0)
        gc().ShakeGameWithRotation(shake);
}

} // namespace quillrun
