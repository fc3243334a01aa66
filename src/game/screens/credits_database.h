#pragma once
/// The credits of the information page: a data asset ("CreditsDatabase") of blocks in display order,
/// read on first use.
///
///     CreditsList* credits = CreditsDatabase::Instance()->CreateCreditsList();

#include "engine/scene/fields.h"
#include "game/screens/credits_block_data.h"

#include <string_view>
#include <vector>

namespace game {

class CreditsList;

class CreditsDatabase : public engine::Describable {
public:
    static constexpr std::string_view RESOURCE = "CreditsDatabase";
    static constexpr std::string_view BLOCK_TEMPLATE = "MenuStrip/CreditsBlock";

    /// The credits, loaded on first use (and tried again while missing); null without them.
    static CreditsDatabase* Instance();
    /// Forgets the loaded credits, for tests that boot several engines.
    static void Unload();

    const std::vector<CreditsBlockData>& GetCreditsData() const { return creditsDatas; }
    /// A new object "Credits" holding one block of each record, one under another from y 0 down, with
    /// `CreditsList::blockSpacing` between them; unparented.
    CreditsList* CreateCreditsList() const;

    std::vector<CreditsBlockData> creditsDatas;
    void Describe(engine::Fields& fields) override { fields("creditsDatas", creditsDatas); }
};

} // namespace game
