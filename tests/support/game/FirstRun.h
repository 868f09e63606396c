#pragma once

namespace gorath {

/// A script for the way in on a fresh device: the local servers, a grown-up's age at the age gate,
/// and the consent, up to the login choice.
inline constexpr const char* firstRun = R"(
    launch --size 1280x720
    wait-for Local 10
    tap Local
    wait-for Welcome 20
    wait 0.5
    tap Welcome
    wait 0.3
    wheel View -8
    wait 1.5
    tap-text "18 years"
    tap Ok
    wait-for AcceptAndPlay 5
    wait 0.5
    tap Main)";

}  // namespace gorath
