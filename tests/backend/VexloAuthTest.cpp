/*
 * Checks when the login code asks the server for a token, when it reuses the stored one and when
 * it gives up. The server numbers its tokens t1, t2 and so on, and `/guarded` accepts t2 alone, so
 * a first token is refused and the next one passes. `Restart` builds a new `VexloAuth` on the same
 * file, as a new run of the program would, and `loginStatus` and `loginBody` replace the usual
 * login answer.
 */
#include "backend/auth/VexloAuth.h"

#include <gmock/gmock.h>

#include "backend/auth/VexloAuthRequestExtensions.h"
#include "backend/json/JsonSettings.h"
#include "foundation/storage/FileUtil.h"
#include "platform/sdk/SocialNetworkSdk.h"
#include "support/game/HttpTest.h"

namespace gorath {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using In = const httplib::Request&;
using Out = httplib::Response&;

class VexloAuthTest : public HttpTest {
protected:
    VexloAuthTest() {
        server->Post("/api/v2/user/login", [this](In, Out out) {
            out.status = loginStatus;
            // `logins` counts just the default answers; a login answered from `loginBody` leaves
            // it alone.
            out.body = loginBody.empty()
                           ? Format(R"({{"AccessToken":"t{0}","VexloId":"me"}})", ++logins)
                           : loginBody;
            // A date this far back makes the server's clock lag, so a lifetime has to be reckoned
            // from this header and not from the local time.
            out.set_header("Date", "Sat, 01 Jan 2000 00:00:00 GMT");
        });
        server->Post("/hop", [this](In, Out out) {
            // Status 307 keeps the method, so the redirected request still arrives at `/guarded`
            // as a POST.
            out.set_redirect(server.uri("/guarded").ToString(), 307);
        });
        server->Post("/guarded", [](In in, Out out) {
            if (in.get_header_value("Authorization") != R"(VexloAuth AccessToken="t2")")
                out.status = 401;
        });
        server.Start();
        Restart();
    }
    ~VexloAuthTest() override { DateTime::SetClock({}); }

    void Restart() {
        auth = std::make_shared<VexloAuth>(
            server.uri(), file, VexloAuthPlatforms::Anonymous | VexloAuthPlatforms::Facebook);
    }

    std::optional<Error> LogIn() {
        std::optional<Error> result;
        Finish(auth->AuthenticateAsync(
            [&](bool, const std::optional<Error>& error) { result = error; }));
        return result;
    }

    RequestPtr Post(const std::string& path) {
        const RequestPtr request = VexloWebClient::CreatePost(server.uri(path));
        Finish(VexloAuthRequestExtensions::SendAuthenticatedAsync(request, auth, {}));
        return request;
    }

    PersistentAuthData Stored() const {
        return JsonSettings::Deserialize<PersistentAuthData>(AsText(FileUtil::Load(file)));
    }

    std::vector<std::string> TakePaths() {
        std::vector<std::string> paths;
        for (In request : TakeRequests())
            paths.push_back(request.path.substr(request.path.rfind('/') + 1));
        return paths;
    }

    std::filesystem::path file = UserFolders::Data() / "Auth";
    std::shared_ptr<VexloAuth> auth;
    std::atomic<int> logins = 0;
    int loginStatus = 200;
    std::string loginBody;
};

TEST_F(VexloAuthTest, OneLoginServesUntilTheSocialTokenChanges) {
    // Not waited for, so `LogIn` meets a login already under way and must share it. After
    // `Restart` the token comes from the file, which keeps the count at one.
    auth->AuthenticateAsync({});
    LogIn();
    Restart();
    LogIn();
    EXPECT_EQ(TakeRequests().at(0).body, "{}");
    EXPECT_EQ(logins, 1);
    using std::filesystem::perms;
    EXPECT_EQ(status(file).permissions(), perms::owner_read | perms::owner_write);
    // Without a lifetime, and from a server whose clock is behind, the token never runs out.
    EXPECT_EQ(Stored().expires, DateTime::MaxValue);

    struct LoggedIn : SocialNetworkSdk {
        std::optional<std::string> accessToken() const override { return "social"; }
    };
    SocialNetworkSdk::Install(std::make_unique<LoggedIn>());
    // The newly installed social token calls for one more login; the second call finds nothing
    // changed and sends none.
    LogIn();
    LogIn();
    // GameCenter is not among the platforms given in `Restart`, and no request goes out for it.
    Finish(auth->DetachPlatforms(VexloAuthPlatforms::Facebook | VexloAuthPlatforms::GameCenter));
    const auto seen = TakeRequests();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(Json::Parse(seen[0].body).ToString(),
              R"({"VexloId":"me","FacebookAuth":{"AccessToken":"social"}})");
    EXPECT_EQ(seen[1].path, "/api/v2/user/detachfacebook");
}

TEST_F(VexloAuthTest, ATokenRunsOutByTheServersClock) {
    LogIn();
    // Makes the next `LogIn` ask the server again. The new answer has no VexloId, so the stored
    // "me" must survive from the first login.
    auth->SetAccessDenied();
    loginBody = R"({"AccessToken":"t","ExpiresUtc":"2000-01-01T01:00:00Z"})";
    LogIn();
    EXPECT_EQ(Stored().vexloId, "me");
    // By the server's clock the token lasts from 00:00 to 01:00, an hour. It is still good after
    // 58 minutes but counts as expired at 59.5, a little before its end.
    for (const auto& [minutes, state] :
         {std::pair(58.0, VexloAuthState::Authorized), {59.5, VexloAuthState::Expired}}) {
        // Back to real time first; otherwise the second round would add 59.5 minutes to the 58
        // already set.
        DateTime::SetClock({});
        DateTime::SetClock([later = DateTime::UtcNow().AddMinutes(minutes)] { return later; });
        EXPECT_EQ(auth->state(), state);
    }
}

TEST_F(VexloAuthTest, A401IsAnsweredOnceByANewLoginFromTheStart) {
    EXPECT_TRUE(Post("/hop")->isSuccessful());
    // `/guarded` refuses t1, so a second login fetches t2 and the request starts over at `/hop`,
    // not at the address it was redirected to.
    EXPECT_THAT(TakePaths(), ElementsAre("login", "hop", "guarded", "login", "hop", "guarded"));

    auth->SetAccessDenied();
    // The forced login brings t3 and the repeat t4, both refused. The second 401 is final, so
    // there is no third login.
    EXPECT_EQ(Post("/guarded")->response()->status, 401);
    EXPECT_THAT(TakePaths(), ElementsAre("login", "guarded", "login", "guarded"));
}

TEST_F(VexloAuthTest, AFailedLoginKeepsTheUserAndFailsTheRequest) {
    LogIn();
    // A 200 without a token fails as well, and in the last row the null and empty fields must not
    // hide the error beside them.
    const std::tuple<int, const char*, const char*> cases[] = {
        {200, "{}", "HTTP error 200: Authenticate request failed: 200: OK"},
        {200, "<html>", "HTTP error 200"},
        {400, R"({"Error":{"category":"VexloAuth","code":1009,"message":"taken"}})",
         "VexloAuth error 1009: taken"},
        {400, R"({"AccessToken":null,"VexloId":null,"ExpiresUtc":"","Error":{"code":1000}})",
         "error 1000"},
    };
    for (const auto& [status, body, error] : cases) {
        loginStatus = status;
        loginBody = body;
        // Forces a login in each round. It fails, so the last request taken is that login, still
        // carrying the id from the start.
        auth->SetAccessDenied();
        EXPECT_THAT(Post("/guarded")->statusMessage(), HasSubstr(error));
        EXPECT_THAT(TakeRequests().back().body, HasSubstr("\"me\""));
    }
}

TEST_F(HttpTest, ALoginGivesUpOnASilentServer) {
    // Static, so the flag outlasts a handler that is still waiting on it.
    static std::atomic<bool> mayAnswer = false;
    server->Post(".*", [](In, Out) { mayAnswer.wait(false); });
    server.Start();
    const auto auth = std::make_shared<VexloAuth>(server.uri(), UserFolders::Data() / "Auth",
                                                  VexloAuthPlatforms::Anonymous);
    auth->AuthenticateAsync({});
    // 9.9 seconds are still within the limit, and 0.2 more, 10.1 in all, are past it.
    StepSeconds(9.9);
    EXPECT_EQ(auth->state(), VexloAuthState::Authenticating);
    StepSeconds(0.2);
    EXPECT_EQ(auth->state(), VexloAuthState::Error);
    // Set before the notification, because a woken waiter looks at the value again and would go
    // back to sleep on false. This frees the handlers so that the server can end.
    mayAnswer = true;
    mayAnswer.notify_all();
}

}  // namespace
}  // namespace gorath
