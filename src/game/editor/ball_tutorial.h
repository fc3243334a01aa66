#pragma once
/// The ball's place in the create-level tutorial.

#include "game/editor/tutorial_anchor.h"

namespace game {

class BallTutorial : public TutorialAnchor {
public:
    engine::SceneObject* ShwoBallTutorialHint() { return ShowHint(); }

protected:
    std::string HintText() const override;
    HintDirectionType Direction() const override;
    HintType Type() const override;
};

} // namespace game
