/*
 * Records initialisations and purchases in public fields of the SDK object that the World holds.
 */
#include "platform/sdk/TargetedOffersSdk.h"

#include "engine/scene/World.h"

namespace gorath {
namespace {

struct InstalledTargetedOffersSdk {
    std::unique_ptr<TargetedOffersSdk> sdk = std::make_unique<TargetedOffersSdk>();
};

}  // namespace

TargetedOffersSdk& TargetedOffersSdk::instance() {
    return *World::Get<InstalledTargetedOffersSdk>().sdk;
}

// Destroys the previous SDK with its records, so references from instance() must not be kept
// across this call. Null is not allowed, as instance() dereferences the pointer.
void TargetedOffersSdk::Install(std::unique_ptr<TargetedOffersSdk> sdk) {
    World::Get<InstalledTargetedOffersSdk>().sdk = std::move(sdk);
}

void TargetedOffersSdk::Initialize(const std::string& /*storeName*/, bool nonPersonalised) {
    ++initializations;
    isNonPersonalised = nonPersonalised;
}

void TargetedOffersSdk::ReportPurchase(Purchase purchase) {
    reportedPurchases.push_back(std::move(purchase));
}

}  // namespace gorath
