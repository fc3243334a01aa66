/*
 * Plays one clip at a time on its object's tree. Begin and Stop set the shared playing state, and
 * Animate advances it by the time passed, shows the clip and fires its events. `_starts` goes up
 * with each begin and stop, which lets Animate notice that an event changed the playback under it.
 */
#include "engine/animation/clip_player.h"

#include "engine/animation/clip_binding.h"
#include "engine/core/log.h"

namespace engine {

REGISTER_COMPONENT(ClipPlayer);

ClipPlayer::ClipPlayer() = default;
ClipPlayer::~ClipPlayer() = default;

void ClipPlayer::Describe(Fields& fields) {
    fields("clip", clip)("clips", clips)("playAutomatically", playAutomatically);
}

void ClipPlayer::OnEnable() {
    AnimatedComponent::OnEnable();
    // A clip still marked as playing when the component comes back on continues from its time
    // instead of starting over.
    if (playAutomatically && clip && !_playing) Play();
}

// Bindings are made on first use and kept. Being held by pointer, each stays in place when the
// vector grows, which Animate's reference relies on while events run.
ClipBinding& ClipPlayer::BindingFor(const ClipAsset& asset) {
    for (const auto& binding : _bindings)
        if (&binding->Clip() == asset.get()) return *binding;
    _bindings.push_back(std::make_unique<ClipBinding>(asset, object()));
    return *_bindings.back();
}

void ClipPlayer::Begin(const ClipAsset& asset) {
    _current = asset;
    _time = 0;
    _playing = true;
    _fresh = true;
    ++_starts;
}

void ClipPlayer::Play() {
    if (!clip) {
        Log::WarnOnce(fmt::format("ClipPlayer on '{}' has no default clip to play", object().Name()));
        return;
    }
    Begin(clip);
}

bool ClipPlayer::Play(std::string_view name) {
    const auto matches = [name](const ClipAsset& c) { return c && (c->Name() == name || c->AssetName() == name); };
    if (matches(clip)) {
        Begin(clip);
        return true;
    }
    for (const ClipAsset& c : clips)
        if (matches(c)) {
            Begin(c);
            return true;
        }
    Log::WarnOnce(fmt::format("ClipPlayer on '{}' has no clip named '{}'", object().Name(), name));
    return false;
}

// Samples nothing, so the tree keeps the pose last shown.
void ClipPlayer::Stop() {
    _playing = false;
    _time = 0;
    ++_starts;
}

void ClipPlayer::Rewind() {
    _time = 0;
    _fresh = true;
    if (const ClipAsset shown = _current ? _current : clip) BindingFor(shown).Sample(0);
}

bool ClipPlayer::IsPlaying(std::string_view name) const {
    return _playing && _current && (_current->Name() == name || _current->AssetName() == name);
}

void ClipPlayer::Animate(double delta) {
    if (!_playing || !_current) return;
    const ClipAsset playing = _current; // kept alive even if an event starts another clip
    ClipBinding& binding = BindingFor(playing);
    // Time runs on unrounded and is read rounded, so that rounding never adds up over frames.
    const double from = AnimationClip::RoundTime(_time);
    // Cleared before the events run, so that a Begin inside one can set it again.
    const bool fresh = std::exchange(_fresh, false);
    _time += delta;
    const double to = AnimationClip::RoundTime(_time);
    binding.Sample(to);
    // An event that stops, restarts or switches off this player ends this frame's events.
    const Handle self = GetHandle();
    const uint64_t starts = _starts;
    // Returning here protects a new start: if an event at the end of a 1 s clip calls Play,
    // `_starts` goes from 4 to 5, say, and `_playing` must not be cleared below.
    if (!binding.FireEvents(from, to, fresh, [&] { return StillRunning(self) && _starts == starts; })) return;
    if (!playing->Loops() && to >= playing->Length()) _playing = false;
}

} // namespace engine
