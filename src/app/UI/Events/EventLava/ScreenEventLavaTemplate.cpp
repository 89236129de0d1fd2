/*
 * Builds the node tree of the lava tower screen and collects the references its controller needs.
 * The page is filled from top to bottom with banners, grand prize, tower, rule and footer; within
 * the tower, the lava is added before the floors and the summit. Nodes pushed into view.content
 * are those the controller hides at the start and shows behind the mask. The controller is added
 * last, once the view is complete.
 */
#include "app/Events/EventLava/EventLava.h"
#include "app/UI/Events/EventLava/CellEventLavaController.h"
#include "app/UI/Events/EventLava/ScreenEventLavaController.h"
#include "app/UI/Events/EventScreenParts.h"
#include "app/UI/Kit/Kit.h"
#include "engine/UI/RectClip.h"

namespace quillrun {
namespace {

constexpr float CellHeight = 18;
constexpr float CellWidth = 120;
// Lifts the platform off the bottom of its cell, which is the level the lava reaches when the
// floors below are sunken.
constexpr float PlatformLift = 4;
/// The summit stands clear of the lava that covers the whole column.
constexpr float SummitBase = ScreenEventLavaController::LavaBase + ScreenEventLavaController::LavaTop - 2;
/// Room over the summit for those who stand on it.
constexpr float TowerHeadroom = 30;
/// The avatars of a floor, the player's in the middle and in front.
constexpr std::array<float, 5> AvatarsX{0, -11, 11, -22, 22};

// Floor 2 starts at 14 + 18 * 2 = 50, the same height LavaHeight(2) gives, so two sunken floors
// bring the lava just to its lower edge. This holds only while both use LavaBase and the cell
// height.
Widget<CellEventLavaController> AddFloor(Node& tower, int index) {
    const auto cell = AddBox(tower, CellWidth, CellHeight)
                          .Pin(At::Bottom, 0, ScreenEventLavaController::LavaBase + CellHeight * index)
                          .Named("Floor");
    CellEventLavaController::View view;
    view.platform = AddPicture(cell, "events/lava/platform").Pin(At::Bottom, 0, PlatformLift);
    const auto grave = AddRow(cell, 1).Pin(At::Left, 2, 0).Mirrored().Named("Grave");
    AddPicture(grave, "events/lava/grave");
    view.gravesCount = AddText(grave).Tint(Palette::Paper);
    view.grave = grave;
    return cell.node().Add<CellEventLavaController>(view);
}

/// The avatar slots stand on top of the floor's platform.
std::vector<Ref<Image>> AddAvatars(Node& stand, const std::string& name) {
    std::vector<Ref<Image>> slots;
    for (const float x : AvatarsX) {
        Node& slot = AddPicture(stand).Size(16, 16).Named(name).node();
        // The slot's bottom centre is tied to the top centre of the stand and set 1 unit lower.
        // The same offsets therefore fit any platform and the summit when the controller changes
        // the slot's parent.
        slot.SetAnchor({0.5f, 1});
        slot.setPivot({0.5f, 0});
        slot.setAnchoredPosition({x, -1});
        slots.push_back(slot.Get<Image>());
    }
    return slots;
}

// Returns the text, not the card, since the controller later replaces the two zeros through
// SetParams.
Widget<TextLocalizable> AddBanner(Node& row, std::string_view icon, std::string_view key) {
    const auto card = AddCard(row).Pad(Padding::Symmetric(2, 3)).Grow();
    AddPicture(card, icon);
    return AddText(card, key, {0, 0}).Grow().Tint(Palette::Paper);
}

} // namespace

ScreenEventLavaController& ScreenEventLavaTemplate(Node& root) {
    root.setName("ScreenEventLava");
    ScreenEventLavaController::View view;
    const Widget<> page = AddEventPage(root, "str.event.lava.name", view.frame);

    const auto banners = AddRow(page).Named("Banners");
    view.content.push_back(banners);
    view.stage = AddBanner(banners, "ui/icons/flag", "str.event.lava.stage");
    view.players = AddBanner(banners, "ui/icons/person", "str.event.lava.players");
    const auto prize = AddRow(page, 2).Named("GrandPrize");
    view.content.push_back(prize);
    AddText(prize, "str.event.lava.prize").Tint(Look::Muted);
    AddSpacer(prize);
    AddPicture(prize, "ui/rewards/coin");
    view.grandPrize = AddHeading(prize).Tint(Palette::Yellow);

    const int floors = EventLava::Settings::Instance().stagesCount;
    // Five floors give 14 + 90 + 30 = 134.
    const float height =
        ScreenEventLavaController::LavaBase + CellHeight * static_cast<float>(floors) + TowerHeadroom;
    const auto tower = AddPanel(page).Height(height).Named("Tower");
    view.content.push_back(tower);
    // Cuts off what leaves the panel, such as the fallen as they sink below the tower.
    tower.node().Add<RectClip>();
    // The floors lie over the lava, so that the sunken ones show their graves in it.
    view.lava = AddPattern(tower, "events/lava/deep").Dock(At::Bottom).Named("Lava");
    view.lava->setHeight(ScreenEventLavaController::LavaBase);
    // All tiles start at x 0 and get their places from the controller on each frame. Its table
    // holds four positions, so there must be no more than four tiles.
    for (int tile = 0; tile < 4; ++tile)
        view.lavaTiles.push_back(AddPicture(*view.lava, "events/lava/surface").Pin(At::TopLeft, 0, 4));
    for (int index = 0; index < floors; ++index)
        view.cells.push_back(AddFloor(tower, index));
    view.summit = AddPicture(tower, "events/lava/summit")
                      .Pin(At::Bottom, 0, SummitBase + CellHeight * static_cast<float>(floors))
                      .Named("Summit");
    AddPicture(*view.summit, "events/lava/ember").Pin(At::Left, -14, 12);
    // A tower without floors puts the avatars on the summit, as StandOf does.
    const Node& firstStand = view.cells.empty() ? *view.summit : view.cells.front()->platform();
    // The fallen are added first and so lie behind the living. Both sets come from the same table,
    // which gives each avatar a copy at the same index.
    view.lostAvatars = AddAvatars(const_cast<Node&>(firstStand), "Fallen");
    view.avatars = AddAvatars(const_cast<Node&>(firstStand), "Avatar");

    view.content.push_back(AddParagraph(page, "str.event.lava.rule"));
    AddSpacer(page);
    AddEventFooter(page, view.frame);
    // Attached to the page's parent, so that it covers the page as a whole.
    view.mask = AddScreenMask(*page->parent());
    return root.Add<ScreenEventLavaController>(view);
}

} // namespace quillrun
