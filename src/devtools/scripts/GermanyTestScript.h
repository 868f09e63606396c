#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"

namespace gorath {

/// Tries the balancing tool's test service: a fetch when the scene starts, and a post on request.
/// The service sits at a fixed bare network address, which is the setting `balancingToolUrl` rather
/// than a value in the code, so that no build is needed to change it; while it is empty nothing
/// is sent.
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
