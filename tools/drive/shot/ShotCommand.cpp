// gorath-drive shot: one picture of a scene or a template.

#include <stdexcept>

#include "drive/Command.h"
#include "drive/Options.h"
#include "drive/Stage.h"
#include "drive/shot/Studio.h"
#include "engine/host/SteppedHost.h"
#include "engine/render/Camera.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"

namespace gorath::drive {
namespace {

/// `option` names where `name` came from, for the line about one that is not there.
void Show(const std::string& name, const std::string& option) {
    // Scene files are tried first, so when a scene and a template share a name the scene is shown.
    if (ContentFiles::Exists("scenes/" + name + ".json")) return Scenes::LoadNow(name);
    const auto original = Resources::LoadTemplate(name);
    if (!original) throw std::runtime_error(option + ": no scene or template \"" + name + '"');
    // The instance is switched on explicitly, so the picture does not depend on the active state
    // it starts with.
    Instantiate(original)->SetActive(true);
}

// The roots are measured before the studio is built, because its ground would otherwise become
// part of the box it has to fit.
void FrameInStudio(const Arguments& arguments) {
    Bounds box;
    for (const GameObject* root : GameObject::roots()) box.Encapsulate(Studio::Measure(*root));
    if (arguments.Has("--span")) {
        // Extents are half sizes, so a span of 6 gives a cube 4 units wide standing on the origin,
        // from y = 0 to y = 4. Seen from the default yaw and pitch, its tilted outline is about
        // 5.9 units high, close to the span asked for.
        box.extents = Vector3::one * (arguments.Number<float>("--span") / 3);
        box.center = Vector3::up * box.extents.y;
    }
    Studio().Frame(box, arguments.Number<float>("--yaw"), arguments.Number<float>("--pitch"));
}

void Shoot(const Arguments& arguments, Json& report) {
    Stage stage(arguments);
    SteppedHost& host = stage.host;
    if (arguments.Has("--in")) Show(arguments.Text("--in"), "--in");
    Show(arguments.Text("SUBJECT"), "SUBJECT");
    // This step runs even when --at is 0, so the subject has been stepped once before its cameras
    // and bounds are read.
    host.Step();
    host.StepSeconds(arguments.Number<double>("--at"));
    // Cameras are looked for after the run, so one that appears during it counts too.
    if (Camera::allCameras().empty()) {
        FrameInStudio(arguments);
    } else {
        // A subject with a camera of its own is shot through that; the studio's view is not used.
        for (const char* studio : {"--yaw", "--pitch", "--span"}) {
            // Yaw and pitch have defaults, so their values cannot show whether the user typed
            // them; `given` is asked instead. The throw comes before the picture is saved.
            if (arguments.given.contains(studio))
                throw std::runtime_error(std::string(studio) +
                                         ": only in the studio, for a subject without a camera");
        }
    }

    host.SaveScreenshot(arguments.Text("OUT"));
    const DrawStats stats = host.Draw();
    report["drawCalls"] = stats.drawCalls;
    report["triangles"] = stats.triangles;
    report["shadowTriangles"] = stats.shadowTriangles;
}

// Initialising this constant registers the command at program start, so nothing in this file has
// to call Shoot directly.
const bool isRegistered = Register(Command{
    "shot",
    "Save a picture of a scene or a template; one without a camera is put in a studio",
    {
        {"SUBJECT", "A scene's name or a template's path", "", Values::AnyText()},
        {"OUT", "The PNG file to write", "", Values::FileToWrite()},
        {"--at", "Seconds to let it run first", "0", Values::Number(0, maxSeconds)},
        {"--size", "Of the picture", "1280x720", Values::Size()},
        {"--in", "A scene or template to load before it", "", Values::AnyText()},
        {"--yaw", "In the studio: 0 looks along +z, 180 at a model's face", "150",
         Values::Number(-360, 360)},
        {"--pitch", "In the studio: degrees down", "25", Values::Number(-90, 90)},
        {"--span", "In the studio: show this many units above the origin instead of fitting", "",
         Values::Positive()},
    },
    Shoot,
});

}  // namespace
}  // namespace gorath::drive
