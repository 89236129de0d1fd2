/*
 * Shows the word as a row of cells and plays one visit of the strip for each letter found.
 * UnlockLetter starts _visit, which slides the row in and calls FlyLetter; the _flight that this
 * starts ends in LandLetter, which opens the cell. _letters holds what has been found, and
 * UpdateState derives the look of the cells from it.
 */
#include "app/UI/Hud/HudBlockLetters.h"

#include "core/Constants/GameplayConstants.h"
#include "engine/Text/Utf8.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "helpers/Feedbacks/SoundController.h"
#include "helpers/Settings/GameSettings.h"

namespace quillrun {

namespace {

constexpr float HiddenY = 80;
constexpr float SlideSeconds = 0.3f;
// Counted from the start of the flight, so the row stays for 2 - 0.6 = 1.4 seconds after the
// letter lands.
constexpr float RestSeconds = 2;
/// How far the letter draws back before it flies.
constexpr float WindUp = 3;
constexpr float FlightSeconds = 0.6f;
constexpr float PulseScale = 1.3f;
constexpr float PulseSeconds = 0.2f;

std::string TextOf(char32_t letter) {
    return EncodeUtf8({&letter, 1});
}

} // namespace

void HudBlockLetters::Initialize(std::string_view word, std::vector<char16_t> letters) {
    // Running tweens may still aim at the old cells, so they stop before those are destroyed.
    KillOwnTweens();
    _letters = std::move(letters);
    _view.layout->DestroyChildren();
    _lettersData.clear();
    // Decoded first, so that a letter of several bytes gets one cell.
    for (const char32_t letter : DecodeUtf8(word))
        _lettersData.emplace_back(_view.addCell(*_view.layout)).value = letter;
    UpdateState();
    _view.letter->node().SetActive(false);
    node().SetActive(false);
}

void HudBlockLetters::UnlockLetter(char16_t letter, Vec2 position, bool lastLetter) {
    // One dash can gather two letters; the first then lands at once, and the strip begins anew.
    _visit.Kill();
    _flight.Kill();
    // Called before the new letter is stored: earlier letters show at once, while the new one's
    // cell stays closed until the flight lands.
    UpdateState();
    _letters.push_back(letter);

    node().SetActive(true);
    _view.layout->setAnchoredY(HiddenY);
    Node& flying = _view.letter->node();
    _view.letter->setText(TextOf(letter));
    // Turns screen pixels into canvas coordinates by undoing the canvas's own transform.
    flying.setPosition(node().GetInParents<Canvas>()->toScreen().Unapply(position));
    flying.SetActive(true);

    _visit = Sequence()
                 .Append(Animate(_view.layout).AnchoredY(0, SlideSeconds).Eased(Ease::OutBack))
                 .Join(Animate(flying).MoveY(flying.position().y - WindUp, SlideSeconds))
                 .AppendCallback([this, letter, lastLetter] { FlyLetter(letter, lastLetter); })
                 .AppendInterval(RestSeconds)
                 .Append(Animate(_view.layout).AnchoredY(HiddenY, SlideSeconds).Eased(Ease::InBack))
                 .OnComplete([this] { node().SetActive(false); });
}

void HudBlockLetters::FlyLetter(char16_t letter, bool lastLetter) {
    // Looked up only now, when the row has slid into place; earlier its cells would still be up to
    // 80 units away from where the letter must land.
    const Ref<Node> target = GetLetterTarget(letter);
    _flight = Animate(_view.letter)
                  .Move(target->position(), FlightSeconds)
                  .Eased(Ease::InQuad)
                  .OnComplete([this, target, lastLetter] { LandLetter(*target, lastLetter); });
}

void HudBlockLetters::LandLetter(Node& target, bool lastLetter) {
    _view.letter->node().SetActive(false);
    SoundController::Instance().PlayAudioClip(AudioClip::Named(lastLetter ? "ui/word" : "ui/letter"));
    if (lastLetter)
        CompleteWord();
    else
        UpdateState();
    Node& pulsing = lastLetter ? *_view.layout : target;
    pulsing.setScale(PulseScale);
    Animate(pulsing).Scale(1, PulseSeconds).Eased(Ease::InQuad);
}

void HudBlockLetters::UpdateState() {
    const GameplayConstants& constants = GameplayConstants::Instance();
    // A copy that is used up cell by cell, so each found letter opens just one cell. In a word
    // with two equal letters, one find opens the first and leaves the second as a question mark.
    std::vector<char16_t> unplaced = _letters;
    for (LetterData& cell : _lettersData) {
        const auto found = std::ranges::find(unplaced, cell.value);
        cell.unlocked = found != unplaced.end();
        if (cell.unlocked)
            unplaced.erase(found);
        cell.text->setText(cell.unlocked ? TextOf(cell.value) : "?");
        cell.background->setColor(cell.unlocked ? constants.yellowColor : constants.purpleColor);
        // Takes away the blinking that CompleteWord may have set.
        cell.background->setMaterial({});
    }
}

void HudBlockLetters::CompleteWord() {
    for (LetterData& cell : _lettersData) {
        cell.unlocked = true;
        cell.text->setText(TextOf(cell.value));
        cell.background->setColor(Color::White());
        cell.background->setMaterial(GameSettings::blinkAnimationMaterial());
    }
}

Node& HudBlockLetters::GetLetterTarget(char16_t letter) const {
    for (const LetterData& cell : _lettersData)
        if (!cell.unlocked && cell.value == letter)
            return cell.background->node();
    // With no closed cell for the letter, it flies to the row as a whole.
    return *_view.layout;
}

} // namespace quillrun
