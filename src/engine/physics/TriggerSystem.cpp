/*
 * Keeps one bit for each pair of slots and compares the bits of two physics steps to learn which
 * boxes began or stopped overlapping. A step applies the queued moves, measures the boxes, sweeps
 * them along x, splits the changed pairs into exits and enters, and then calls the handlers of
 * both sides. As handlers may add or remove boxes meanwhile, a report names a slot and its tenancy
 * instead of a collider.
 */
#include "engine/physics/TriggerSystem.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

namespace gorath {
namespace {

constexpr std::size_t wordBits = 64;

constexpr std::uint64_t BitOf(std::size_t slot) {
    return std::uint64_t{1} << slot % wordBits;
}

}  // namespace

int TriggerSystem::Add(BoxCollider& collider) {
    const auto slot = std::ranges::find(slots, nullptr, &Slot::collider) - slots.begin();
    if (slot == std::ssize(slots)) Grow();
    slots[slot].collider = &collider;
    return static_cast<int>(slot);
}

// Adds 64 slots by making each row one word wider, so the old rows have to be moved apart.
// `previousOverlaps` can keep its old layout, since `FindOverlaps` replaces it before it is next
// read.
void TriggerSystem::Grow() {
    const std::size_t oldRows = slots.size();
    const std::size_t oldWords = wordsPerRow++;
    slots.resize(wordsPerRow * wordBits);

    std::vector<std::uint64_t> wider(slots.size() * wordsPerRow);
    for (std::size_t row = 0; row < oldRows; ++row) {
        std::copy_n(&overlaps[row * oldWords], oldWords, &wider[row * wordsPerRow]);
    }
    overlaps = std::move(wider);
}

void TriggerSystem::Remove(int slot) {
    slots[slot].collider = nullptr;
    // Reports still waiting for this box go stale, even if another box takes the slot at once.
    ++slots[slot].tenancy;
    // Forgetting its overlaps is what keeps it from giving exits.
    std::fill_n(&overlaps[slot * wordsPerRow], wordsPerRow, 0);
    // Pairs with a higher slot were in the row just cleared; those with a lower slot are in that
    // slot's row.
    for (int row = 0; row < slot; ++row)
        overlaps[row * wordsPerRow + slot / wordBits] &= ~BitOf(slot);
}

void TriggerSystem::QueueMove(Rigidbody& body) {
    moving.emplace_back(&body);
}

void TriggerSystem::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Physics) return;
    // Comes before measuring, so that overlaps are found where the bodies end up.
    for (Rigidbody* body : moving) {
        if (body) body->ApplyMove();
    }
    moving.clear();

    MeasureBoxes();
    FindOverlaps();
    CollectChanges();
    Deliver(exits, &Component::OnTriggerExit);
    Deliver(enters, &Component::OnTriggerEnter);
}

void TriggerSystem::MeasureBoxes() {
    spans.clear();
    for (int index = 0; index < std::ssize(slots); ++index) {
        const BoxCollider* collider = slots[index].collider;
        if (!collider) continue;
        const OrientedBox& shape = slots[index].shape = collider->shape();
        const Vector3 extents = shape.extents();
        // A NaN has no place in the order by `min.x` and would break the sort, so such a box
        // overlaps nothing in this step.
        if (std::isnan(shape.center.x - extents.x)) continue;
        spans.push_back({shape.center - extents, shape.center + extents, index,
                         LayerMask::Only(collider->gameObject()->layer()), collider->meets,
                         !shape.isAxisAligned(), collider->attachedRigidbody()});
    }
    std::ranges::sort(spans, {}, [](const Span& span) { return span.min.x; });
}

void TriggerSystem::FindOverlaps() {
    overlaps.swap(previousOverlaps);
    overlaps.assign(previousOverlaps.size(), 0);
    for (auto a = spans.begin(); a != spans.end(); ++a) {
        // The spans are sorted by `min.x`, so once one starts beyond the end of `a`, all later
        // ones do too.
        for (auto b = a + 1; b != spans.end() && b->min.x <= a->max.x; ++b) {
            if (!Touch(*a, *b)) continue;
            const auto [low, high] = std::minmax(a->slot, b->slot);
            // With two words to a row, slots 3 and 70 set bit 6 of word 3 * 2 + 1 = 7.
            overlaps[low * wordsPerRow + high / wordBits] |= BitOf(high);
        }
    }
}

// Both boxes must accept the other's layer. Bounds that merely touch count as overlapping, and
// they settle the matter unless a box is turned, when its bounds are larger than the box itself.
bool TriggerSystem::Touch(const Span& a, const Span& b) const {
    if (!(a.meets & b.layer).bits || !(b.meets & a.layer).bits) return false;
    if (a.min.z > b.max.z || b.min.z > a.max.z || a.min.y > b.max.y || b.min.y > a.max.y)
        return false;
    if (a.body && a.body == b.body) return false;
    return !(a.isTurned || b.isTurned) || slots[a.slot].shape.Overlaps(slots[b.slot].shape);
}

void TriggerSystem::CollectChanges() {
    exits.clear();
    enters.clear();
    for (std::size_t word = 0; word < overlaps.size(); ++word) {
        // The XOR leaves the pairs that changed, and each round clears the lowest bit. Bit 6 of
        // word 7, at two words to a row, gives back slots 3 and 70.
        for (auto changed = overlaps[word] ^ previousOverlaps[word]; changed;
             changed &= changed - 1) {
            const auto low = static_cast<int>(word / wordsPerRow);
            const auto high =
                static_cast<int>(word % wordsPerRow * wordBits) + std::countr_zero(changed);
            std::vector<Report>& reports = overlaps[word] & BitOf(high) ? enters : exits;
            reports.push_back({{low, slots[low].tenancy}, {high, slots[high].tenancy}});
        }
    }
}

void TriggerSystem::Deliver(const std::vector<Report>& reports, Handler handler) {
    for (const auto& [first, second] : reports) {
        Tell(first, second, handler);
        Tell(second, first, handler);
    }
}

void TriggerSystem::Tell(Party hearer, Party other, Handler handler) {
    if (!IsCurrent(hearer)) return;
    const BoxCollider& collider = *slots[hearer.slot].collider;
    // A copy, so that the loop below does not walk a list that a handler may change.
    hearers = collider.gameObject()->components();
    const Rigidbody* body = collider.attachedRigidbody();
    // A body on the box's own object adds nothing, or its components would hear each report twice.
    if (body && body->gameObject() != collider.gameObject()) {
        const std::vector<Component*>& more = body->gameObject()->components();
        hearers.insert(hearers.end(), more.begin(), more.end());
    }

    // Any handler may switch off or destroy either party.
    for (Component* component : hearers) {
        if (!IsCurrent(hearer) || !IsCurrent(other)) return;
        if (component->isDestroyed()) continue;
        RunGuarded(component, [&] { (component->*handler)(*slots[other.slot].collider); });
    }
}

}  // namespace gorath
