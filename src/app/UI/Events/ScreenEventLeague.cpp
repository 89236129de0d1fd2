#include "app/UI/Events/ScreenEventLeague.h"

#include "app/UI/Events/ScreenEventTableCell.h"
#include "app/UI/Kit/Kit.h"
#include "app/UI/Kit/RewardIcon.h"
#include "app/UI/Shell/GameStateController.h"
#include "core/Masks/MasksSettings.h"
#include "engine/Time/Time.h"
#include "engine/UI/LayoutGroup.h"
#include "engine/UI/ScrollView.h"
#include "helpers/Feedbacks/HapticController.h"
#include "helpers/Feedbacks/SoundController.h"

namespace quillrun {
namespace {

constexpr float ClimbDelay = 0.3f;
constexpr float SecondsPerPlace = 0.2f;
constexpr float LongestClimb = 1;
constexpr float ScrollSeconds = 0.3f;
constexpr float OvertakeSeconds = 0.2f;
constexpr float TickPitch = 0.8f;
constexpr float TickPitchRise = 0.005f;
constexpr float TickCooldown = 0.06f;

} // namespace

ScreenEventLeague::ScreenEventLeague(View view, GameState eventId, GameState runState, std::string popupId,
                                     std::string rewardName)
    : EventScreen(view.frame, eventId, runState, std::move(popupId)), _view(std::move(view)),
      _rewardName(std::move(rewardName)) {}

/// At the start, and again when the time runs out while the screen is open.
void ScreenEventLeague::UpdateContent() {
    UpdateState();
    BuildTable();
    const float seconds = std::exchange(_built, true) ? ScrollSeconds : 0;
    // A table with nobody in it, as an occurrence not yet begun or a save cut short leaves it, has no row to
    // show.
    if (!_rows.empty())
        _view.table->ScrollTo(_rows[static_cast<std::size_t>(playerIndex())]->node(), seconds,
                              Ease::InOutQuad);
}

void ScreenEventLeague::ProcessScreenAfterShow(const std::string& openReason) {
    EventScreen::ProcessScreenAfterShow(openReason);
    if (hasNewScore())
        Run(Climb(), {_table.Begin()});
}

void ScreenEventLeague::BuildTable() {
    Node& list = _view.table->content();
    // Whatever walks the rows of the last table ends with it; a climb started before the first one walks
    // that.
    if (!_rows.empty())
        _table.End();
    for (const Ref<ScreenEventTableCell>& row : std::exchange(_rows, {}))
        if (row)
            row->node().DestroyNow();
    const std::vector<EventPlayerData> players = sortedPlayers();
    for (std::size_t index = 0; index < players.size(); ++index) {
        ScreenEventTableCell& row = _view.addRow(list);
        row.ShowPlayer(players[index]);
        row.setScore(ScoreOf(players[index]));
        ShowPlace(row, static_cast<int>(index) + 1);
        _rows.emplace_back(row);
    }
    ShowPodium();
}

void ScreenEventLeague::ShowPodium() {
    for (std::size_t place = 0; place < _view.podium.size(); ++place) {
        Image& avatar = *_view.podium[place];
        const bool filled = place < _rows.size();
        avatar.node().SetActive(filled);
        if (filled) {
            avatar.setSprite(_rows[place]->avatar().sprite());
            avatar.setColor(_rows[place]->avatar().color());
        }
        // A player far down the table still sees what the top three win, where the podium shows prizes.
        if (!_view.podiumRewards[place])
            continue;
        RewardIcon& prize = *_view.podiumRewards[place];
        const Reward reward = PrizeForPlace(static_cast<int>(place) + 1);
        const bool mask = reward.type == RewardType::Mask && prizeMaskId() >= 0;
        prize.node().SetActive(filled && (mask || reward.value > 0));
        if (mask)
            prize.ShowMask(prizeMaskId());
        else if (reward.value > 0)
            prize.Show(reward.type, reward.type == RewardType::Coins || reward.value > 1 ? reward.value : 0);
    }
}

void AddPodium(Node& page, ScreenEventLeague::View& view, bool withPrizes) {
    constexpr float Heights[] = {22, 14, 8};
    constexpr Color Steps[] = {Palette::Yellow, Color::FromBytes(200, 208, 224),
                               Color::FromBytes(224, 136, 72)};
    const auto podium = AddRow(page, 2).Named("Podium").Align(At::Bottom);
    AddSpacer(podium);
    for (const int place : {1, 0, 2}) {
        const auto column = AddColumn(podium, 1).Width(34);
        const auto seat = AddBox(column, 32, 32);
        view.podium[static_cast<std::size_t>(place)] = AddPicture(seat).Scaled(2).Pin(At::Center);
        const auto step = AddBox(column, 34, Heights[place]);
        AddSolid(step, Steps[place]);
        AddText(step, {}).Fill().Align(At::Center).Tint(Look::Ink)->setText(std::to_string(place + 1));
        if (withPrizes)
            view.podiumRewards[static_cast<std::size_t>(place)] = AddReward(column).Named("PodiumReward");
    }
    AddSpacer(podium);
}

void ScreenEventLeague::ShowPlace(ScreenEventTableCell& row, int place) const {
    row.UpdatePosition(place);
    const Reward reward = PrizeForPlace(place);
    if (reward.type == RewardType::Mask && prizeMaskId() >= 0)
        row.UpdateRewardWithMask(prizeMaskId());
    else
        row.UpdateReward(reward);
}

int ScreenEventLeague::playerIndex() const {
    const auto player = std::ranges::find_if(_rows, [](const auto& row) { return row->isPlayer(); });
    return player == _rows.end() ? 0 : static_cast<int>(player - _rows.begin());
}

/// The player's row rises to its new place while the view follows it; every row it passes steps down one.
/// The climb walks the rows of one table: a table built again under it, as when the time runs out, ends it.
Routine ScreenEventLeague::Climb() {
    const TouchLock touches = GameStateController::Instance().LockTouches();
    co_await Seconds(ClimbDelay);
    const int from = playerIndex();
    RedeemNewScore();
    const int to = userRank();
    if (to >= from)
        co_return;
    _climbing = true;
    const AtEnd climbed(*this, [this] { _climbing = false; });
    const float seconds = std::min(static_cast<float>(from - to) * SecondsPerPlace, LongestClimb);
    const Ref<ScreenEventTableCell> climber = _rows[static_cast<std::size_t>(from)];
    const Ref<Node> player = climber->node();
    const Ref<Node> target = _rows[static_cast<std::size_t>(to)]->node();
    const Ref<LayoutGroup> layout = _view.table->content().Get<LayoutGroup>();
    const float step =
        player->anchoredPosition().y - _rows[static_cast<std::size_t>(from) - 1]->node().anchoredPosition().y;
    layout->setEnabled(false);
    const AtEnd resume(*this, [layout] {
        if (layout)
            layout->setEnabled(true);
    });
    player->SetAsLastSibling();
    Animate(player).AnchoredY(target->anchoredPosition().y, seconds).Eased(Ease::InOutQuad);
    _view.table->ScrollTo(*target, seconds, Ease::InOutQuad);
    // Each row is passed once the player's row has risen past its middle: it steps down a place, and a tick
    // sounds, rising in pitch and never closer than the cooldown.
    float pitch = TickPitch;
    float cooldown = 0;
    int next = from - 1;
    for (float elapsed = 0; elapsed < seconds || next >= to; elapsed += Time::delta()) {
        co_await NextFrame();
        cooldown -= Time::delta();
        for (; next >= to; --next) {
            ScreenEventTableCell& passed = *_rows[static_cast<std::size_t>(next)];
            Node& row = passed.node();
            if (elapsed < seconds && player->anchoredPosition().y <= row.anchoredPosition().y + step / 2)
                break;
            const int place = passed.position();
            ShowPlace(*climber, place);
            ShowPlace(passed, place + 1);
            Animate(row).AnchoredY(row.anchoredPosition().y + step, OvertakeSeconds).Eased(Ease::OutQuad);
            if (cooldown <= 0) {
                SoundController::Instance().PlayAudioClip(AudioClip::Named("ui/overtake"), 1, pitch);
                HapticController::Instance().Play(HapticPattern::Medium);
                cooldown = TickCooldown;
                pitch += TickPitchRise;
            }
        }
    }
    co_await Seconds(OvertakeSeconds);
    layout->setEnabled(true);
    UpdateContent();
}

/// The place counts every point won: a press before the climb has shown them pays the new place.
void ScreenEventLeague::Complete() {
    const EventPrize prize = CompleteAndPay();
    const MaskData* mask = MasksSettings::FindMaskData(prize.maskId);
    GrantAndClose(GameStateController::Instance().ShowReward(prize.reward, mask, _rewardName));
}

} // namespace quillrun
