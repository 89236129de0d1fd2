#pragma once

#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/Physics.h"

#include <span>

namespace quillrun {

/// Keeps the enabled boxes in a grid and reports their contacts. There is no solver: the game moves things
/// itself. A box that stands still costs nothing.
class PhysicsWorld {
public:
    void Add(BoxCollider& collider);
    void Remove(BoxCollider& collider);
    void MarkStale(BoxCollider& collider);

    /// The hits in order, good until the next cast.
    std::span<const RayHit> Cast(Vec2 origin, Vec2 direction, float length, LayerMask layers);

    /// The engine's turn, after the step callbacks: tells of the contacts that ended, then of those that
    /// began.
    void ReportContacts();

private:
    /// Two overlapping boxes, the one enabled earlier first. The pointers hold while the contact is current.
    struct Contact {
        std::pair<std::uint64_t, std::uint64_t> serials;
        BoxCollider* first;
        BoxCollider* second;
        Lifetime firstPresence;
        Lifetime secondPresence;

        bool current() const { return firstPresence.alive() && secondPresence.alive(); }
    };
    using ContactCallback = void (Component::*)(Node&);

    void RefreshStale();
    void Place(BoxCollider& collider, const UniformGrid::Cells& cells);
    template <class Visit>
    void ForEachNear(const Rect& area, LayerMask layers, Visit visit);
    void FindContacts();
    static void Report(const std::vector<Contact>& contacts, const std::vector<Contact>& except,
                       ContactCallback callback);

    UniformGrid _grid;
    std::vector<Ref<BoxCollider>> _stale;
    std::vector<BoxCollider*> _sensors;
    /// Both are sorted by their serials.
    std::vector<Contact> _contacts;
    std::vector<Contact> _previousContacts;
    std::vector<RayHit> _hits;
    std::uint64_t _enablings = 0;
    std::uint64_t _queries = 0;
};

} // namespace quillrun
