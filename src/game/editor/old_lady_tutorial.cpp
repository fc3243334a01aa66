/*
 * Gives the old lady's bubble its localized words, an arrow of the down-right kind and its own
 * hint type, each worked out anew per call.
 */
#include "game/editor/old_lady_tutorial.h"

#include "game/editor/hint_type.h"
#include "game/screens/localizations.h"

namespace game {

REGISTER_COMPONENT(OldLadyTutorial);

std::string OldLadyTutorial::HintText() const { return Localizations::MoveTheOldLady(); }
HintDirectionType OldLadyTutorial::Direction() const { return HintDirectionType::downright; }
HintType OldLadyTutorial::Type() const { return HintType::tutorialOldLadyPlacementIntroduction; }

} // namespace game
