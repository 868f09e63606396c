#pragma once

#include "foundation/singletons/Monoton.h"

namespace gorath {

struct GameResults;
class Text;

/// Does for a developer start what the menus do around a match: it covers the wait for an online
/// opponent, shows the outcome, and leads back to the lobby however the match ends.
class DevMatchFlow : public Monoton<DevMatchFlow> {
public:
    static void Describe(Fields<DevMatchFlow>& fields);

    /// Makes the one instance from its template, unless it is there.
    static void Install();

    void ReturnToLobby();

private:
    void Awake() override;
    void Update() override;

    void NoteResults(const GameResults& results);
    void OnConnectionFailed();
    void OnDisconnect();
    void Show(GameObject* page);
    Task CoReturnToLobby();

    // The pages, of which at most one shows.
    Ref<GameObject> searching;
    Ref<GameObject> unreachable;
    Ref<GameObject> victory;
    Ref<GameObject> defeat;
    Ref<GameObject> curtain;
    Ref<Text> searchStatus;
    Ref<Text> failureStatus;
    Ref<Text> victoryFigures;
    Ref<Text> defeatFigures;
    float curtainSeconds = 0.3f;

    Ref<GameObject> shownPage;
    bool hasWon = false;
    bool isReturning = false;
};

}  // namespace gorath
