#pragma once
/// The files of the data folder, by file name and sub-folder, and records kept in them as XML.
///
///     RuzaveVU::SaveObject(record, "ChapterProgressData3");
///     if (auto loaded = RuzaveVU::LoadObject<ChapterProgressData>("ChapterProgressData3")) ...
///
/// A sub-folder of "" means the data folder itself. Names are used as they are (no extension is added)
/// and go through the data folder's name check, so no name can reach a file outside it.
///
/// An XML file is UTF-8 with a byte-order mark, indented by two blanks:
///
///     <?xml version="1.0" encoding="utf-8"?>
///     <ChapterProgressData>
///       <mapId>3</mapId>
///       <completedLevels>
///         <boolean>false</boolean>
///       </completedLevels>
///     </ChapterProgressData>
///
/// A write replaces the file in one step, so a crash or a kill in mid-write leaves the old record or the
/// new one, never a cut file. Nothing here throws: failures are logged as warnings and answered with
/// false or nothing.

#include "game/app/xml_record.h"

#include <concepts>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Image;
}

namespace game {

class RuzaveVU {
public:
    /// The path of a sub-folder, ending in "/": the data folder, "/", and the folder's name and "/"
    /// unless it is "".
    static std::string BuildPath(std::string_view folder);
    /// The path of a file: its folder's path and the file name.
    static std::string BuildPath(std::string_view fileName, std::string_view folder);

    /// False also when the name is refused or the test fails; never logs.
    static bool FileExists(std::string_view fileName, std::string_view folder = "");
    static void DeleteFile(std::string_view fileName, std::string_view folder = "");
    /// Deletes a sub-folder and everything in it. The data folder itself ("") is never deleted.
    static void DeleteDirectory(std::string_view folder);

    /// Writes the record as an XML file, making the folder when needed. False when the name is empty or
    /// the write fails.
    static bool SaveObject(const XmlRecord& record, std::string_view fileName, std::string_view folder = "");

    /// Reads a record written by `SaveObject`. Nothing when the name is empty or the file is missing
    /// (silently), or when it cannot be read, does not parse or holds another record (with a warning).
    template <std::derived_from<XmlRecord> T>
    static std::optional<T> LoadObject(std::string_view fileName, std::string_view folder = "") {
        T record;
        if (!LoadInto(record, fileName, folder)) return std::nullopt;
        return record;
    }

    /// Writes a picture as a JPEG file of `jpgQuality` (1 to 100). Nothing for no picture; false, with a
    /// warning, when it cannot be written.
    static bool SaveImageJPG(const engine::Image* texture, std::string_view fileName, std::string_view folder,
                             int jpgQuality);
    /// The same as a PNG file; false for no picture.
    static bool SaveImagePNG(const engine::Image* texture, std::string_view fileName, std::string_view folder);
    /// A picture file (PNG or JPEG) read back; nothing when it is missing (silently) or cannot be read or
    /// decoded (with a warning).
    static std::optional<engine::Image> LoadImage(std::string_view fileName, std::string_view folder = "");

    /// Text files are not kept in the data folder: this writes nothing.
    static void SaveText(std::string_view content, std::string_view fileName, std::string_view folder = "") {}
    /// Always the empty text, to match `SaveText`.
    static std::string LoadText(std::string_view fileName, std::string_view folder = "") { return {}; }

    /// The XML text of a record, as `SaveObject` writes it.
    static std::string ToXml(const XmlRecord& record);
    /// Fills `record` from an XML text; false (with the reason in `error`) when it does not fit.
    static bool FromXml(std::string_view text, XmlRecord& record, std::string& error);

private:
    static bool LoadInto(XmlRecord& record, std::string_view fileName, std::string_view folder);
    static bool WritePicture(const std::string& bytes, std::string_view fileName, std::string_view folder);
    /// The data folder's name of a file: "folder/fileName", or just the file name.
    static std::string NameOf(std::string_view fileName, std::string_view folder);
};

} // namespace game
