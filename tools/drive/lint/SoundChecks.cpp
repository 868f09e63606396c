// The content check of what is heard: nothing is missing, silent or clipped, and no loop has a
// seam.

#include <algorithm>
#include <cstdlib>
#include <set>

#include "base/Log.h"
#include "base/reflect/Fields.h"
#include "base/text/Format.h"
#include "drive/lint/Lint.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Resources.h"
#include "foundation/sound/GorathAudioLibrary.h"
#include "foundation/sound/GorathAudioManager.h"
#include "gamedata/StaticDataManager.h"
#include "gamedata/StaticGameData.h"

namespace gorath::drive {
namespace {

constexpr int quietestPeak = 1500;  // About -27 dB.
// Samples are 16-bit with a full scale of 32768, so this lies about half a decibel below it.
constexpr int loudestPeak = 31000;
/// The most that the first and last samples of a sound may stray from silence without a click.
constexpr int quietEdge = 1200;
/// How many frames to either side of a loop's joint show what an ordinary step is.
constexpr std::size_t jointSurroundings = 200;

/// Whether the step from the last frame to the first stands out from the steps around it.
bool HasSeam(const AudioClip& clip) {
    const std::size_t size = clip.samples().size();
    // Samples of the channels are interleaved, so going back by `channels` reaches the same
    // channel in the frame before. The modulo wraps the index round the loop.
    const auto stepInto = [&](std::size_t index) {
        return std::abs(clip.samples()[index % size] -
                        clip.samples()[(index - clip.channels) % size]);
    };
    int joint = 0, ordinary = 0;
    // Counted in samples. Half the clip at most on either side keeps the window within one lap, so
    // a short clip does not meet its joint twice.
    const std::size_t reach = std::min(jointSurroundings, clip.frameCount() / 2) * clip.channels;
    // Centred on the start of a third lap, not on 0, since the index is unsigned and stepping back
    // from 0 would wrap. For 1000 stereo frames `size` is 2000 and `reach` 400: the window runs
    // from 3600 to 4399, and samples 4000 and 4001 form the joint.
    for (std::size_t i = 2 * size - reach; i < 2 * size + reach; ++i) {
        int& greatest = i / clip.channels == 2 * clip.frameCount() ? joint : ordinary;
        greatest = std::max(greatest, stepInto(i));
    }
    return joint > ordinary;
}

// Gives the first fault found, or null. The order matters: an empty clip has a peak of 0 and
// leaves as nearly silent, before `HasSeam` would divide by its size or `front` would read a
// sample that is not there.
const char* FaultOf(const AudioClip& clip, bool looping) {
    int peak = 0;
    for (const std::int16_t sample : clip.samples()) peak = std::max(peak, std::abs(sample));
    if (peak < quietestPeak) return "is nearly silent";
    if (peak > loudestPeak) return "clips";
    // A loop is judged by its joint alone; it may start and end away from silence as long as the
    // two ends meet.
    if (looping) return HasSeam(clip) ? "has a seam" : nullptr;
    const int edge = std::max(std::abs(clip.samples().front()), std::abs(clip.samples().back()));
    return edge > quietEdge ? "begins or ends with a click" : nullptr;
}

class SoundCheck {
public:
    // The sets must be checked before the design data is compared, because `CheckOwned` fills
    // `owners` and `RequireSet` reads it. Sets of the menu, the battle and the heroes must be
    // full, while those of units and spells may leave sounds out.
    void Run() {
        ReadContext strict;
        strict.typeNames = strict.isStrict = true;
        const auto sounds = FromJson<StaticGameAudioData>(
            ContentFiles::ReadJson(GorathAudioManager::gorathAudioTextResourcePath).value(),
            strict);

        CheckSet(*sounds.mainMenu.at(0), "the menu set", true);
        CheckSet(*sounds.coreGame.at(0), "the battle set", true);
        for (const auto& set : sounds.goraths) CheckOwned(*set, "hero", set->gorath.gorathID, true);
        for (const auto& set : sounds.units) CheckOwned(*set, "unit", set->unit.orbID, false);
        for (const auto& set : sounds.spells) CheckOwned(*set, "spell", set->spell.orbID, false);

        const auto design = StaticDataManager::ReadBuiltIn();
        for (const auto& hero : design->goraths) RequireSet("hero", hero->ID);
        for (const auto& unit : design->units) RequireSet("unit", unit->ID);
        for (const auto& spell : design->spells) RequireSet("spell", spell->ID);
    }

private:
    template <class Set>
    void CheckOwned(Set& set, const char* kind, int id, bool mustBeFull) {
        const std::string owner = Format("{0} {1}", kind, id);
        // A second set for the same owner is reported, yet its sounds are still checked.
        if (!owners.insert(owner).second) Complain(owner, "has two sound sets");
        CheckSet(set, owner, mustBeFull);
    }

    void RequireSet(const char* kind, int id) const {
        const std::string owner = Format("{0} {1}", kind, id);
        if (!owners.contains(owner)) Complain(owner, "has no sound set");
    }

    template <class Set>
    void CheckSet(Set& set, const std::string& owner, bool mustBeFull) {
        // Goes through the reflected fields, so a new field of either type below is covered
        // without a change here; fields of other types are passed over.
        for (const FieldInfo& info : TypeOf<Set>().fields) {
            const BoundField field{&info, info.In(&set)};
            const std::string place = Format("{0}: {1}", owner, info.name);
            if (const auto* definition = field.As<AudioClipData>()) {
                // Only a single sound can be missing. An empty list draws no complaint, even in a
                // set that must be full.
                if (mustBeFull && !*definition) Complain(place, "is missing");
                CheckDefinition(*definition, place);
            } else if (const auto* list = field.As<std::vector<AudioClipData>>()) {
                for (const AudioClipData& entry : *list) CheckDefinition(entry, place);
            }
        }
    }

    void CheckDefinition(const AudioClipData& definition, const std::string& place) {
        for (const AudioClipReference& reference : definition.clips) {
            const auto clip = library->GetClip(reference.libraryIndex);
            if (!clip) {
                // Many definitions can share a clip, so each is measured and reported once.
                Complain(place, "has no clip");
            } else if (measured.insert(clip.get()).second) {
                if (const char* fault = FaultOf(*clip, definition.looping))
                    Complain(clip->path, fault);
            }
        }
    }

    static void Complain(const std::string& subject, const char* fault) {
        Log::Error(Format("audio/gorath_audio.yaml: {0} {1}", subject, fault));
    }

    TemplatePin<GorathAudioLibrary> library =
        Resources::Load<GorathAudioLibrary>("audio/gorath_audio_library");
    std::set<std::string> owners;
    std::set<const AudioClip*> measured;
};

// A fresh object for each run starts with no owners and nothing measured.
const bool isRegistered = Register({.checkOthers = [] { SoundCheck().Run(); }});

}  // namespace
}  // namespace gorath::drive
