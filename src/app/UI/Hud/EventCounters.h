/*
 * Shows live event numbers on the HUD by listening to an event's change signal and reading the
 * value afresh on each raise. EventCounter gets its number through a plain function pointer, which
 * lets one class serve several events, while the boss bar fills an image instead of setting a
 * label.
 */
#pragma once

#include "app/Events/EventBoss/EventBoss.h"
#include "app/Events/EventSnake/EventSnake.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"

namespace quillrun {

/// Keeps a label on one number of a live event.
class EventCounter : public Component {
public:
    EventCounter(Label& value, int (*read)(), const ClassSignal<>& changed)
        : _lblValue(value), _read(read), _changed(changed) {}

private:
    void WhenEnabled() override {
        Listen(_changed, &EventCounter::UpdateValue);
        // Sets the text at once; otherwise it would stay stale until the next raise.
        UpdateValue();
    }

    void UpdateValue() const { _lblValue->setText(std::to_string(_read())); }

    Ref<Label> _lblValue;
    int (*_read)();
    // Held by reference, so the signal must outlive the counter.
    const ClassSignal<>& _changed;
};

/// The food eaten in this snake run, over the best so far.
class BlockSnakeFoodController final : public EventCounter {
public:
    BlockSnakeFoodController(Label& value, Image& foodIcon, Node& best, Label& bestValue)
        : EventCounter(value, &EventSnake::gameScore, EventSnake::OnScoreChanged), _imgFoodIcon(foodIcon),
          _blockBest(best), _lblBestValue(bestValue) {}

private:
    void WhenStarted() override {
        _imgFoodIcon->setSprite(EventSnake::foodSprite());
        // Hidden until there is a best score. It is read here and not on score changes, so a
        // record set during the run doesn't show.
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
