#pragma once
/// One block of the credits: a heading and the names under it.

#include "engine/scene/fields.h"
#include "game/screens/title_type.h"

#include <string>
#include <vector>

namespace game {

struct CreditsBlockData : engine::Describable {
    TitleType title = TitleType::CONCEPT_AND_IDEA;
    std::vector<std::string> names{std::string()};

    void Describe(engine::Fields& fields) override { fields("title", title)("names", names); }
};

} // namespace game
