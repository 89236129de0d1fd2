#pragma once

#include "app/Events/EventBoss/EventBoss.h"
#include "app/Events/EventRace/EventRace.h"
#include "app/Events/EventRoad/EventRoad.h"
#include "app/Events/EventSculls/EventSculls.h"
#include "app/Events/EventSnake/EventSnake.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"

namespace quillrun {

/// Keeps a label on one number of a live event.
template <int (*Value)(), const ClassSignal<>& Changed>
class EventCounter : public Component {
public:
    explicit EventCounter(Label& value) : _lblValue(value) {}

private:
    void WhenEnabled() override {
        Listen(Changed, &EventCounter::UpdateValue);
        UpdateValue();
    }

    void UpdateValue() const { _lblValue->setText(std::to_string(Value())); }

    Ref<Label> _lblValue;
};

using BlockScullsController = EventCounter<EventSculls::currentScore, EventSculls::OnScoreChanged>;
using BlockFlagsController = EventCounter<EventRace::realScore, EventRace::OnScoreChanged>;
using BlockDicesController = EventCounter<EventRoad::dicesCount, EventRoad::OnDicesChanged>;

/// The food eaten in this snake run, over the best so far.
class BlockSnakeFoodController final
    : public EventCounter<EventSnake::gameScore, EventSnake::OnScoreChanged> {
public:
    BlockSnakeFoodController(Label& value, Image& foodIcon, Node& best, Label& bestValue)
        : EventCounter(value), _imgFoodIcon(foodIcon), _blockBest(best), _lblBestValue(bestValue) {}

private:
    void WhenStarted() override {
        _imgFoodIcon->setSprite(EventSnake::foodSprite());
        _blockBest->SetActive(EventSnake::bestScore() > 0);
        _lblBestValue->setText(std::to_string(EventSnake::bestScore()));
    }

    Ref<Image> _imgFoodIcon;
    Ref<Node> _blockBest;
    Ref<Label> _lblBestValue;
};

/// What is left of the boss.
class BlockBossHealth final : public Component {
public:
    explicit BlockBossHealth(Image& progressBar) : _progressBar(progressBar) {}

private:
    void WhenEnabled() override {
        Listen(EventBoss::OnHealthChanged, &BlockBossHealth::UpdateValue);
        UpdateValue();
    }

    void UpdateValue() const { _progressBar->setFillAmount(EventBoss::healthValue()); }

    Ref<Image> _progressBar;
};

} // namespace quillrun
