/*
 * Lets a developer pick the server before start-up goes on, or wipe local state first. Init ties
 * each button to ButtonClicked, Show stores the callback, and a choice of server sets the global
 * state before running that callback once. Clearing leaves the callback waiting, so a server can
 * still be chosen afterwards.
 */
#include "devtools/ServerChooseModule.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "backend/auth/VexloAuth.h"
#include "base/reflect/Fields.h"
#include "engine/scene/Object.h"
#include "engine/storage/Preferences.h"
#include "engine/widgets/PointerListener.h"
#include "foundation/SafeInvoke.h"
#include "foundation/config/BuildSettings.h"
#include "foundation/config/Globals.h"
#include "foundation/storage/SaveGame.h"
#include "platform/device/DeviceUtility.h"
#include "platform/device/IDeviceUtilityPlatformBridge.h"
#include "platform/sdk/SocialNetworkSdk.h"
#include "platform/social/SocialManager.h"

namespace gorath {
namespace {

using Platforms = VexloAuthPlatforms;

}  // namespace

void ServerChooseModule::Describe(Fields<ServerChooseModule>& fields) {
    fields.Base<UIModule>();
    fields.Add("LocalServerBtn", &ServerChooseModule::LocalServerBtn);
    fields.Add("QuarnbyWCheatsBtn", &ServerChooseModule::QuarnbyWCheatsBtn);
    fields.Add("QuarnbyCheatsBtn", &ServerChooseModule::QuarnbyCheatsBtn);
    fields.Add("TestInternalServerBtn", &ServerChooseModule::TestInternalServerBtn);
    fields.Add("DevServerBtn", &ServerChooseModule::DevServerBtn);
    fields.Add("LiveServerBtn", &ServerChooseModule::LiveServerBtn);
    fields.Add("StageServerBtn", &ServerChooseModule::StageServerBtn);
    fields.Add("ClearBtn", &ServerChooseModule::ClearBtn);
}
GORATH_REGISTER(ServerChooseModule);

void ServerChooseModule::Init() {
    for (GameObject* button :
         {LocalServerBtn.get(), QuarnbyWCheatsBtn.get(), QuarnbyCheatsBtn.get(),
          TestInternalServerBtn.get(), DevServerBtn.get(), LiveServerBtn.get(),
          StageServerBtn.get(), ClearBtn.get()}) {
        // A button the layout leaves out is skipped. The others pass themselves on, because
        // ButtonClicked tells them apart by identity.
        if (button)
            PointerListener::Of(*button)->SetClick([this, button] { ButtonClicked(button); });
    }
}

void ServerChooseModule::Show(Action<> callback) {
    // The base gets no callback, as the real one has to wait for a click.
    UIModule::Show(nullptr);
    _callback = std::move(callback);
}

void ServerChooseModule::ButtonClicked(GameObject* sender) {
    using enum Globals::ServerState;
    if (sender == ClearBtn.get()) return Clear();
    const std::pair<GameObject*, Globals::ServerState> choices[] = {
        {LocalServerBtn, LOCAL},
        {QuarnbyCheatsBtn, TEST_CHEATS},
        {QuarnbyWCheatsBtn, TEST_NO_CHEATS},
        {TestInternalServerBtn, TEST_INTERNAL},
        {DevServerBtn, DEV},
        {LiveServerBtn, LIVE},
        {StageServerBtn, STAGING}};
    for (const auto& [button, state] : choices) {
        // The state must be set before the callback runs, so that the start-up it continues sees
        // the chosen server.
        if (button && sender == button) Globals::SetServerState(state);
    }
    // Taken as it runs: a second tap before the chooser has gone would run the start-up on twice.
    SafeInvoke(std::exchange(_callback, nullptr));
}

void ServerChooseModule::Clear() {
    // Only the receivers from before: the bridge made now receives on one of the same name.
    const std::string receiverName = IDeviceUtilityPlatformBridge::CALLBACK_RECEIVER_NAME;
    // These references keep hold of the old receivers until the last step can destroy them.
    std::vector<Ref<GameObject>> earlierReceivers;
    // Renaming takes a receiver out of the next search, which is what ends the loop: with two of
    // them, the third search finds none.
    while (const Ref<GameObject> receiver = GameObject::Find(receiverName)) {
        receiver->SetName(receiverName + " (replaced)");
        earlierReceivers.push_back(receiver);
    }
    // Has to come after the renaming, or the loop would catch the new receiver along with the old
    // ones.
    DeviceUtility::Init();
    // A login address that does not parse becomes an empty Uri, so the reset is still carried out.
    std::make_shared<VexloAuth>(Uri::TryParse(BuildSettings::current().login).value_or(Uri()),
                                DeviceUtility::GetUserDataPath() + "/Auth",
                                Platforms::Anonymous | Platforms::Facebook | Platforms::GameCenter)
        ->Reset();
    // The SDK is brought up if need be before it is asked about a login, and a logout follows only
    // if there is one.
    SocialNetworkSdk& sdk = SocialNetworkSdk::instance();
    if (!sdk.isInitialized()) sdk.Init({}, {});
    if (sdk.isLoggedIn()) SocialManager::FBLogOut();
    // Bundles are not cached on the device, so there is no cache to clear.
    Preferences::DeleteAll();
    // The path depends on the server state at this moment, so the settings being reset are those
    // of the server currently set.
    SaveGame::Init(DeviceUtility::GetUserDataPath() + Globals::serverSettings().SaveTypePath,
                   [earlierReceivers](GameSettings& settings) {
                       settings = GameSettings{};
                       // Saves the defaults at once if a store exists, so that they replace what
                       // it held.
                       if (const Ref<SaveGame> store = SaveGame::instance()) store->Save(settings);
                       for (const Ref<GameObject>& receiver : earlierReceivers) {
                           // A receiver may have gone by itself by the time this callback runs.
                           if (receiver) Destroy(receiver.get());
                       }
                   });
}

}  // namespace gorath
