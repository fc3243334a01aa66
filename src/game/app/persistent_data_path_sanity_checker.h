#pragma once
/// The save-folder check, once when it starts: when an older build's data folder is set (see
/// `AndroidPathHolder`), is another place than today's and still holds something, its merge strategy
/// is asked to bring that data over.
///
/// It tells whether the two are one place by writing an empty marker file into the data folder and
/// looking for it through the old folder's path; the marker is deleted again in every case.

#include "engine/core/object.h"
#include "engine/scene/component.h"

#include <string>
#include <string_view>

namespace game {

class PersistentDataMerger;

class PersistentDataPathSanityChecker : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    static constexpr std::string_view persistentDatapathMarkerFilename = "PersistentDatapathLocation";

    /// The data folder's path, ending in exactly one "/".
    static std::string PersistentDataPath();

    void DoSanityCheck();
    /// Writes the empty marker file into the data folder; false (with the reason logged) when it cannot.
    bool SetPersistentDatapathLocationMarker();
    void DeletePersistentDatapathLocationMarker();
    /// Whether a folder holds at least one file or sub-folder; false for a folder that is not there.
    static bool FolderHasSaveData(const std::string& path);
    /// A listing for diagnostics: "----CONTENTS AT " and the path, then the sub-folders and the files,
    /// each counted and then listed one a line.
    static std::string ContentsAt(const std::string& path);

    /// The strategy that recovers data found outside the data folder; may be none.
    engine::Ref<PersistentDataMerger> persistentDataMerger;

protected:
    void Start() override { DoSanityCheck(); }

private:
    static inline std::string persistentDataPath; // the last answer of `PersistentDataPath`
};

} // namespace game
