#pragma once

#include <memory>
#include <utility>

#include "base/Event.h"
#include "gamedata/GameData.h"
#include "service/DefaultServer.h"

namespace gorath {

/// Base of a plain object that owns a model, with the design data and the service to work on it.
template <class T>
class GameManagerComponent : public Tracked {
public:
    const std::shared_ptr<gorath::GameData>& GameData() const { return gameData; }
    const std::shared_ptr<IServerAdapter>& Server() const { return server; }

    virtual void SetGameData(std::shared_ptr<gorath::GameData> data) { gameData = std::move(data); }
    virtual void SetServer(std::shared_ptr<IServerAdapter> adapter) { server = std::move(adapter); }

    virtual void SetModel(std::shared_ptr<T> model) {
        Model = model;
        OnModelChanged(model);
    }

    std::shared_ptr<T> Model = std::make_shared<T>();
    Event<const std::shared_ptr<T>&> OnModelChanged;

protected:
    GameManagerComponent() = default;

private:
    std::shared_ptr<gorath::GameData> gameData = std::make_shared<gorath::GameData>();
    std::shared_ptr<IServerAdapter> server = std::make_shared<DefaultServer>();
};

}  // namespace gorath
