#include "devtools/battle/HUDFps.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "base/reflect/Fields.h"
#include "base/text/Format.h"
#include "battle/match/session/InGameEvents.h"
#include "engine/canvas/Text.h"
#include "engine/scene/EnsureComponent.h"
#include "engine/scene/Time.h"

namespace gorath {
namespace {

/// Leaves the scene's loading out of the figures.
constexpr float warmUpSeconds = 2;

}  // namespace

void HUDFps::Describe(Fields<HUDFps>& fields) {
    fields.Base<Component>();
    fields.Add("logFPSData", &HUDFps::logFPSData);
    fields.Add("updateInterval", &HUDFps::updateInterval);
    fields.Add("lbl", &HUDFps::lbl);
}
GORATH_REGISTER(HUDFps);

void HUDFps::Start() {
    if (!logFPSData) return SetEnabled(false);
    if (!lbl) lbl = EnsureComponent<Text>(*gameObject());
    timeleft = updateInterval;
    InGameEvents::OnGameOver().Connect(this, &HUDFps::OnGameOver);
    StartTask(WaitAndStartRecording(warmUpSeconds));
}

Task HUDFps::WaitAndStartRecording(float delay) {
    co_await Seconds(delay);
    StartRecording();
}

void HUDFps::Update() {
    const float seconds = Time::deltaTime();
    if (!recording) return;
    timeleft -= seconds;
    // A paused frame counts, with no rate: its frame time may be zero, and dividing by it would
    // spoil the whole interval's figure.
    if (seconds > 0) accum += Time::timeScale() / seconds;
    ++frames;
    if (timeleft > 0 || std::exchange(firstFrame, false)) return;

    Report(accum / float(frames));
    accum = 0;
    frames = 0;
    timeleft = updateInterval;
}

void HUDFps::Report(float rate) {
    minFPS = std::min(minFPS, rate);
    fpsList.push_back(rate);
    lbl->text = Format("{0:F2} FPS", rate);
}

void HUDFps::OnGameOver(const GameResults&) {
    InGameEvents::OnGameOver().DisconnectAll(this);
    // A match over within the warm-up would otherwise start counting afterwards and overwrite the
    // summary.
    StopAllTasks();
    recording = false;
    avg = std::accumulate(fpsList.begin(), fpsList.end(), 0.0f) / float(fpsList.size());
    lbl->text = Format("AVG: {0}\n MIN: {1}", avg, minFPS);
}

}  // namespace gorath
