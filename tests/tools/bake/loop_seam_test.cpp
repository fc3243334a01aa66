#include "loop_seam.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace bake {
namespace {

TEST(LoopSeam, FoldsTheTailOntoTheStartAsOftenAsItWraps) {
    AudioClip clip;
    clip.channels = 2;
    // Frames 0..6 in a loop of 3: frames 3..5 land on 0..2 and frame 6 wraps twice onto 0.
    for (int frame = 0; frame < 7; ++frame) clip.samples.insert(clip.samples.end(), {1.0f * frame, -1.0f});
    FoldIntoLoop(clip, 3);
    EXPECT_EQ(clip.samples, (std::vector<float>{0 + 3 + 6, -3, 1 + 4, -2, 2 + 5, -2}));

    AudioClip shortClip{{0.5f}, 1, 44100};
    FoldIntoLoop(shortClip, 4);
    EXPECT_EQ(shortClip.samples, (std::vector<float>{0.5f, 0, 0, 0}));
}

TEST(LoopSeam, TellsASeamlessLoopFromAClick) {
    // Half a second of a 441 Hz tone: exactly 220.5 periods would not wrap, 220 periods do.
    auto tone = [](size_t frames) {
        AudioClip clip{{}, 1, 44100};
        for (size_t i = 0; i < frames; ++i)
            clip.samples.push_back(static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * 441.0 * i / 44100.0)));
        return clip;
    };
    EXPECT_LT(SeamJumpRatio(tone(22000)), 2.0);
    EXPECT_GT(SeamJumpRatio(tone(22050)), MAX_SEAM_JUMP_RATIO);

    // A quiet tone cut where it stands far from zero still clicks.
    AudioClip cut = tone(22000);
    cut.samples.resize(22000 - 25);
    EXPECT_GT(SeamJumpRatio(cut), MAX_SEAM_JUMP_RATIO);
}

} // namespace
} // namespace bake
