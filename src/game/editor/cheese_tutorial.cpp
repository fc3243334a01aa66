/*
 * Supplies the fixed words, arrow direction and type of the cheese's hint bubble to the anchor
 * base class, which shows the hint.
 */
#include "game/editor/cheese_tutorial.h"

#include "game/editor/hint_type.h"
#include "game/screens/localizations.h"

namespace game {

REGISTER_COMPONENT(CheeseTutorial);

std::string CheeseTutorial::HintText() const { return Localizations::TutorialChapterMoveTheCheese(); }
HintDirectionType CheeseTutorial::Direction() const { return HintDirectionType::downleft; }
HintType CheeseTutorial::Type() const { return HintType::tutorialCheese; }

} // namespace game
