#pragma once

#include "app/UI/Events/EventScreen.h"

namespace quillrun {

class Image;
class LivesBlock;
class ProgressBar;
class StarsEffectController;

/// The boss clash: this occurrence's boss and what is left of it, the tries and the bosses beaten, and the
/// lives. Play spends a life on a boss run; Complete ends the occurrence, with an epic chest for a beaten
/// boss.
class ScreenEventBossController final : public EventScreen {
public:
    struct View {
        EventScreen::Frame frame;
        /// One picture per boss. Each draws its own image while the boss stands, and its first child, the
        /// beaten look, once it has fallen.
        std::vector<Ref<Image>> bosses;
        Ref<StarsEffectController> starsEffect;
        Ref<ProgressBar> health;
        Ref<TextLocalizable> attempts;
        Ref<TextLocalizable> bossesKilled;
        Ref<LivesBlock> lives;
    };

    explicit ScreenEventBossController(View view);

private:
    bool timeIsOver() const override;
    bool won() const override;
    int timeLeft() const override;
    bool canPlay() const override;
    void UpdateContent() override;
    void UpdateTimers() override;
    void ShowPrize(TextLocalizable& prize) override;
    void Play() override;
    void Complete() override;

    void UpdateLives();

    View _view;
};

ScreenEventBossController& ScreenEventBossTemplate(Node& root);

} // namespace quillrun
