/*
 * Exchanges a small test file with a web service whose base address comes from the build settings.
 * Fetch runs by itself at Start, while StartPost launches Post when content asks for it. Both
 * clear isDone, build their address, wait frame by frame for the request to finish, and then set
 * isDone, so the two share one set of result fields.
 */
#include "devtools/scripts/GermanyTestScript.h"

#include <memory>

#include "backend/http/Request.h"
#include "base/Log.h"
#include "base/codec/Uri.h"
#include "base/reflect/Fields.h"
#include "engine/scene/Task.h"
#include "engine/web/WebRequest.h"
#include "foundation/config/BuildSettings.h"

namespace gorath {
namespace {

/// The service's base address, ending in a slash; empty while none is set.
std::string Base() {
    std::string base = BuildSettings::current().balancingToolUrl;
    // Lets the setting be written with or without the final slash, as page names are appended
    // directly.
    if (!base.empty() && base.back() != '/') base += '/';
    return base;
}

}  // namespace

void GermanyTestScript::Describe(Fields<GermanyTestScript>& fields) {
    fields.Base<Component>();
    fields.Operation("Post", &GermanyTestScript::StartPost);
}
GORATH_REGISTER(GermanyTestScript);

std::string GermanyTestScript::destination() const {
    const std::string base = Base();
    return base.empty() ? "" : base + "Post.cshtml";
}

std::string GermanyTestScript::fetchAddress() const {
    const std::string base = Base();
    return base.empty() ? "" : base + "Get.cshtml?FileName=TestFile";
}

void GermanyTestScript::Start() {
    StartTask(Fetch());
}

void GermanyTestScript::StartPost() {
    StartTask(Post());
}

Task GermanyTestScript::Fetch() {
    isDone = false;
    const std::string address = fetchAddress();
    // Nothing is sent and isDone stays false, so a false value does not by itself mean that a
    // request is running.
    if (address.empty()) co_return;
    WebRequest request(address);
    while (!request.isDone()) co_await NextFrame();
    // The answer itself is not used.
    if (!request.error().empty()) error = request.error();
    isDone = true;
}

Task GermanyTestScript::Post() {
    isDone = false;
    const std::string address = destination();
    if (address.empty()) co_return;
    // Both values are escaped so that a character such as & or = inside them could not be taken
    // for a separator of the form.
    const std::string form = "FileName=" + Uri::EscapeDataString("TestFile") + "&FileContent=" +
                             Uri::EscapeDataString("This is data from the Balancing Tool");
    const auto request = HTTPFactory::CreatePost(Uri(address));
    request->WithContent(form, "application/x-www-form-urlencoded");
    // The callback holds its own share of the flag, so it can still write to it if this task is
    // gone before the answer comes.
    const auto finished = std::make_shared<bool>(false);
    request->SendAsync([finished](const auto&, bool) { *finished = true; }, false);
    while (!*finished) co_await NextFrame();
    if (!request->isSuccessful()) error = request->statusMessage();
    isDone = true;
}

}  // namespace gorath
