/*
 * Builds the announcement popup inside the common frame from AddEventSoonFrame, whose showcase
 * takes the lava pictures.
 */
#include "app/UI/Events/EventLava/PopupEventLavaController.h"

#include "app/UI/Kit/Kit.h"
#include "engine/UI/RectClip.h"

namespace quillrun {
namespace {

constexpr float PoolWidth = 120;
constexpr float PoolHeight = 12;

} // namespace

/// Ember waits on top of the tower, over the rising lava.
PopupEventLavaController& PopupEventLavaTemplate(Node& root) {
    const EventSoonParts parts = AddEventSoonFrame(root, "PopupEventLava", "str.event.lava.soon",
                                                   "str.event.lava.rule", Palette::Legendary);
    AddPicture(parts.showcase, "events/lava/tower").Pin(At::Center, 0, -4);
    AddPicture(parts.showcase, "events/lava/ember").Pin(At::Center, 3, 22);
    // The clip shows only the part of the surface picture inside this 120 by 12 box, so the
    // picture may be larger than the pool.
    const auto pool = AddBox(parts.showcase, PoolWidth, PoolHeight).Pin(At::Bottom);
    pool.node().Add<RectClip>();
    AddPicture(pool, "events/lava/surface").Pin(At::Center);
    return root.Add<PopupEventLavaController>(parts.frame, parts.view, "event_lava_soon");
}

} // namespace quillrun
