/*
 * Checks the adapter one call at a time: the method, path and body it sends, and the result and
 * popup that each kind of failure leads to. Serve prepares the test server's reply, the call
 * passes note as its callback, and ExpectSent or Answer then waits for the outcome and compares
 * it. Settings such as the time-out and the server address are global, so a test that shortens the
 * time-out restores it before going on. The later tests use the transport below the adapter
 * directly and listen to the log.
 */
#include "tests/service/online/ServerAdapterTest.h"

#include "base/Log.h"

namespace gorath {
namespace {

using testing::ElementsAre;

TEST_F(ServerAdapterTest, FetchesFromEachPath) {
    // The fixture has already fetched the settings, so the last request on record is that fetch.
    // It goes out before any login and must not carry an authorization header.
    const httplib::Request settings = TakeRequests().back();
    EXPECT_EQ(settings.target, "/api/settings/client");
    EXPECT_FALSE(settings.has_header("Authorization"));
    ExpectCommonHeaders(settings);
    EXPECT_FALSE(service->Gamedata()->Goraths.empty());
    EXPECT_TRUE(StaticDataManager::isLoaded());

    service->GetPlayerInfo(note);
    ExpectSent("GET /api/player/info");
    service->GetAiInfo(note);
    ExpectSent("GET /api/player/ai");

    // The leaderboards are answered under a made-up identity and the store under none, as neither
    // call may depend on the identity of the design data.
    Serve({.identity = "ignored"});
    service->GetGlobalLeaderBoard(note);
    ExpectSent("GET /api/leaderboard/worldwide");
    service->GetCountryLeaderBoard("DK", note);
    ExpectSent("GET /api/leaderboard/local?country=DK");

    Serve({.body = "[{}]", .identity = ""});
    service->RequestIAPProducts("", note);
    ExpectSent("GET /api/v2/storeitems", "", false);
    service->RequestIAPProducts("a&c", note);
    // The ampersand has to be escaped, or the server would read the id as "a" followed by a second
    // parameter.
    ExpectSent("GET /api/v2/storeitems?device_id=a%26c", "", false);
}

TEST_F(ServerAdapterTest, PostsEachActionAsItsRecord) {
    ServerAdapter& s = *service;
    const auto expect = [this](const std::string& path, const std::string& body) {
        ExpectSent("POST /api/" + path, body);
    };
    s.PurchaseGorath(3, token, note);
    expect("purchase/gorath", R"({"GorathType":3,"Currency":"Token"})");
    s.PurchaseBundle(4, GameCurrencyConstants::Gold, note);
    expect("purchase/bundle", R"({"BundleId":4,"Currency":"Gold"})");
    s.PurchaseAncientBox("Silver", token, note);
    expect("purchase/mysterybox", R"({"MysteryBoxId":"Silver","CurrencyType":"Token"})");
    s.PurchaseAncientUpgrade(23, note);
    expect("purchase/upgradeancientunit", R"({"AncientUnitId":23})");
    s.PurchaseOutfit(12, 3, token, note);
    // A skin is sent as one number, the hero's id times 100 plus the outfit: 12 and 3 give 1203.
    // SelectOutfits and PurchaseIsland use the same number.
    expect("purchase/skin", R"({"GorathType":12,"Skin":1203,"Currency":"Token"})");
    s.PurchaseManaCharges(2, token, note);
    expect("purchase/manacharge", R"({"Amount":2,"Currency":"Token"})");
    s.PurchasePowerCharges(3, token, note);
    expect("purchase/powercharge", R"({"Amount":3,"Currency":"Token"})");
    s.Upgrade(token, UpgradeablesConstants::Mana, note);
    expect("purchase/upgrade", R"({"Upgrade":"Mana","Currency":"Token"})");
    s.CreditStorePurchase({"pack", "t0k", "GPA.1", "r=="}, note);
    expect("purchase/inapp",
           R"({"iap_id":"pack","s_token":"t0k","transaction_id":"GPA.1","receipt_id":"r=="})");

    s.SelectGorath(3, note);
    // Selecting has no price but shares the purchase's record, so the currency goes out as the
    // number 0 and not as a name.
    expect("gorath/select", R"({"GorathType":3,"Currency":0})");
    s.SelectOutfits({{12, 3}}, note);
    expect("gorath/skins", R"({"GorathsSelectedSkin":{"12":1203}})");
    // The currency is accepted as an argument but is not part of what is sent.
    s.PurchaseIsland(12, 3, token, note);
    expect("gorath/UnlockIslandMastery", R"({"GorathId":12,"SkinId":1203})");
    s.DeSelectUnitsAndSpells(3, {1, 2}, {4}, note);
    expect("gorath/deselectunitsandspells",
           R"({"GorathType":3,"UnitsToDeselect":[1,2],"SpellsToDeselect":[4]})");

    // The position in the list is the key in the tree, and the value is the choice: 0 is "First",
    // 1 is "Second" and -1 is "None".
    s.SelectSkills(3, {1, -1, 0}, note);
    expect("player/skills",
           R"({"GorathType":3,"SkillTree":{"0":"Second","1":"None","2":"First"}})");
    s.WatchVideoBundle(1, note);
    expect("player/videoad", R"({"VideoId":1})");
    s.ClaimOneTime("Gift", note);
    expect("player/ClaimOneTimeClaimable", R"({"OneTimeClaimableType":"Gift"})");
    s.ClaimDailyChallengeReward(true, note);
    expect("player/dailychallengereward", R"({"VideoWatched":true})");
    s.AddSeenTip("Tip", note);
    expect("player/tipshown", R"({"Tip":"Tip"})");
    s.UpdateFacebookFriends({"a"}, note);
    expect("player/facebookfriends", R"({"FacebookIds":["a"]})");
    s.UpdateName("Åse", note);
    expect("player/name", R"({"Name":"Åse"})");
    // The service is told just that the tutorial is skipped; the step 7 is not sent.
    s.SetTutorial(7, note);
    expect("player/skiptutorial", "{}");

    // The closing brace is left off on purpose, so that each expectation can append its own fields
    // and close the object.
    const std::string game = R"({"GameId":"00000000-0000-0000-0000-000000000000")";
    const dto::CoreGame::CoreGamePlayerReport local{.Rating = 1,
                                                    .GameState = dto::CoreGame::GameStateType::Win};
    const dto::CoreGame::CoreGamePlayerReport remote{
        .Rating = 2, .GameState = dto::CoreGame::GameStateType::Lose};
    // -1 stands for no ancient and leaves the field out. 0 is a valid id and has to be sent, so
    // the two must not be confused.
    s.StartMatch(-1, note);
    expect("game/start", "{}");
    s.StartMatch(0, note);
    expect("game/start", R"({"AncientUnit":0})");
    s.ConsumableUsed(ConsumableConstants::BattlePointBoost, note);
    expect("game/useconsumable", R"({"ConsumableType":"BattlePointBoost"})");
    s.FinishMatch({}, local, remote, note);
    expect("game/finish", game + R"(,"PlayersReport":)" + ToJson(local).ToString() +
                              R"(,"OpponentsReport":)" + ToJson(remote).ToString() + "}");
    s.DoubleUpGameOver({}, note);
    expect("game/doubleuprewards", game + "}");

    s.AddCheatGold(500, note);
    expect("admin/gold", R"({"Amount":500})");
    s.AddCheatExperience(-1, note);
    expect("admin/experience", R"({"Amount":-1})");
    s.AddCheatSkinTokens(5, note);
    expect("admin/skintoken", R"({"Amount":5})");
    // The service grants none of these, so nothing is sent and the answer comes before the return.
    TakeRequests();
    for (const auto grant :
         {&ServerAdapter::AddCheatBattlePoints, &ServerAdapter::AddCheatExperienceBooster,
          &ServerAdapter::AddCheatBattlePointBooster}) {
        (s.*grant)(1, note);
        // Checked straight after the call, without stepping, since the failure has to be noted
        // before the call returns. The list is cleared so that the next one starts empty.
        EXPECT_THAT(answers, ElementsAre(Result::Failure));
        answers.clear();
    }
    // Stepping on gives a late request or a second answer the chance to show up.
    Step(5);
    EXPECT_TRUE(TakeRequests().empty());
    EXPECT_TRUE(answers.empty());
}

TEST_F(ServerAdapterTest, EachFailureHasItsResultAndPopupAndLeavesTheProfileAlone) {
    AllowError("api/player/name");
    Strings::Init();
    // The popup titles are compared with looked-up strings, so the language has to be loaded
    // first.
    Strings::SetLanguage(Strings::DefaultLanguage());
    LocalPlayerManager& profile = GameManager::PlayerProfile();
    profile.SetServer(service);
    // Past the tutorial: a player in it would have the tutorial record its first deck as seen,
    // one request a tip whose replies would race the failures below for the served answers.
    Serve({.body = R"({"Name": "Ada", "Wallet": {"Gold": 5}, "TutorialStep": 99})"});
    profile.LoadUser(note);
    ASSERT_EQ(Answer(), Result::Success);
    ASSERT_TRUE(profile.Model->TutorialCompleted);
    // Holding the model keeps it alive. If a failure replaced it, the new one could not appear at
    // the same address and pass the comparison below.
    const std::shared_ptr<LocalPlayer> model = profile.Model;

    const int gold = model->currency[GameCurrencyConstants::Gold];
    ASSERT_EQ(gold, 5);

    // `code` is what the popup's code label shows; null for the update popup, which has none.
    const auto expect = [&](Reply served, const Result& expected, const char* title,
                            const char* code = "") {
        SCOPED_TRACE(Format("{0} {1} {2}", served.status, served.body, title));
        // Every reply is for a change of name to "1009", so finding "Ada" still in place shows
        // that a failed request was not applied to the profile.
        Serve(std::move(served));
        // These digits are also the code of an account conflict.
        profile.UpdateName("1009", note);
        const Result result = Answer();
        EXPECT_EQ(result.ToString(), expected.ToString());
        EXPECT_EQ(result.ErrorCode, expected.ErrorCode);
        EXPECT_EQ(profile.Model, model);
        EXPECT_EQ(model->Name, "Ada");
        EXPECT_EQ(model->currency[GameCurrencyConstants::Gold], gold);
        EXPECT_TRUE(model->Rewards.TotalRewards().RewardList.empty());

        // ValidateAll is what opens the popup for the result. The stack is cleared and stepped
        // afterwards so that the next case does not read this one's labels.
        ValidateAll(result);
        EXPECT_EQ(PopupText("Title"), Strings::Get(title));
        if (code) EXPECT_EQ(PopupText("Code"), code);
        UIController::instance()->ClearStack(true);
        Step();
    };
    // A code with its own message has its own title and leaves the code label empty. An unknown
    // one, such as 7001, gets the general title and shows its number.
    expect({400, R"({"Error":{"Code":6008}})"}, Result::Failure.WithCode(6008),
           "SERVER_ERROR_MATCH_NOT_STARTED_MATCH_TITLE");
    expect({400, R"({"Error":{"Code":6025}})"}, Result::UpdateTheApp, "SERVER_UPDATE_APP", nullptr);
    expect({400, R"({"Error":{"Code":6026}})"}, Result::ServerRunningOldVersion,
           "SERVER_RUNNING_OLD_VERION");
    expect({400, R"({"Error":{"Code":7001}})"}, Result::Failure.WithCode(7001), "SERVER_ERROR",
           "7001");
    expect({400, "<html>"}, Result::Failure, "SERVER_ERROR", "6001");
    // A refusal without the service's error, or whose error names no code, is the plain failure.
    expect({400, R"({"Other":{"Code":6025}})"}, Result::Failure, "SERVER_ERROR", "6001");
    expect({400, R"({"Error":{}})"}, Result::Failure, "SERVER_ERROR", "6001");

    // A refusal of the login's token is tried once more with a new one.
    TakeRequests();
    expect({401}, Result::Failure, "SERVER_ERROR", "6001");
    int sends = 0;
    for (In request : TakeRequests()) sends += request.path == "/api/player/name";
    // The first attempt and one more with a new token. A second refusal ends it, so a server that
    // keeps refusing does not cause an endless loop.
    EXPECT_EQ(sends, 2);

    expect({403}, Result::ServerRunningOldVersion, "SERVER_RUNNING_OLD_VERION");
    // A reply with status 200 that cannot be read as the expected object is a failure too: broken
    // text, nothing at all, or valid JSON of another type.
    for (const char* garbage : {"\xff{", "", "null", "[]", "\"Ada\""})
        expect({200, garbage}, Result::Failure.WithCode(-3), "SERVER_ERROR", "-3");
    // A reply without an identity is a plain failure, while one with a different identity means
    // that the design data has changed and gets a message of its own.
    expect({.identity = ""}, Result::Failure, "SERVER_ERROR", "6001");
    expect({.identity = "abd"}, Result::Failure.WithCode(-5), "SERVER_SETTINGS_UPDATED_TITLE");

    OnlineSettingsValues::current().timeOutDelay = 1;
    // The reply takes 2.5 seconds against a limit of one. The wait of two more seconds below
    // outlasts it, so a late answer would be seen.
    expect({.delayMilliseconds = 2500}, Result::TimedOut, "SERVER_TIMEOUT");
    OnlineSettingsValues::current().timeOutDelay = 10;
    // The reply that comes after the time-out is not answered a second time.
    std::this_thread::sleep_for(std::chrono::milliseconds(2000));
    Step(5);
    EXPECT_TRUE(answers.empty());
    // Nothing listens at this address, so the connection is refused at once instead of timing out.
    Globals::serverSettings().SERVER_URL = "http://127.0.0.1:1/";
    expect({}, Result::CouldNotConnectServer, "SERVER_COULD_NOT_CONNECT");

    auth->SetAccessDenied();
    {
        // The server's own thread reads the login reply, so it is changed under the lock.
        const std::scoped_lock lock(replyMutex);
        login = {400, R"({"Error":{"category":"VexloAuth","code":1009,"message":"Taken"}})"};
    }
    AllowError("1009");
    // The service address still leads nowhere, so this result has to come from the new login,
    // which fails before the name is sent.
    expect({}, Result::FacebookAccountAttachedToDifferendVexloID, "AUTHENTICATION_ERROR_TITLE");
}

TEST_F(ServerAdapterTest, ARetryRepeatsARequestUnderItsName) {
    // The service applies the purchase, but its answer comes too late.
    OnlineSettingsValues::current().timeOutDelay = 1;
    // The request reaches the server and is recorded with its id, although the adapter gives up
    // after one second.
    Serve({.delayMilliseconds = 2500});
    ExpectError("TimedOut");
    service->PurchaseAncientUpgrade(23, note);
    EXPECT_EQ(Answer(), Result::TimedOut);
    OnlineSettingsValues::current().timeOutDelay = 10;
    // Together with the second already waited, this outlasts the delay, so the late reply is over
    // before the retry starts.
    std::this_thread::sleep_for(std::chrono::milliseconds(2000));
    Serve({});
    // Within Repeat, a call is sent under the id of the earlier one that got no answer, which lets
    // the service recognise a purchase it has already made.
    RequestIds::Repeat([&] { service->PurchaseAncientUpgrade(23, note); });
    EXPECT_EQ(Answer(), Result::Success);
    // Answered, it is not repeated again; nor is another request named after it.
    RequestIds::Repeat([&] { service->PurchaseAncientUpgrade(23, note); });
    EXPECT_EQ(Answer(), Result::Success);
    service->PurchaseAncientUpgrade(23, note);
    EXPECT_EQ(Answer(), Result::Success);

    std::vector<std::string> names;
    for (In request : TakeRequests()) {
        if (request.path == "/api/purchase/upgradeancientunit")
            names.push_back(request.get_header_value(RequestIds::HEADER));
    }
    // Four requests in the order sent: the timed-out one, its retry, a repeat after the answer,
    // and a plain call. The first two share an id and the others each have a new one.
    ASSERT_EQ(names.size(), 4u);
    EXPECT_FALSE(names[0].empty());
    EXPECT_EQ(names[1], names[0]) << "the retry";
    EXPECT_NE(names[2], names[0]);
    EXPECT_NE(names[3], names[0]);
    EXPECT_NE(names[3], names[2]);
}

TEST_F(ServerAdapterTest, AnswersALoginAndADetachOnce) {
    std::vector<std::string> heard;
    service->Authenticate(
        [&](bool success, VexloAuthError) { heard.push_back(success ? "in" : "refused"); });
    ASSERT_TRUE(Await([&] { return !heard.empty(); }));
    service->DetachFacebook([&] { heard.push_back("detached"); });
    // Stepping on after the first answers would bring a repeated one into the list.
    Step(5);
    EXPECT_THAT(heard, ElementsAre("in", "detached"));
}

TEST_F(ServerAdapterTest, ItsTransportSendsEachMethodWithAndWithoutTheLogin) {
    const auto http = std::make_shared<HttpAdapter>(auth);
    const std::string uri = server.uri("/x").ToString();
    // The flag makes the transport accept replies whatever their identity, so that these checks
    // depend on the request alone.
    constexpr auto flags = HttpAdapter::RequestFlags::IgnoreStaticDataHash;
    http->CreatePost<Json>(uri, Json(Json::Object{}), note, flags);
    // The last argument says whether the login is expected on the request. Left out, as for the
    // authed calls, it has to be there.
    ExpectSent("POST /x", "{}", false);
    http->CreatePut<Json>(uri, note, flags);
    ExpectSent("PUT /x", "", false);
    http->CreateAuthedPut<Json>(uri, note, flags);
    ExpectSent("PUT /x");
    http->CreateDelete<Json>(uri, note, flags);
    ExpectSent("DELETE /x", "", false);
    http->CreateAuthedDelete<Json>(uri, note, flags);
    ExpectSent("DELETE /x");
}

TEST_F(ServerAdapterTest, ItsTransportCombinesFlagsAndReadsRepliesOnAWorker) {
    using Flags = HttpAdapter::RequestFlags;
    const auto http = std::make_shared<HttpAdapter>(auth);
    const std::string uri = server.uri("/x").ToString();
    // Ignoring the identity goes before registering it: the reply is read and nothing is kept.
    Serve({.identity = ""});
    http->CreateGet<Json>(uri, note, {},
                          Flags::RegisterStaticDataHash | Flags::IgnoreStaticDataHash);
    EXPECT_EQ(Answer(), Result::Success);
    Serve({});
    http->CreateGet<Json>(uri, note);
    // This transport has registered no identity, so a reply that carries one counts as changed
    // settings. Had the call above kept something, the result would be different.
    EXPECT_EQ(Answer(), Result::Failure.WithCode(DownloadResult::SETTINGS_UPDATED));

    ExpectError("Http Status: 500");
    std::mutex mutex;
    std::vector<std::thread::id> loggedOn;
    const int listener = Log::AddListener([&](LogLevel, std::string_view line) {
        // The line is logged on a worker thread while this one waits, so the list needs the lock.
        // It is read without one below, after the listener has been removed.
        const std::scoped_lock lock(mutex);
        if (line.find("Http Status") != std::string_view::npos)
            loggedOn.push_back(std::this_thread::get_id());
    });
    Serve({500, "no"});
    http->CreateGet<Json>(uri, note, {}, Flags::IgnoreStaticDataHash);
    EXPECT_EQ(Answer(), Result::Failure);
    Log::RemoveListener(listener);
    ASSERT_EQ(loggedOn.size(), 1u);
    // The status line has to come from another thread, which shows that the reply was not read on
    // the calling one.
    EXPECT_NE(loggedOn[0], std::this_thread::get_id());
}

TEST_F(ServerAdapterTest, AMalformedAddressIsOneThatCannotBeReached) {
    AllowError("GET");
    Globals::serverSettings().ITEMMANAGER_URL_DEFAULT = "no address";
    service->RequestIAPProducts("id", note);
    // The bad address is reported through the callback like an unreachable server, so callers need
    // no separate handling for it.
    EXPECT_EQ(Answer(), Result::CouldNotConnectServer);
}

TEST_F(ServerAdapterTest, AFailedCallLogsNoSecretOfItsBody) {
    ExpectError("POST");
    std::vector<std::string> lines;
    const int listener =
        Log::AddListener([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    // Two ways to fail are tried, a reply with status 500 and a refused connection, as both write
    // to the log.
    Serve({500, "no"});
    service->CreditStorePurchase({"pack", "t0k3n", "GPA.1", "rec31pt"}, note);
    Answer();
    Globals::serverSettings().SERVER_URL = "http://127.0.0.1:1/";
    service->CreditStorePurchase({"pack", "t0k3n", "GPA.1", "rec31pt"}, note);
    EXPECT_EQ(Answer(), Result::CouldNotConnectServer);
    Log::RemoveListener(listener);
    // This check gives the next two their meaning: with nothing logged about the purchase, they
    // would pass without testing anything.
    EXPECT_THAT(lines, testing::Contains(testing::HasSubstr("purchase/inapp")));
    EXPECT_THAT(lines, testing::Not(testing::Contains(testing::HasSubstr("t0k3n"))));
    EXPECT_THAT(lines, testing::Not(testing::Contains(testing::HasSubstr("rec31pt"))));
}

}  // namespace
}  // namespace gorath
