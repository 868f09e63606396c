#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace gorath {

struct GameResults;
class Text;

/// Shows the frame rate of every half second of a match, and at its end the average and the lowest.
class HUDFps : public Component {
public:
    static void Describe(Fields<HUDFps>& fields);

    void StartRecording() { recording = true; }

    /// Without it the counter switches itself off when the scene starts.
    bool logFPSData = false;

private:
    void Start() override;
    void Update() override;

    Task WaitAndStartRecording(float delay);
    void Report(float rate);
    void OnGameOver(const GameResults&);

    float updateInterval = 0.5f;
    Ref<Text> lbl;

    float accum = 0;
    int frames = 0;
    float timeleft = 0;
    std::vector<float> fpsList;
    /// The match average, from game over on.
    float avg = 0;
    float minFPS = 80;
    bool recording = false;
    bool firstFrame = true;
};

}  // namespace gorath
