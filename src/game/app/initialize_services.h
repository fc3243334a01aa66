#pragma once
/// Starts the platform's online services when it starts; a failure is logged and changes nothing else.

#include "engine/scene/component.h"

#include <string>

namespace game {

class InitializeServices : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { fields("environment", environment); }

    std::string environment = "production";

protected:
    void Start() override;
};

} // namespace game
