/*
 * Gives the game's sound effects compile-time names, so a misspelt key fails to build instead of
 * playing nothing. A caller passes a constant's value to the sound manager, which hands it to
 * `Load` for the clip and later finds the playing effect again by that same text. Names put
 * together at run time cannot use the constants; they go through `Resolve`, which works from the
 * listed pairs and turns a key into its value. Key and value are therefore two different things:
 * the key is what the game asks for, the value is what gets loaded, compared and reported.
 */
#pragma once
/// The sound effects, by key. Each key's value names a sound under `PATH`; most name their own sound, a
/// few share one. A key whose sound does not exist plays nothing.
///
///     SoundManager::Instance()->PlaySound(SFX::button_click);

#include <memory>
#include <string_view>
#include <utility>

namespace engine {
// Declared only by name, so that including this header does not pull in the audio engine. That is
// enough for the shared pointer `Load` returns; code that reads the clip, such as its length, must
// include the clip's own header.
class AudioClip;
}

namespace game {

// Used without an instance. The constants are `static constexpr` members and so implicitly inline,
// which lets many source files include them without a separate definition. They are plain
// character pointers: compare two of them as `std::string_view`, because `==` on the pointers
// compares addresses, and two keys with the same text need not share one.
class SFX {
public:
    // Ends in a slash, so a value can be appended as it stands: `ball_collision` becomes
    // `Sound/SFX/ball_collision`. The values themselves carry no folder.
    static constexpr std::string_view PATH = "Sound/SFX/";
    /// The sound of what makes none (the wind hero's voice, a turning belt wheel): it is silence by
    /// design, so it names no file and is not looked for.
    static constexpr std::string_view SILENT = "silent_dummy";

    // The placeholder that `SoundCollective` plays for things without a sound of their own. It is
    // an ordinary key and differs from `SILENT`: it names a sound to be looked up, while `SILENT`
    // asks for none.
    static constexpr const char* Dummy = "Dummy";
    static constexpr const char* balloon_collision = "balloon_collision";
    static constexpr const char* dynamiteTimer_collision = "dynamiteTimer_collision";
    static constexpr const char* rubber_light = "rubber_light";
    static constexpr const char* rubber_solid = "rubber_solid";
    static constexpr const char* metal_light = "metal_light";
    static constexpr const char* wood_light = "wood_light";
    static constexpr const char* wood_solid = "wood_solid";
    static constexpr const char* cloth_soft = "cloth_soft";
    static constexpr const char* stone_light = "stone_light";
    static constexpr const char* stone_solid = "stone_solid";
    static constexpr const char* grass = "grass";
    static constexpr const char* tree_foilage = "tree_foilage";
    static constexpr const char* pear_collision = "pear_collision";
    static constexpr const char* apple_collision = "apple_collision";
    static constexpr const char* sausage_collision = "sausage_collision";
    static constexpr const char* dominoBrick_collision = "dominoBrick_collision";
    static constexpr const char* metalBox_collision = "metalBox_collision";
    static constexpr const char* trashCanLid_collision = "trashCanLid_collision";
    static constexpr const char* shoppingTrolley_collision = "shoppingTrolley_collision";
    static constexpr const char* stool_collision = "stool_collision";
    static constexpr const char* glass_collision = "glass_collision";
    // Character sounds share a pattern, a prefix followed by an ending such as `_happy`, `_hit` or
    // `_idle`, because some keys are joined from these pieces at run time: "thief" and "_hit" give
    // "thief_hit". The compiler cannot check a key built that way, so renaming a constant here
    // does not flag the places that build its old name. A character may lack an ending:
    // "readingLady_hit" has no constant, so `Resolve` falls back to a sound of exactly that name,
    // or to `SILENT`.
    static constexpr const char* thief_happy = "thief_happy";
    static constexpr const char* thief_hit = "thief_hit";
    static constexpr const char* oldMan_happy = "oldMan_happy";
    static constexpr const char* oldMan_hit = "oldMan_hit";
    static constexpr const char* fineDinerMan_happy = "fineDinerMan_happy";
    static constexpr const char* fineDinerMan_hit = "fineDinerMan_hit";
    static constexpr const char* readingLady_happy = "readingLady_happy";
    static constexpr const char* partyHorse_happy = "partyHorse_happy";
    static constexpr const char* partyHorse_hit = "partyHorse_hit";
    static constexpr const char* monster_happy = "monster_happy";
    static constexpr const char* monster_hit = "monster_hit";
    static constexpr const char* pirate_happy = "pirate_happy";
    static constexpr const char* pirate_hit = "pirate_hit";
    static constexpr const char* rocket_start = "rocket_start";
    static constexpr const char* rocket_happy = "rocket_happy";
    static constexpr const char* rocket_happy2 = "rocket_happy2";
    static constexpr const char* baby_happy = "baby_happy";
    static constexpr const char* baby_hit = "baby_hit";
    static constexpr const char* crocodile_happy = "crocodile_happy";
    static constexpr const char* crocodileBaby_happy = "crocodileBaby_happy";
    static constexpr const char* crocodileBaby_idle = "crocodileBaby_idle";
    static constexpr const char* crocodile_hit = "crocodile_hit";
    static constexpr const char* chef_happy = "chef_happy";
    static constexpr const char* chef_hit = "chef_hit";
    static constexpr const char* oldLady_happy = "oldLady_happy";
    static constexpr const char* oldLady_hit = "oldLady_hit";
    static constexpr const char* bird_happy = "bird_happy";
    static constexpr const char* bird_hit = "bird_hit";
    static constexpr const char* skier_happy = "skier_happy";
    static constexpr const char* skier_hit = "skier_hit";
    static constexpr const char* snowman_happy = "snowman_happy";
    static constexpr const char* snowmanhead_hit = "snowmanhead_hit";
    static constexpr const char* sleeper_happy = "sleeper_happy";
    static constexpr const char* fireworks_start = "fireworks_start";
    static constexpr const char* fireworks_loop = "fireworks_loop";
    static constexpr const char* inventionPart_grab = "inventionPart_grab";
    static constexpr const char* inventionPart_release = "inventionPart_release";
    static constexpr const char* save = "save";
    static constexpr const char* menu_slide = "menu_slide";
    static constexpr const char* icon_grab = "icon_grab";
    static constexpr const char* icon_snap = "icon_snap";
    static constexpr const char* button_click = "button_click";
    static constexpr const char* ring_ratchet = "ring_ratchet";
    static constexpr const char* popup = "popup";
    static constexpr const char* fail = "fail";
    static constexpr const char* trash = "trash";
    static constexpr const char* star_Reward1 = "star_Reward1";
    static constexpr const char* star_Reward2 = "star_Reward2";
    static constexpr const char* star_Reward3 = "star_Reward3";
    static constexpr const char* gift_Reward = "gift_Reward";
    static constexpr const char* bouncer_bounce = "bouncer_bounce";
    static constexpr const char* balloon_explosion = "balloon_explosion";
    static constexpr const char* balloon_inflate = "balloon_inflate";
    static constexpr const char* balloon_deflate = "balloon_deflate";
    static constexpr const char* bomb_explosion = "bomb_explosion";
    // Effects play once unless the caller asks for a loop. A fuse started with `loop` set keeps
    // its pooled source busy until it is stopped or faded out.
    static constexpr const char* fuse = "fuse";
    static constexpr const char* cannon_shot = "cannon_shot";
    static constexpr const char* egg_break = "egg_break";
    static constexpr const char* coffeePot_overboil = "coffeePot_overboil";
    static constexpr const char* candle_light = "candle_light";
    static constexpr const char* candle_burning = "candle_burning";
    static constexpr const char* scissors_cut = "scissors_cut";
    static constexpr const char* horn_honk = "horn_honk";
    static constexpr const char* catapult_shoot = "catapult_shoot";
    // Hero sounds come as a `_power` and a `_voice`, though not for every hero under its own name:
    // the wind hero's voice is among the keys further down whose value differs from the key.
    static constexpr const char* fireHero_power = "fireHero_power";
    static constexpr const char* fireHero_voice = "fireHero_voice";
    static constexpr const char* windHero_power = "windHero_power";
    static constexpr const char* jumpHero_power = "jumpHero_power";
    static constexpr const char* jumpHero_voice = "jumpHero_voice";
    static constexpr const char* runHero_power = "runHero_power";
    static constexpr const char* runHero_voice = "runHero_voice";
    static constexpr const char* suctionHero_power = "suctionHero_power";
    static constexpr const char* suctionHero_voice = "suctionHero_voice";
    static constexpr const char* lazerHero_power = "lazerHero_power";
    static constexpr const char* lazerHero_voice = "lazerHero_voice";
    static constexpr const char* freezeHero_power = "freezeHero_power";
    static constexpr const char* freezeHero_voice = "freezeHero_voice";
    static constexpr const char* freeze = "freeze";
    static constexpr const char* unfreeze = "unfreeze";
    static constexpr const char* magnetHero_power = "magnetHero_power";
    static constexpr const char* magnetHero_voice = "magnetHero_voice";
    static constexpr const char* cat_hit = "cat_hit";
    static constexpr const char* cat_happy = "cat_happy";
    static constexpr const char* cat_idle = "cat_idle";
    static constexpr const char* engine_running = "engine_running";
    static constexpr const char* clock_winding = "clock_winding";
    static constexpr const char* clock_tick = "clock_tick";
    static constexpr const char* cog_collision = "cog_collision";
    static constexpr const char* cog_stuck = "cog_stuck";
    static constexpr const char* cog_connected = "cog_connected";
    static constexpr const char* belt_completed = "belt_completed";
    static constexpr const char* belt_removed = "belt_removed";
    static constexpr const char* egg_shell = "egg_shell";
    static constexpr const char* millwheel_rotating = "millwheel_rotating";
    static constexpr const char* dynamiteDetonator_plunger = "dynamiteDetonator_plunger";
    static constexpr const char* rope_completed = "rope_completed";
    static constexpr const char* scales_eject = "scales_eject";
    static constexpr const char* result_fanfare = "result_fanfare";
    static constexpr const char* triumph_fanfare = "triumph_fanfare";
    static constexpr const char* maninbox_laugh = "maninbox_laugh";
    static constexpr const char* water_splash = "water_splash";
    static constexpr const char* crowd_cheer = "crowd_cheer";
    static constexpr const char* timerclock_alarm = "timerclock_alarm";
    static constexpr const char* sparkle_tingeling = "sparkle_tingeling";
    static constexpr const char* popupBackwards = "popupBackwards";
    static constexpr const char* penguin_happy = "penguin_happy";
    static constexpr const char* penguin_hit = "penguin_hit";
    static constexpr const char* penguin_slide = "penguin_slide";
    static constexpr const char* snowball_crash = "snowball_crash";
    static constexpr const char* dragon_happy = "dragon_happy";
    static constexpr const char* dragon_swollow = "dragon_swollow";
    static constexpr const char* dragon_hit = "dragon_hit";
    static constexpr const char* knight_happy = "knight_happy";
    static constexpr const char* knight_hit = "knight_hit";
    static constexpr const char* knightHorse_happy = "knightHorse_happy";
    static constexpr const char* knightHorse_hit = "knightHorse_hit";
    static constexpr const char* door_happy = "door_happy";
    static constexpr const char* king_happy = "king_happy";
    static constexpr const char* magicPotion_collision = "magicPotion_collision";
    // Up to here each value repeats its key; from here on key and value differ. Passing the key's
    // own text to `PlaySound` would look for a sound called "basketball_collision", whereas the
    // constant asks for "ball_collision". Use the constant, or `Resolve` for text made at run
    // time.
    static constexpr const char* basketball_collision = "ball_collision";
    static constexpr const char* metal_solid = "metalBall_collision";
    // Shares its sound with the key `rubber_solid`. Playing effects are told apart by sound name
    // alone, so `StopSound(SFX::bouncy)` stops the first one playing "rubber_solid", whichever of
    // the two keys started it. To stop exactly one, keep the source that `PlayPooledSound`
    // returns.
    static constexpr const char* bouncy = "rubber_solid";
    // The hen's happy sound is the one named "hen_hit". That text is a value here and not a key,
    // so a run-time "hen_hit" is not found among the keys and reaches the sound only through the
    // second step of `Resolve`, by its own name.
    static constexpr const char* hen_happy = "hen_hit";
    // Key and value differ only in the capital I. The comparison of sound names is case-sensitive,
    // so asking whether "partyHorse_idle" is playing does not match a clip named
    // "partyHorse_Idle".
    static constexpr const char* partyHorse_idle = "partyHorse_Idle";
    // Borrows the old man's sound: "sleeper" and "_hit" resolve to "oldMan_hit". Asking whether
    // this effect is playing also answers yes while the old man's is.
    static constexpr const char* sleeper_hit = "oldMan_hit";
    // The same sound as `button_click`, so a click on a button and the start or stop of a run
    // cannot be told apart by name, neither in a search nor in what `soundPlayed` reports.
    static constexpr const char* invention_startStop = "button_click";
    // Repeats the text of `SILENT`, as do `cat_inAir` and `rotating_metal`; change all four
    // together. An effect without a clip still takes a free source and `PlaySound` still answers
    // `PLAYED`, but no `soundPlayed` is raised and a search by name does not find it.
    static constexpr const char* windHero_voice = "silent_dummy";
    static constexpr const char* teleportHero_teleportIn = "suck";
    static constexpr const char* teleportHero_teleportOut = "plop";
    static constexpr const char* teleportHero_PortalStart = "teleport_portalStart";
    static constexpr const char* teleportHero_PortalBlocked = "teleport_portalBlocked";
    static constexpr const char* cat_inAir = "silent_dummy";
    static constexpr const char* cookoo_clock = "cookoo";
    static constexpr const char* rotating_metal = "silent_dummy";
    static constexpr const char* coneyorbelt_rolling = "conveyorBelt_rolling";
    static constexpr const char* egg_yolk = "egg_yolkCollision";
    static constexpr const char* dynamiteTimer_beep = "dynamite_beep";
    static constexpr const char* bag_inflate = "sanding_inc";
    static constexpr const char* bag_deflate = "sanding_dec";
    // Shares "crocodileBaby_idle" with the key of that name, so stopping or fading either by name
    // acts on the first source playing it.
    static constexpr const char* croco_baby_crie = "crocodileBaby_idle";
    static constexpr const char* swordInStone_happy = "magic_fanfare";

    static constexpr int COUNT = 162;
    /// Every key with its value, in the order above.
    static const std::pair<const char*, const char*> ALL[COUNT];

    /// The value of a key made at run time (a character's prefix + "_hit"): the sound it names; when no such
    /// key is listed, the key itself if there is a sound of that name, else `SILENT`.
    static std::string_view Resolve(std::string_view key);

    /// The sound of a key's value, or none (logged once) when it does not exist.
    static std::shared_ptr<const engine::AudioClip> Load(std::string_view key);
};

} // namespace game
