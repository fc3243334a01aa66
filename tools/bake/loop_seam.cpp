#include "loop_seam.h"

#include <algorithm>
#include <cmath>

namespace bake {

void FoldIntoLoop(AudioClip& clip, size_t loopFrames) {
    auto channels = static_cast<size_t>(clip.channels);
    std::vector<float> loop(loopFrames * channels, 0.0f);
    if (loopFrames == 0) {
        clip.samples = std::move(loop);
        return;
    }
    for (size_t frame = 0; frame < clip.Frames(); ++frame)
        for (size_t channel = 0; channel < channels; ++channel)
            loop[(frame % loopFrames) * channels + channel] += clip.samples[frame * channels + channel];
    clip.samples = std::move(loop);
}

double SeamJumpRatio(const AudioClip& clip) {
    // Steps smaller than this cannot be heard, however they compare (about -80 dBFS).
    constexpr double INAUDIBLE_STEP = 1e-4;
    // How far either side of the seam the waveform is taken as the measure of smoothness.
    constexpr double NEIGHBOURHOOD_SECONDS = 0.02;

    auto channels = static_cast<size_t>(clip.channels);
    auto frames = static_cast<ptrdiff_t>(clip.Frames());
    auto reach = static_cast<ptrdiff_t>(NEIGHBOURHOOD_SECONDS * clip.sampleRate);
    if (frames < 4 * reach || reach < 2) return 0;

    // The loop played twice in a row, around the seam: frame 0 of the window is `reach`
    // frames before the end, frame `reach` is the first frame again.
    auto sample = [&](ptrdiff_t at, size_t channel) {
        ptrdiff_t frame = (frames - reach + at) % frames;
        return static_cast<double>(clip.samples[static_cast<size_t>(frame) * channels + channel]);
    };
    // The bend of the waveform at a frame: how far it leaves the line through its neighbours.
    // Smooth sound bends little from one sample to the next; a click is a sharp bend.
    auto bend = [&](ptrdiff_t at, size_t channel) {
        return std::abs(sample(at - 1, channel) - 2 * sample(at, channel) + sample(at + 1, channel));
    };

    double seam = 0;
    std::vector<double> around;
    for (size_t channel = 0; channel < channels; ++channel) {
        for (ptrdiff_t at = 1; at < 2 * reach - 1; ++at) {
            if (at == reach - 1 || at == reach) {
                seam = std::max(seam, bend(at, channel));
            } else {
                around.push_back(bend(at, channel));
            }
        }
    }
    auto rank = around.begin() + static_cast<ptrdiff_t>(around.size() / 2);
    std::nth_element(around.begin(), rank, around.end());
    return seam / std::max(*rank, INAUDIBLE_STEP);
}

} // namespace bake
