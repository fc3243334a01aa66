#pragma once
/// The cheese's place in the first story level: it stays, invisible, when no tutorial runs.

#include "game/editor/tutorial_anchor.h"

namespace game {

class CheeseTutorial : public TutorialAnchor {
public:
    engine::SceneObject* ShowCheeseTutorialHint() { return ShowHint(); }

protected:
    bool RemovedWithoutTutorial() const override { return false; }
    std::string HintText() const override;
    HintDirectionType Direction() const override;
    HintType Type() const override;
};

} // namespace game
