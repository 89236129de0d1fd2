#pragma once

#include "engine/Scene/Component.h"

namespace quillrun {

class Image;
class Label;

/// The word of the day, which drops in for a moment whenever one of its letters is found.
class HudBlockLetters final : public Component {
public:
    struct LetterData {
        Ref<Image> background;
        Ref<Label> text;
        char32_t value = 0;
        bool unlocked = false;
    };

    struct View {
        /// The row of cells, which rests at y = 0.
        Ref<Node> layout;
        /// The letter in flight.
        Ref<Label> letter;
        /// Adds one cell to the row.
        LetterData (*addCell)(Node& layout) = nullptr;
    };

    explicit HudBlockLetters(View view) : _view(view) {}

    void Initialize(std::string_view word, std::vector<char16_t> letters);
    /// Flies the letter in from a position in screen pixels.
    void UnlockLetter(char16_t letter, Vec2 position, bool lastLetter);

private:
    void UpdateState();
    void CompleteWord();
    Node& GetLetterTarget(char16_t letter) const;
    void FlyLetter(char16_t letter, bool lastLetter);
    void LandLetter(Node& target, bool lastLetter);

    View _view;
    std::vector<LetterData> _lettersData;
    std::vector<char16_t> _letters;
    Tween _visit;
    Tween _flight;
};

} // namespace quillrun
