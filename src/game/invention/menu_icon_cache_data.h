#pragma once
/// The names whose tray icons `MenuIconCache` builds at start-up, on the data template
/// "Build/MenuIconCacheData": every part of the catalogue.

#include "engine/scene/component.h"
#include "engine/scene/fields.h"

#include <string>
#include <vector>

namespace game {

class MenuIconCacheData : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { fields("menuIconNames", menuIconNames); }

    std::vector<std::string> menuIconNames;
};

} // namespace game
