// gorath-drive gallery: contact sheets of the models, the effects and the interface.

#include <filesystem>
#include <map>

#include <optional>
#include "base/Log.h"
#include "base/reflect/Fields.h"
#include "drive/Command.h"
#include "drive/Options.h"
#include "drive/gallery/ContactSheet.h"

#include "drive/gallery/Exhibit.h"
#include "drive/shot/Studio.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/canvas/Text.h"
#include "engine/host/SteppedHost.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"
#include "engine/widgets/WidgetRect.h"

namespace gorath::drive {
namespace {

constexpr int framesInStrip = 6;
// Seconds since the effect was shown. They must rise, because PlayEffect steps by the differences:
// 0.05, 0.1, 0.15, 0.2, 0.4 and 0.6.
constexpr float effectMoments[framesInStrip] = {0.05f, 0.15f, 0.3f, 0.5f, 0.9f, 1.5f};

struct CellFormat {
    const char* suffix;
    int width, height, columns;
};

constexpr CellFormat overviewFormat{"models", 256, 288, 7};
// Twelve columns hold two strips of six, so each row shows two clips.
constexpr CellFormat clipsFormat{"clips", 160, 160, 2 * framesInStrip};
constexpr CellFormat effectsFormat{"effects", 288, 192, framesInStrip};
constexpr CellFormat interfaceFormat{"interface", 640, 360, 3};

std::string FolderOf(const std::string& path) {
    return std::filesystem::path(path).parent_path().string();
}

std::string NameOf(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

// An interface with its own camera needs no stand, and the empty path makes Exhibit put it
// straight under its root. Widgets are looked for before falling back on the canvas stand.
std::string StandFor(const GameObject& interface) {
    if (interface.GetComponentInChildren<Camera>(true)) return "";
    return interface.GetComponentInChildren<WidgetRect>(true) ? "preview/widget_stand"
                                                              : "preview/canvas_stand";
}

/// Photographs templates one after the other, onto the sheets of their folders.
class Gallery {
public:
    /// An interface is laid out for the first camera that sees it, which must not be the studio's.
    Gallery() { Camera::main()->cullingMask = LayerMask::Only(0); }

    void Add(const std::string& path) {
        switch (KindOfExhibit(path)) {
            case ExhibitKind::Model: return AddModel(path);
            case ExhibitKind::Effect: return AddEffect(path);
            case ExhibitKind::Interface: return AddInterface(path);
            case ExhibitKind::None: return;
        }
    }

    std::map<std::string, ContactSheet> sheets;  ///< By file name.
    // Raised as the last act of each Add method, so a template that throws halfway is not counted,
    // though the pictures it already gave stay on their sheets.
    int exhibits = 0;

private:
    void AddModel(const std::string& path) {
        Exhibit exhibit(path, "");
        Ref<ClipPlayer> player;
        if (path.starts_with("models/")) {
            // Whatever drives it in the game, here a player of our own is put at each moment.
            for (const auto& own : exhibit.subject->GetComponents<AnimationPlayer>())
                DestroyImmediate(own);
            player = exhibit.subject->AddComponent<ClipPlayer>();
            // Set before Show activates the subject, so that no clip starts by itself.
            player->playAutomatically = false;
            for (const std::string& clip : ContentFiles::List(path, ".json")) {
                if (!Resources::IsTemplate(clip)) player->AddClip(Asset::Load<AnimationClip>(clip));
            }
        } else {
            player = exhibit.subject->GetComponent<ClipPlayer>();
        }
        exhibit.Show();

        // The bounds are those of the rest pose, which a stance and even more a clip reach beyond.
        Bounds box = Studio::Measure(*exhibit.subject);
        // Outside models/ KindOfExhibit answers Model only for a template whose own ClipPlayer has
        // states, so the player is there and has a clip to measure.
        if (!path.starts_with("models/")) box = MeasureWaiting(*exhibit.subject, *player);
        box.extents *= 1.12f;
        Aim(overviewFormat, box, 150, 18);
        Shoot(overviewFormat, FolderOf(path), NameOf(path));

        // Comes on top of the first margin: the clips are framed at 1.12 * 1.15 = 1.288 times the
        // measured extents.
        box.extents *= 1.15f;
        Aim(clipsFormat, box, 125, 20);
        for (ClipState& state : player->states()) {
            player->Play(state.name);
            for (int frame = 0; frame < framesInStrip; ++frame) {
                // The six frames stand at 0, 0.2, 0.4, 0.6, 0.8 and 1. At 1 a looping clip would
                // be back at its start, so it is clamped to show its last pose.
                state.wrapMode = WrapMode::ClampForever;
                state.SetNormalizedTime(static_cast<float>(frame) / (framesInStrip - 1));
                player->Sample();
                Shoot(clipsFormat, path, frame == 0 ? state.name : "");
            }
        }
        ++exhibits;
    }

    /// For a template whose rest pose is hidden until a clip shows it: it is measured waiting,
    /// and left so for the overview.
    static Bounds MeasureWaiting(const GameObject& subject, ClipPlayer& player) {
        ClipState* rest = player.FindState("idle");
        // Without an "idle" clip the first one serves; the list must not be empty.
        if (!rest) rest = &player.states().front();
        player.Play(rest->name);
        rest->SetNormalizedTime(0.5f);
        player.Sample();
        Bounds box = Studio::Measure(subject);
        box.extents *= 1.5f;
        return box;
    }

    // Plays the effect twice, each time on a fresh copy. The camera stays put for the whole strip,
    // so the box has to cover all six moments before the first picture is taken.
    void AddEffect(const std::string& path) {
        // A rehearsal first, to see how much room it takes.
        Bounds box{Vector3::up, Vector3::one};
        PlayEffect(
            path, [&](const GameObject& effect, int) { box.Encapsulate(Studio::Measure(effect)); });
        Aim(effectsFormat, box, 0, 30);
        PlayEffect(path, [&](const GameObject&, int frame) {
            Shoot(effectsFormat, FolderOf(path), frame == 0 ? NameOf(path) : "");
        });
        ++exhibits;
    }

    // Hands the subject and the frame's index to the callback at each moment. The copy dies on
    // return, so the next run starts from the beginning.
    void PlayEffect(const std::string& path, const auto& atEachMoment) {
        Exhibit exhibit(path, "");
        exhibit.Show();
        for (int frame = 0; frame < framesInStrip; ++frame) {
            host.StepSeconds(effectMoments[frame] - (frame > 0 ? effectMoments[frame - 1] : 0));
            atEachMoment(*exhibit.subject, frame);
        }
    }

    void AddInterface(const std::string& path) {
        const auto original = Resources::LoadTemplate(path);
        // Sets the screen to 640 by 360 before the copy exists, so the interface is laid out at
        // that size from the start. The studio meanwhile looks at a spot ten units below the
        // origin.
        Aim(interfaceFormat, {Vector3::down * 10, Vector3::one}, 0, 0);
        Exhibit exhibit(path, StandFor(*original));
        exhibit.Show();
        host.StepSeconds(1);
        Shoot(interfaceFormat, FolderOf(path), NameOf(path));
        ++exhibits;
    }

    // Goes before the Shoot calls of the same format: ContactSheet takes the size of its first
    // picture for all, so the screen must have the format's size whenever a picture is added.
    void Aim(const CellFormat& format, Bounds box, float yaw, float pitch) {
        Screen::SetSize(format.width, format.height);
        studio.Frame(box, yaw, pitch);
        host.Step();
    }

    void Shoot(const CellFormat& format, const std::string& sheetName, const std::string& words) {
        constexpr float captionPixels = 17, canvasHeight = 640;
        caption->text = words;
        // The caption's canvas is 640 units high whatever the picture's height. For a clip cell
        // 160 pixels high, 17 * 640 / 160 = 68 units come out as 17 pixels.
        caption->fontSize = captionPixels * canvasHeight / static_cast<float>(format.height);
        const std::string file = sheetName + '.' + format.suffix + ".png";
        // Makes the sheet on the first picture with that file name and finds it again for later
        // ones, which leaves its columns as they were.
        sheets.try_emplace(file, format.columns).first->second.Add(host.Screenshot());
    }

    // The order of these members matters: the host is built on the world, and the studio and the
    // caption come after both. All are ready when the constructor's body asks for the main camera.
    World world;
    SteppedHost host{world};
    Studio studio;
    Ref<Text> caption =
        Instantiate(Resources::LoadTemplate("preview/caption"))->GetComponentInChildren<Text>();
};

void DrawGallery(const Arguments& arguments, Json& report) {
    const std::filesystem::path folder = std::filesystem::absolute(arguments.Text("OUT_DIR"));

    Gallery gallery;
    for (const std::string& path : ContentFiles::List("", ".json")) {
        try {
            // An empty option is a prefix of every path and so lets all templates through. A
            // template that throws is logged, and the loop goes on with the next.
            if (path.starts_with(arguments.Text("--only"))) gallery.Add(path);
        } catch (const std::exception& error) {
            Log::Error(path + ": " + error.what());
        }
    }
    if (gallery.exhibits == 0)
        Log::Error("--only: nothing to show in \"" + arguments.Text("--only") + '"');
    // Sheets are written only after all templates are done. A failed write is not caught here and
    // ends the command before the report is filled.
    for (const auto& [file, sheet] : gallery.sheets) sheet.Save(folder / file);
    report["exhibits"] = gallery.exhibits;
    report["sheets"] = static_cast<int>(gallery.sheets.size());
}

const bool isRegistered = Register(Command{
    "gallery",
    "Draw contact sheets of every model with its clips, every effect and every interface template",
    {
        {"OUT_DIR", "Where the sheets go, in folders like the content's", "",
         Values::FolderToWriteIn()},
        {"--only", "Only the templates whose path starts with this", "", Values::AnyText()},
    },
    DrawGallery,
});

}  // namespace
}  // namespace gorath::drive
