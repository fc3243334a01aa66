#pragma once
/// The old woman's place in the create-level tutorial; her bubble points at a spot to her left.

#include "game/editor/tutorial_anchor.h"

namespace game {

class OldLadyTutorial : public TutorialAnchor {
public:
    engine::SceneObject* ShwoOldLadyTutorialTutorialHint() { return ShowHint(); }

protected:
    engine::Vec3 HintAnchorPosition() const override { return {-4, 0, 0}; }
    std::string HintText() const override;
    HintDirectionType Direction() const override;
    HintType Type() const override;
};

} // namespace game
