#pragma once

#include "app/UI/Kit/Widget.h"

namespace quillrun {

class Image;
class RewardIcon;
class TextLocalizable;
struct EventPlayerData;
struct Reward;

/// One row of a league table: the place, with a medal for the first three, the participant's avatar and
/// nickname, the score, and what the place wins. The player's own row is lit.
class ScreenEventTableCell final : public Component {
public:
    static constexpr float Height = 22;

    struct View {
        Ref<Image> card;
        Ref<Image> medal;
        Ref<TextLocalizable> position;
        Ref<Image> avatar;
        Ref<TextLocalizable> nickname;
        Ref<Image> scoreIcon;
        Ref<TextLocalizable> score;
        Ref<RewardIcon> reward;
    };

    explicit ScreenEventTableCell(View view) : _view(view) {}

    /// Shows whose row this is: "You" and the active mask, or an opponent's name and avatar.
    void ShowPlayer(const EventPlayerData& player);
    bool isPlayer() const { return _isPlayer; }
    bool isMaskIcon() const { return _isMaskIcon; }
    void setScore(int score);
    int position() const { return _position; }
    /// The place, from 1.
    void UpdatePosition(int place);
    /// Nothing shows for a reward of value 0 or less.
    void UpdateReward(const Reward& reward);
    void UpdateRewardWithMask(int maskId);

    Image& avatar() const { return *_view.avatar; }
    Image& scoreIcon() const { return *_view.scoreIcon; }

private:
    View _view;
    bool _isPlayer = false;
    bool _isMaskIcon = false;
    int _position = 0;
};

/// A row whose score is counted in this picture; named "Row".
Widget<ScreenEventTableCell> AddTableCell(Node& list, std::string_view scoreIcon);

} // namespace quillrun
