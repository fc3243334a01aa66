#pragma once
/// A developer's keys for the request log: Space writes one test entry, F a hundred, L opens the viewer.

#include "engine/scene/component.h"

namespace game {

class uLogTest : public engine::Component {
public:
    /// How many entries the F key writes at once.
    static constexpr int BURST = 100;

    int logIndex = 1;

protected:
    void Update() override;

private:
    void WriteEntry();
};

} // namespace game
