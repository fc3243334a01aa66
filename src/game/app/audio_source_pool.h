#pragma once
/// A fixed set of audio sources that effects borrow: made once, lent first idle first, never more.

#include "engine/scene/component.h"

#include <vector>

namespace engine {
class AudioSource;
class SceneObject;
} // namespace engine

namespace game {

class AudioSourcePool : public engine::Component {
public:
    /// Makes the sources on a child "_audioSourcePool" of `parent`; once.
    void Init(engine::Transform& parent);
    /// The first source, in the order they were made, that plays nothing; null when all are busy.
    engine::AudioSource* GetPooledAudioSource() const;
    void StopAllSounds();
    /// Stops the source if it plays.
    void ReturnToPool(engine::AudioSource& source);

    int PoolSize() const { return _poolSize; }

private:
    int _poolSize = 10;
    engine::Ref<engine::SceneObject> _audioSourcePool;
    std::vector<engine::Ref<engine::AudioSource>> _audioSources;
    bool _initalized = false;
};

} // namespace game
