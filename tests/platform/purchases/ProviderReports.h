/*
 * Turns each callback of a purchase provider into one line of text, so that a test can compare a
 * whole run of reports, in order, with expected strings. The reporting callbacks build their text
 * and pass it to `Note`, which appends it to the public `lines`; tests read that vector and empty
 * it between steps. The consumability question is answered from the id alone and leaves no line.
 */
#pragma once

#include <string>
#include <vector>

#include "base/reflect/Enum.h"
#include "platform/purchases/IInAppManager.h"

namespace gorath {

/// Writes down every report of a provider, one line each. Products whose id begins with
/// "durable" are not consumable.
class ProviderReports : public IInAppManager {
public:
    void InitFinishedCallback(bool success) override { Note("init", success ? "ok" : "failed"); }
    IsIAPConsumableValue IsProductConsumable(const std::string& productId) override {
        return productId.starts_with("durable") ? IsIAPConsumableValue::NotConsumable
                                                : IsIAPConsumableValue::Consumable;
    }
    void ProductInfoRequestCallback(bool success, const ProductInfoList& infos) override {
        std::string line = success ? "ok" : "failed";
        // A missing list is marked, whereas an empty one adds nothing, so a failure reads
        // "products: failed (no list)" or just "products: failed".
        if (!infos) line += " (no list)";
        for (const auto& info : infos.value_or(std::vector<ProductRequestResultInfo>()))
            line += " " + info.productId + "=" + info.localizedPrice;
        Note("products", line);
    }
    void PurchaseRequestCallback(const std::string& productId, const std::string& transactionId,
                                 const std::string& receipt, const std::string& cookie,
                                 PurchaseResult result) override {
        // Empty fields keep their separating spaces: without a receipt and cookie, three spaces
        // stand before the result.
        Note("purchase", productId + " " + transactionId + " " + receipt + " " + cookie + " " +
                             std::string(EnumName(result)));
    }
    void ItemRestoredCallback(const std::string& productId, const std::string& transactionId,
                              const std::string& cookie) override {
        Note("restored", productId + " " + transactionId + " " + cookie);
    }
    void RestoreRequestFinishedCallback(RestoreFinishedResult result) override {
        Note("restore finished", std::string(EnumName(result)));
    }
    void ItemRefundedCallback(const std::string& productId, const std::string&,
                              const std::string&) override {
        // The transaction id and the cookie are left out, so a test cannot check them from this
        // line.
        Note("refunded", productId);
    }

    std::vector<std::string> lines;

private:
    void Note(const std::string& kind, const std::string& text) {
        lines.push_back(kind + ": " + text);
    }
};

}  // namespace gorath
