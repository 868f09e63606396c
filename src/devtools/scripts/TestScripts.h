#pragma once

// Small components that developers and artists put in a scene to try something out. Nothing in the
// game refers to them; each acts only where a scene carries it.

#include <initializer_list>
#include <string>
#include <vector>

#include "backend/diagnostics/DataClass.h"
#include "base/math/Curve.h"
#include "base/math/Vector2.h"
#include "engine/scene/Component.h"

namespace gorath {

class Animator;
class Camera;
class ClipPlayer;
class LineRenderer;
class RawImage;

struct MasterClass {
    static void Describe(Fields<MasterClass>& fields);
    bool operator==(const MasterClass&) const = default;

    std::string name = "String On Master Class";
    std::vector<DataClass> dataClasses;
    std::vector<DataClass> otherDataClasses;
};

/// Writes a `MasterClass` as JSON to "dummydata.txt" in the data folder, and reads it back.
class TestSerializer : public Component {
public:
    static void Describe(Fields<TestSerializer>& fields);
    /// The file it writes.
    static std::string FilePath();

    MasterClass loadedMaster;

private:
    void Start() override;
};

/// Plays a clip or a state on its object, for trying animations by hand. The key P plays the
/// charge clip and the impact state; the developer scene that carries it stands for an editor.
class AnimationTester : public Component {
public:
    static void Describe(Fields<AnimationTester>& fields);

    void TestAnimation(const std::string& clipName);
    void TestAnimator(const std::string& stateName);

private:
    void Update() override;

    Ref<ClipPlayer> _animation;
    Ref<Animator> _animator;
    Ref<GameObject> target;
};

/// Lays a line along a curve.
class TestLineRenderer : public Component {
public:
    static void Describe(Fields<TestLineRenderer>& fields);

    void SetLineRendererPoints();

    Curve curve;
    Ref<LineRenderer> lr;
    int resolution = 20;
    float distanceFactor = 10;
    float heightFactor = 2;
};

/// Scrolls the texture of an image's material at a steady speed.
class MeshAnimationTester : public Component {
public:
    static void Describe(Fields<MeshAnimationTester>& fields);

    Vector2 uvAnimation;

private:
    void Start() override;
    void LateUpdate() override;

    Ref<RawImage> ri;
    float startTime = 0;
};

/// Turns a field of view given for the width into one for the height of this screen.
class MayaCamConverter : public Component {
public:
    static void Describe(Fields<MayaCamConverter>& fields);

    void ConvertCameraSettings();

    float mayaFOV = 0;
    float aspect = 1;
};

/// Kept for the content that names it: it renames nothing.
class AnimatorRenaming : public Component {
public:
    static void Describe(Fields<AnimatorRenaming>& fields);

    void Rename() {}

    std::string folderName;
    std::string path = "Assets/Graphics/Units/Animations/";
    std::vector<std::string> clips;
};

/// The back key quits.
class AndroidDebugKeys : public Component {
public:
    static void Describe(Fields<AndroidDebugKeys>& fields);

private:
    void Update() override;
};

/// Has no behaviour: a place to hang resources in a scene.
class ResourcesTester : public Component {
public:
    static void Describe(Fields<ResourcesTester>& fields);
};

/// A marker that carries a list of values, for editors to filter by.
struct GenericGorathEditorFilter {
    GenericGorathEditorFilter(std::initializer_list<int> list) : values(list) {}
    bool IsDefined(int value) const;

    std::vector<int> values;
};

}  // namespace gorath
