#pragma once

namespace gorath {

class LaneController;

/// What a lane shows of its conditions. The lane's view implements it and the lane finds it among
/// its children.
class LaneLooks {
public:
    virtual void Init(LaneController& lane) = 0;
    /// Each step: the lane's sustain effects follow its conditions.
    virtual void ManualUpdate() = 0;

protected:
    virtual ~LaneLooks() = default;
};

}  // namespace gorath
