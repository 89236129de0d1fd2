/*
 * Keeps the boxes in a grid and answers rays and contacts from it. A change only queues its
 * collider in `_stale`; `Cast` and `ReportContacts` work off that queue before they read any box.
 * `ForEachNear` narrows the candidates by cell and layer, then the exact `Box` tests decide.
 * Contacts are found afresh in each round and compared with those of the round before.
 */
#include "engine/Physics/PhysicsWorld.h"

#include "engine/Core/Guarded.h"
#include "engine/Core/SpareRoom.h"

#include <algorithm>

namespace quillrun {

void PhysicsWorld::Add(BoxCollider& collider) {
    collider._presence.Begin();
    // A new serial for each enabling means that a box switched off and on again forms new contacts
    // instead of continuing its old ones.
    collider._serial = ++_enablings;
    if (collider._senses != 0)
        _sensors.push_back(&collider);
    MarkStale(collider);
}

void PhysicsWorld::Remove(BoxCollider& collider) {
    collider._presence.End();
    if (collider._senses != 0) {
        std::erase(_sensors, &collider);
        ReleaseSpareRoom(_sensors);
    }
    // Empty cells take the box out of the grid at once. If it is still queued as stale,
    // `RefreshStale` passes over it once it is not live.
    Place(collider, {});
}

void PhysicsWorld::MarkStale(BoxCollider& collider) {
    // The flag keeps a collider from being queued twice, however often it moves before the next
    // refresh.
    if (!std::exchange(collider._stale, true))
        _stale.push_back(collider);
}

void PhysicsWorld::RefreshStale() {
    for (const Ref<BoxCollider>& collider : _stale) {
        if (!collider)
            continue;
        // Cleared even when the collider is not live; otherwise its next enabling could not queue
        // it again.
        collider->_stale = false;
        if (!collider->live())
            continue;
        const Box& box = collider->_box =
            Box(Rect::Around(collider->_offset, collider->_size), collider->node().toWorld());
        Place(*collider, box.hasArea() ? UniformGrid::CellsUnder(box.bounds()) : UniformGrid::Cells{});
    }
    _stale.clear();
    ReleaseSpareRoom(_stale);
}

void PhysicsWorld::Place(BoxCollider& collider, const UniformGrid::Cells& cells) {
    // A move within the same cells leaves the grid alone.
    if (collider._cells == cells)
        return;
    _grid.Remove(collider, std::exchange(collider._cells, cells));
    _grid.Insert(collider, cells);
}

template <class Visit>
void PhysicsWorld::ForEachNear(const Rect& area, LayerMask layers, Visit visit) {
    const std::uint64_t query = ++_queries;
    // Searches a little wider than the slack of the exact tests, so a box just across a cell
    // border is still found.
    _grid.ForEachIn(UniformGrid::CellsUnder(area.Grown(2 * Box::Slack)), [&](BoxCollider& collider) {
        // A box that spans several cells turns up in each; the query number lets it through only
        // the first time.
        if (std::exchange(collider._lastQuery, query) != query && collider.IsOn(layers))
            visit(collider);
    });
}

std::span<const RayHit> PhysicsWorld::Cast(Vec2 origin, Vec2 direction, float length, LayerMask layers) {
    // No stage is near this long, and an endless ray would turn the arithmetic into NaNs.
    constexpr float LongestRay = 1e3f;

    RefreshStale();
    // At unit length, distances come out in world units whatever the length of the caller's
    // vector.
    direction = direction.normalized();
    length = std::clamp(length, 0.0f, LongestRay);
    const Vec2 travel = direction * length;
    _hits.clear();
    ForEachNear(
        Rect::Around(origin + travel / 2, {std::abs(travel.x), std::abs(travel.y)}), layers,
        [&](BoxCollider& collider) {
            if (const std::optional<float> distance = collider._box.Cast(origin, direction, length))
                _hits.push_back({&collider.node(), &collider, origin + direction * *distance, *distance});
        });
    std::ranges::sort(_hits, {},
                      [](const RayHit& hit) { return std::pair(hit.distance, hit.collider->_serial); });
    return _hits;
}

void PhysicsWorld::FindContacts() {
    _contacts.clear();
    for (BoxCollider* sensor : _sensors) {
        if (!sensor->_box.hasArea())
            continue;
        ForEachNear(sensor->_box.bounds(), sensor->_senses, [&](BoxCollider& other) {
            if (&other.node() == &sensor->node() || !sensor->_box.Overlaps(other._box))
                return;
            // The lower serial goes first, so boxes 7 and 3 are recorded as (3, 7) from whichever
            // side they were found.
            const auto [first, second] = std::ranges::minmax({sensor, &other}, {}, &BoxCollider::_serial);
            _contacts.push_back({{first->_serial, second->_serial},
                                 first,
                                 second,
                                 first->_presence.lifetime(),
                                 second->_presence.lifetime()});
        });
    }
    // The order serves both the removal of duplicates below and the binary search in `Report`.
    std::ranges::sort(_contacts, {}, &Contact::serials);
    // Two boxes that sense each other were found from both sides.
    _contacts.erase(std::ranges::unique(_contacts, {}, &Contact::serials).begin(), _contacts.end());
}

void PhysicsWorld::ReportContacts() {
    RefreshStale();
    // The last round's contacts become the previous ones, and `FindContacts` clears and refills
    // the other list.
    std::swap(_contacts, _previousContacts);
    FindContacts();
    // Exits are told before entries.
    Report(_previousContacts, _contacts, &Component::WhenContactExits);
    Report(_contacts, _previousContacts, &Component::WhenContactEnters);
}

void PhysicsWorld::Report(const std::vector<Contact>& contacts, const std::vector<Contact>& except,
                          ContactCallback callback) {
    for (const Contact& contact : contacts) {
        // A pair in both lists has neither begun nor ended.
        if (std::ranges::binary_search(except, contact.serials, {}, &Contact::serials))
            continue;
        // Both nodes are told, the earlier enabled box's first. A callback may change the scene,
        // so the contact, the component count and the component's liveness are checked again
        // before each call.
        for (const auto& [told, other] :
             {std::pair(contact.first, contact.second), std::pair(contact.second, contact.first)})
            for (int i = 0; contact.current() && i < told->node().componentCount(); ++i)
                if (Component& component = told->node().component(i); component.live())
                    Guarded([&, &otherNode = other->node()] { (component.*callback)(otherNode); });
    }
}

} // namespace quillrun
