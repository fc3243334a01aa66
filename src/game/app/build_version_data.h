#pragma once
/// When and where this build was made, from the data asset "BuildVersionData"; shown to developers.
///
///     buildDate: "2026-12-29 02:10:00"
///     machineName: workbench

#include "engine/scene/fields.h"

#include <memory>
#include <string>

namespace game {

class BuildVersionData : public engine::Describable {
public:
    static constexpr const char* ASSET = "BuildVersionData";

    void Describe(engine::Fields& fields) override { fields("buildDate", buildDate)("machineName", machineName); }

    /// The asset, completed with this moment and machine where it names no date; null when it is missing.
    static std::shared_ptr<BuildVersionData> Load();

    /// Now, as "yyyy-MM-dd hh:mm:ss" on a 12-hour clock.
    static std::string GetCurrentDate();
    static std::string GetMachineName();
    /// "<machine> | build_date: <date>".
    std::string GetBuildData() const { return machineName + " | build_date: " + buildDate; }
    /// Stamps this moment and machine.
    void UpdateBuildDate();

    std::string buildDate;
    std::string machineName;
};

} // namespace game
