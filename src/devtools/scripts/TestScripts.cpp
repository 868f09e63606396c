/*
 * Holds independent trial components, each driven by its own start, update or a registered
 * operation. One writes sample data to a file and loads it again, and another plays animations
 * when a letter is typed. Others lay out a line, scroll a texture, compute a camera setting from
 * the screen, or quit on a key. They share no state with one another, so each can be changed
 * alone.
 */
#include "devtools/scripts/TestScripts.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "base/Files.h"
#include "base/Log.h"
#include "base/reflect/Fields.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/canvas/RawImage.h"
#include "engine/input/Input.h"
#include "engine/input/Key.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/storage/UserFolders.h"
#include "foundation/text/Strings.h"

namespace gorath {

// MasterClass is plain data and not a component, so it lists its fields without a base and is not
// registered here.
void MasterClass::Describe(Fields<MasterClass>& fields) {
    fields.Add("name", &MasterClass::name);
    fields.Add("dataClasses", &MasterClass::dataClasses);
    fields.Add("otherDataClasses", &MasterClass::otherDataClasses);
}

void TestSerializer::Describe(Fields<TestSerializer>& fields) {
    fields.Base<Component>();
}
GORATH_REGISTER(TestSerializer);

std::string TestSerializer::FilePath() {
    return (UserFolders::Data() / "dummydata.txt").string();
}

void TestSerializer::Start() {
    MasterClass master;
    // The two lists get different numbers: for i = 1 the entries are 1, 0.5, "Data 1" and 5, 2.0,
    // "Data 5".
    for (int i = 0; i < 3; ++i) {
        master.dataClasses.push_back({i, 0.5f * i, "Data " + std::to_string(i)});
        master.otherDataClasses.push_back({i + 4, 2.0f * i, "Data " + std::to_string(i + 4)});
    }
    Files::Replace(FilePath(), Strings::SerializeObject(master));

    // Reads from the disk rather than reusing the text in memory, so loadedMaster shows what the
    // file really holds.
    std::ifstream file(FilePath());
    std::stringstream text;
    text << file.rdbuf();
    // A file that cannot be opened gives empty text as well, and loadedMaster then keeps its
    // default contents.
    if (!text.str().empty()) loadedMaster = Strings::DeserializeObject<MasterClass>(text.str());
}

void AnimationTester::Describe(Fields<AnimationTester>& fields) {
    fields.Base<Component>();
    fields.Add("_animation", &AnimationTester::_animation);
    fields.Add("_animator", &AnimationTester::_animator);
    fields.Add("target", &AnimationTester::target);
}
GORATH_REGISTER(AnimationTester);

void AnimationTester::Update() {
    // This engine has no editor build to limit it to: the developers' scene that carries it is
    // the only place it runs. Letters arrive as typed text.
    const std::string& typed = Input::typedText();
    // Either case of the letter counts, and a frame in which it was typed twice still plays once.
    if (typed.find_first_of("Pp") == std::string::npos) return;
    if (_animation) TestAnimation("attackCharge");
    if (_animator) TestAnimator("impact");
}

void AnimationTester::TestAnimation(const std::string& clipName) {
    // Stopping first makes a clip that is already running begin again from its start.
    _animation->Stop(clipName);
    _animation->Play(clipName);
}

void AnimationTester::TestAnimator(const std::string& stateName) {
    // The state is addressed by the hash of its name, so the name must match the controller's
    // spelling exactly.
    _animator->Play(AnimatorId(Animator::StringToHash(stateName)));
}

void TestLineRenderer::Describe(Fields<TestLineRenderer>& fields) {
    fields.Base<Component>();
    fields.Add("curve", &TestLineRenderer::curve);
    fields.Add("lr", &TestLineRenderer::lr);
    fields.Add("resolution", &TestLineRenderer::resolution);
    fields.Add("distanceFactor", &TestLineRenderer::distanceFactor);
    fields.Add("heightFactor", &TestLineRenderer::heightFactor);
    fields.Operation("SetLineRendererPoints", &TestLineRenderer::SetLineRendererPoints);
}
GORATH_REGISTER(TestLineRenderer);

void TestLineRenderer::SetLineRendererPoints() {
    // Without this, lowering resolution between calls would leave old points at the end of the
    // line.
    lr->positions.clear();
    for (int i = 0; i < resolution; ++i) {
        // Samples end exactly at 1 but begin one step in: a resolution of 20 gives 0.05, 0.10 and
        // so on up to 1. A resolution of 0 skips the loop, so nothing is divided by it.
        const float t = static_cast<float>(i + 1) / static_cast<float>(resolution);
        // All points have x = 0, with the curve's value as height and t as distance. With the
        // default factors, a value of 0.5 at t = 1 lands at height 1 and distance 10.
        lr->SetPosition(i, {0, curve.Evaluate(t) * heightFactor, t * distanceFactor});
    }
}

void MeshAnimationTester::Describe(Fields<MeshAnimationTester>& fields) {
    fields.Base<Component>();
    fields.Add("uvAnimation", &MeshAnimationTester::uvAnimation);
}
GORATH_REGISTER(MeshAnimationTester);

void MeshAnimationTester::Start() {
    ri = GetComponent<RawImage>();
    // Counting from here makes the scroll begin at offset zero, however long the game has been
    // running.
    startTime = Time::time();
}

void MeshAnimationTester::LateUpdate() {
    if (!ri || !ri->material) return;
    const float t = Time::time() - startTime;
    // Dropping whole turns keeps the offset small over a long run: a speed of 0.3 after 5 seconds
    // gives 1.5, which becomes 0.5. A negative speed gives an offset between -1 and 0.
    ri->material->SetMainTextureOffset(
        {std::fmod(uvAnimation.x * t, 1.0f), std::fmod(uvAnimation.y * t, 1.0f)});
}

void MayaCamConverter::Describe(Fields<MayaCamConverter>& fields) {
    fields.Base<Component>();
    fields.Add("mayaFOV", &MayaCamConverter::mayaFOV);
    fields.Add("aspect", &MayaCamConverter::aspect);
    fields.Operation("ConvertCameraSettings", &MayaCamConverter::ConvertCameraSettings);
}
GORATH_REGISTER(MayaCamConverter);

// The angle goes through the tangent as it is given, with no change between degrees and radians.
void MayaCamConverter::ConvertCameraSettings() {
    // The sizes are converted before dividing, so that 1920 by 1080 gives about 1.78. Any aspect
    // set by content is overwritten by each call.
    aspect = static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
    if (const Ref<Camera> camera = GetComponent<Camera>())
        camera->fieldOfView = 2 * std::atan(std::tan(mayaFOV / 2) / aspect);
}

void AnimatorRenaming::Describe(Fields<AnimatorRenaming>& fields) {
    fields.Base<Component>();
    fields.Add("folderName", &AnimatorRenaming::folderName);
    fields.Add("path", &AnimatorRenaming::path);
    fields.Add("clips", &AnimatorRenaming::clips);
}
GORATH_REGISTER(AnimatorRenaming);

void AndroidDebugKeys::Describe(Fields<AndroidDebugKeys>& fields) {
    fields.Base<Component>();
}
GORATH_REGISTER(AndroidDebugKeys);

void AndroidDebugKeys::Update() {
    // The back key arrives as Escape, so the Escape key of a keyboard quits too.
    if (Input::GetKeyDown(Key::Escape)) World::current().RequestQuit();
}

void ResourcesTester::Describe(Fields<ResourcesTester>& fields) {
    fields.Base<Component>();
}
GORATH_REGISTER(ResourcesTester);

bool GenericGorathEditorFilter::IsDefined(int value) const {
    // An empty list defines no value, so the answer is then false for everything.
    return std::ranges::find(values, value) != values.end();
}

}  // namespace gorath
