/*
 * Builds the race screen from top to bottom: the header, a row of goals, the track with its racers
 * and medals, the rule and the footer. References to the parts gather in one View, which the
 * controller receives at the end, once it is filled.
 */
#include "app/UI/Events/EventRace/ScreenEventRaceController.h"
#include "app/UI/Events/EventScreenParts.h"
#include "app/UI/Kit/Effects/UIMaskController.h"
#include "app/UI/Kit/Kit.h"
#include "engine/UI/Image.h"

namespace quillrun {
namespace {

constexpr float TrackHeight = 168;
constexpr float LaneWidth = 24;
// Heights on the track are measured down from its top edge, hence negative: the finish lies 30
// below it and the start 140, so a full climb is 110 and 28 remain under the start.
constexpr float FinishY = -30;
constexpr float StartY = -140;
constexpr std::array<Color, 3> PlaceColors{Color::FromBytes(255, 200, 40), Color::FromBytes(200, 208, 224),
                                           Color::FromBytes(224, 136, 72)};

/// A racer: the bubble with its flags over the mask, and the trail below, which grows as it climbs.
Widget<ScreenEventRacePlayer> AddRacer(Node& track, float x) {
    // Parts added later are drawn over earlier ones, so the trail comes first and the bubble's
    // text last.
    const auto lane = AddBox(track, LaneWidth, 24).Pin(At::Top, x, 0).Named("Racer");
    ScreenEventRacePlayer::View view;
    view.trail = AddFrame(lane, "events/race/trail").Size(6, 16).Pin(At::Top, 0, -18);
    // With the pivot on its top edge, the trail stretches downwards and stays attached under the
    // mask.
    view.trail->node().setPivot({0.5f, 1});
    view.mask = AddMaskPicture(lane, 0, true).Pin(At::Top, 0, -8);
    // The racer's face, small, beside its mask.
    view.icon = AddPicture(lane).Size(16, 16).Pin(At::Top, 9, -12);
    // Halved, the 16 by 16 picture is drawn at 8 by 8.
    view.icon->node().setScale(0.5f);
    view.bubble = AddFrame(lane, "events/race/bubble").Size(20, 10).Pin(At::Top);
    view.flags = AddText(view.bubble->node()).Pin(At::Center, 0, 1).Tint(Look::Ink);
    return lane.node().Add<ScreenEventRacePlayer>(view);
}

// Returns the text rather than the card, since the text is what the view keeps to be filled in.
Widget<TextLocalizable> AddGoal(Node& row, std::string_view icon, Color tint) {
    const auto card = AddCard(row).Pad(Padding::Symmetric(3, 2)).Grow();
    AddPicture(card, icon).Tint(tint);
    return AddText(card).Grow().Tint(Palette::Paper);
}

} // namespace

ScreenEventRaceController& ScreenEventRaceTemplate(Node& root) {
    root.setName("ScreenEventRace");
    ScreenEventRaceController::View view;
    const Widget<> page = AddEventPage(root, "str.event.race.name", view.frame);
    const auto goals = AddRow(page, 2).Named("Goals");
    view.target = AddGoal(goals, "ui/icons/flag", Palette::Green);
    // Colours are indexed from zero, so index 1 is second place and index 2 third.
    view.prize2 = AddGoal(goals, "events/tables/medal", PlaceColors[1]);
    view.prize3 = AddGoal(goals, "events/tables/medal", PlaceColors[2]);

    const auto track = AddPanel(page).Height(TrackHeight).Named("Track");
    view.finish =
        AddPattern(track, "events/race/finish").Size(140, 4).Pin(At::Top, 0, FinishY).Tint(Look::Muted);
    AddSolid(track, Look::Dim).Size(140, 1).Pin(At::Top, 0, StartY);
    for (std::size_t lane = 0; lane < view.players.size(); ++lane) {
        const float x = ScreenEventRaceController::LinesOffsets[lane];
        view.players[lane] = AddRacer(track, x);
    }
    // The medals all start at the middle of the track; the controller later moves each sideways to
    // the lane of the racer holding its place.
    for (std::size_t place = 0; place < view.prizes.size(); ++place)
        view.prizes[place] = AddPicture(track, "events/tables/medal")
                                 .Tint(PlaceColors[place])
                                 .Pin(At::Top, 0, -4)
                                 .Named("Place");

    view.description = AddParagraph(page, "str.event.race.rule");
    AddSpacer(page);
    AddEventFooter(page, view.frame);
    return root.Add<ScreenEventRaceController>(view);
}

} // namespace quillrun
