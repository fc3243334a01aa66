/*
 * Fills in the text, direction and type of the ball's tutorial hint, the three overrides that set
 * it apart within `TutorialAnchor`.
 */
#include "game/editor/ball_tutorial.h"

#include "game/editor/hint_type.h"
#include "game/screens/localizations.h"

namespace game {

REGISTER_COMPONENT(BallTutorial);

std::string BallTutorial::HintText() const { return Localizations::MoveTheBall(); }
HintDirectionType BallTutorial::Direction() const { return HintDirectionType::downleft; }
HintType BallTutorial::Type() const { return HintType::tutorialBallPlacementIntroduction; }

} // namespace game
