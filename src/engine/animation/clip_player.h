#pragma once
/// Plays clips on its object's tree: a default clip, or any of a list by name.
///
///     - ClipPlayer: {clip: Animation/Gift/Wobble.clip, clips: [Animation/Gift/Open.clip], playAutomatically: false}
///
/// With `playAutomatically` the default clip starts each time the player is enabled. A clip that does
/// not loop stops at its end and leaves its last frame showing. While the object is inactive nothing
/// plays; a clip that was playing goes on from where it was when the object comes back.

#include "engine/animation/animated_component.h"
#include "engine/animation/animation_clip.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class ClipBinding;

class ClipPlayer : public AnimatedComponent {
public:
    ClipPlayer();
    ~ClipPlayer() override;

    void Describe(Fields& fields) override;

    /// Plays the default clip from its start.
    void Play();
    /// Plays the clip with that name (its own name, "Open", or its asset name) from its start; false,
    /// with a warning, when the player has no such clip.
    bool Play(std::string_view name);
    /// Stops playing; the object keeps the pose it has.
    void Stop();
    /// Back to the start of the current clip, showing its first frame, whether playing or not.
    void Rewind();

    bool IsPlaying() const { return _playing; }
    bool IsPlaying(std::string_view name) const;
    /// The clip being played, or last played; the default clip before any.
    const AnimationClip* Current() const { return _current.get(); }
    /// Seconds into the current clip, counted without wrapping.
    double Time() const { return AnimationClip::RoundTime(_time); }

    /// The default clip, which `Play()` plays.
    ClipAsset clip;
    /// Further clips that can be played by name.
    std::vector<ClipAsset> clips;
    bool playAutomatically = true;

    void Animate(double delta) override;

protected:
    void OnEnable() override;

private:
    ClipBinding& BindingFor(const ClipAsset& asset);
    void Begin(const ClipAsset& asset);

    ClipAsset _current;
    std::vector<std::unique_ptr<ClipBinding>> _bindings;
    double _time = 0;
    bool _playing = false;
    bool _fresh = false;  // the clip has just (re)started: events at its start are still due
    uint64_t _starts = 0; // counts plays, so that events can tell that one of them started another
};

} // namespace engine
