#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/room/RemoteCall.h"
#include "engine/room/RoomClient.h"
#include "engine/scene/Component.h"

namespace gorath {

/// A component that sends remote calls to its counterpart on the other peers and handles theirs.
///
///     void Awake() override { Handle(calls::Move, &Mover::RemoteMove); }
///     void Move(int id, float distance) { Send(calls::Move, id, distance); }
class RoomComponent : public Component {
public:
    /// Sends a call by name. Prefer Send, which the compiler checks.
    virtual void RPC(std::string_view rpcName, CallTargets targets, CallArguments args) {
        RoomClient::instance().Send({std::string(rpcName), targets, std::move(args)});
    }

protected:
    template <class... Wire, class... Values>
    void Send(const RemoteCall<Wire...>& call, Values&&... values) {
        RPC(call.name, call.targets, call.Pack(std::forward<Values>(values)...));
    }

    /// Has `method` run whenever `call` arrives with the right types from a peer that may send it.
    /// The method refuses bad values by throwing RejectedCall.
    template <class... Wire, class Self, class... Parameters>
    void Handle(const RemoteCall<Wire...>& call, void (Self::*method)(Parameters...)) {
        auto* self = static_cast<Self*>(this);
        RoomClient::instance().SetHandler(call, *this, [=](const CallArguments& arguments) {
            RemoteCall<Wire...>::Unpack(arguments,
                                        [&](const Wire&... values) { (self->*method)(values...); });
        });
    }
};

}  // namespace gorath
