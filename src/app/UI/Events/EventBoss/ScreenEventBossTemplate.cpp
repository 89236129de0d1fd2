/*
 * Builds the boss screen from top to bottom: the stage with stars and bosses, the health bar, two
 * statistics, the rule and a footer with the lives. Widgets that change later are kept in a View,
 * together with the frame handed to the page and footer helpers. The controller is created from
 * that View last.
 */
#include "app/UI/Events/EventBoss/ScreenEventBossController.h"
#include "app/UI/Events/EventScreenParts.h"
#include "app/UI/Events/LivesBlock.h"
#include "app/UI/Kit/Kit.h"

namespace quillrun {
namespace {

constexpr float StageHeight = 104;

/// The bosses in the order of their index: the picture while it stands, and its first child once beaten.
void AddBosses(Node& stage, ScreenEventBossController::View& view) {
    const auto ape = AddPicture(stage, "bosses/ape/idle").Tint(Palette::Legendary).Pin(At::Center, 0, -4);
    // Added to the ape and not to the stage, so it shares the ape's place. It has to stay the
    // first child, since the controller finds it by child(0).
    AddPicture(ape, "bosses/ape/dead").Tint(Palette::Legendary).Pin(At::Center);
    const auto spider = AddPicture(stage, "events/boss/spider").Pin(At::Center, 0, 4);
    AddPicture(spider, "events/boss/spider-beaten").Pin(At::Center);
    view.bosses = {ape, spider};
}

// The caption is fixed by its key, while the returned heading has no text until the controller
// sets it.
Widget<TextLocalizable> AddStat(Node& card, std::string_view key) {
    const auto column = AddColumn(card, 1).Grow();
    AddText(column, key).Tint(Look::Muted);
    return AddHeading(column).Tint(Palette::Paper);
}

} // namespace

ScreenEventBossController& ScreenEventBossTemplate(Node& root) {
    root.setName("ScreenEventBoss");
    ScreenEventBossController::View view;
    const Widget<> page = AddEventPage(root, "str.event.boss.name", view.frame);

    const auto stage = AddShowcase(page, StageHeight);
    // The emitter waits for UpdateContent, which starts it once the boss is beaten.
    view.starsEffect = AddSparkles(
        stage, {.activateEmitterOnStart = false, .starsColor = Palette::Yellow, .generationRate = 6});
    AddBosses(stage, view);
    view.health = AddBar(page).Tint(Palette::Epic);

    const auto stats = AddCard(page).Pad(Padding::Symmetric(6, 3));
    view.attempts = AddStat(stats, "str.event.boss.tries");
    view.bossesKilled = AddStat(stats, "str.event.boss.beaten");
    AddParagraph(page, "str.event.boss.rule");

    AddSpacer(page);
    const auto footer = AddEventFooter(page, view.frame);
    view.lives = AddLivesBlock(footer);
    // The block was appended after whatever the footer already held, so it is moved to the front.
    view.lives->node().SetAsFirstSibling();
    return root.Add<ScreenEventBossController>(view);
}

} // namespace quillrun
