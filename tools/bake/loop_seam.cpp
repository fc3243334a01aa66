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
    // Quieter than this the seam cannot be heard, however it compares (about -80 dBFS).
    constexpr double INAUDIBLE_STEP = 1e-4;

    auto channels = static_cast<size_t>(clip.channels);
    size_t frames = clip.Frames();
    if (frames < 2) return 0;

    std::vector<float> steps;
    steps.reserve((frames - 1) * channels);
    double seam = 0;
    for (size_t channel = 0; channel < channels; ++channel) {
        for (size_t frame = 1; frame < frames; ++frame)
            steps.push_back(
                std::abs(clip.samples[frame * channels + channel] - clip.samples[(frame - 1) * channels + channel]));
        seam =
            std::max<double>(seam, std::abs(clip.samples[channel] - clip.samples[(frames - 1) * channels + channel]));
    }
    auto rank = steps.begin() + static_cast<std::ptrdiff_t>(static_cast<double>(steps.size() - 1) * 0.999);
    std::nth_element(steps.begin(), rank, steps.end());
    return seam / std::max<double>(*rank, INAUDIBLE_STEP);
}

} // namespace bake
