#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"

namespace gorath {

/// Tries the balancing tool's test service: a fetch when the scene starts, and a post on request.
/// The service's address is the setting `balancingToolUrl`; while it is empty nothing is sent.
class GermanyTestScript : public Component {
public:
    static void Describe(Fields<GermanyTestScript>& fields);

    /// The address that posts go to; empty while no service is set.
    std::string destination() const;
    /// The fetch's address, with its query; empty while no service is set.
    std::string fetchAddress() const;

    Task Fetch();
    Task Post();
    /// Starts `Post` on this object, for content to call.
    void StartPost();

    /// Whether the last fetch or post has ended, and whether it failed.
    bool isDone = false;
    std::optional<std::string> error;

private:
    void Start() override;
};

}  // namespace gorath
