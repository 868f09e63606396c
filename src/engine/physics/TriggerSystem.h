#pragma once

#include <cstdint>
#include <vector>

#include "base/Ref.h"
#include "engine/physics/OrientedBox.h"
#include "engine/scene/Layers.h"
#include "engine/scene/World.h"

namespace gorath {

class BoxCollider;
class Component;
class GameObject;
class Rigidbody;

/// Finds the overlapping boxes at each physics step and reports what changed: first the exits, then
/// the enters, each ordered by the slots of the pair. A box takes the lowest free slot when it is
/// switched on, so the order depends on nothing but the history of the match.
class TriggerSystem : public System {
public:
    int Add(BoxCollider& collider);
    void Remove(int slot);
    void QueueMove(Rigidbody& body);

    /// Visits the boxes that are switched on, in the order of their slots.
    template <class Visitor>
    void ForEach(Visitor visit) const {
        for (const Slot& slot : slots) {
            if (slot.collider) visit(*slot.collider);
        }
    }

    void OnPhase(FramePhase phase) override;

private:
    struct Slot {
        BoxCollider* collider = nullptr;
        /// Counts the boxes that have left it, so that a report for an earlier one is dropped.
        std::uint32_t tenancy = 0;
        OrientedBox shape;
    };

    /// What the sweep needs of a box, close together.
    struct Span {
        Vector3 min;
        Vector3 max;
        int slot;
        LayerMask layer;
        LayerMask meets;
        bool isTurned;
        const Rigidbody* body;
    };

    struct Party {
        int slot;
        std::uint32_t tenancy;
    };

    struct Report {
        Party first;
        Party second;
    };

    using Handler = void (Component::*)(BoxCollider&);

    void Grow();
    void MeasureBoxes();
    void FindOverlaps();
    bool Touch(const Span& a, const Span& b) const;
    void CollectChanges();
    void Deliver(const std::vector<Report>& reports, Handler handler);
    void Tell(Party hearer, Party other, Handler handler);
    bool IsCurrent(Party party) const { return slots[party.slot].tenancy == party.tenancy; }

    std::vector<Slot> slots;
    std::vector<Span> spans;
    std::vector<Ref<Rigidbody>> moving;

    /// One bit for each pair of slots, in the row of the lower one.
    std::vector<std::uint64_t> overlaps;
    std::vector<std::uint64_t> previousOverlaps;
    std::size_t wordsPerRow = 0;

    std::vector<Report> exits;
    std::vector<Report> enters;
    std::vector<Component*> hearers;
};

}  // namespace gorath
