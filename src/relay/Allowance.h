#pragma once

#include <algorithm>

namespace gorath::relay {

/// How much of something a client may use: a stock that refills at a steady rate.
class Allowance {
public:
    Allowance(double perSecond, double capacity)
        : perSecond(perSecond), capacity(capacity), stock(capacity) {}

    /// False when the stock is overdrawn.
    bool Spend(double amount, double now) {
        stock = std::min(capacity, stock + (now - lastTime) * perSecond) - amount;
        lastTime = now;
        return stock >= 0;
    }

private:
    double perSecond;
    double capacity;
    double stock;
    double lastTime = 0;
};

}  // namespace gorath::relay
