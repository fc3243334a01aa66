#pragma once
// Heroes from their shipped templates on the empty invention scene, with the sound manager the game has.
#include "../invention/invention_fixture.h"
#include "engine/scene/scene_object.h"
#include "game/app/sound_manager.h"
#include "game/heroes/hero.h"

namespace game {

class HeroFixture : public InventionFixture {
protected:
    void SetUp() override {
        InventionFixture::SetUp();
        engine::SceneObject::Create("SoundManager").AddComponent<SoundManager>();
    }

    /// A hero from its template at a pose, as it is 0.1 s after it started: face made, part known.
    template <typename T>
    T& PlaceHero(std::string_view name, const engine::Vec3& at, bool flipped = false) {
        InventionPart& part = Place(name, at);
        if (flipped) part.SetFlip(-1);
        engine.RunSeconds(Hero::EYE_SETUP_DELAY + 0.05);
        return *part.GetComponent<T>();
    }

    static InventionPart& PartOf(const engine::Component& c) { return *c.object().GetComponent<InventionPart>(); }
    static bool Playing(const char* key) { return SoundManager::Instance()->IsPlayingThisSound(key); }
};

} // namespace game
