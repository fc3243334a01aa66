/*
 * Lists the capability flags and the two variant parents under their field names, so that a
 * template can set them by name.
 */
#include "game/invention/invention_part_capabilities.h"

namespace game {

REGISTER_COMPONENT(InventionPartCapabilities);

// Each key is spelled exactly like its member. Renaming a key would stop existing data that uses
// the old one from reaching the field, which would then keep its header default.
void InventionPartCapabilities::Describe(engine::Fields& fields) {
    fields("isHero", isHero)("isObjectCharacter", isObjectCharacter)("isFlippable", isFlippable)(
        "normalParent", normalParent)("flippedParent", flippedParent)("isRotatedByWind", isRotatedByWind)(
        "isDestroyedBySharpThings", isDestroyedBySharpThings)("isFerroMagnetic", isFerroMagnetic)(
        "snappToGround", snappToGround)("isConsideredDangerous", isConsideredDangerous)(
        "isConsequenceObject", isConsequenceObject)("hasObjectToObjectSnap", hasObjectToObjectSnap)("isAffectedByWind",
                                                                                                    isAffectedByWind)(
        "flipDecidesRotation", flipDecidesRotation)("isFreezable", isFreezable)("isTeleportable", isTeleportable);
}

} // namespace game
