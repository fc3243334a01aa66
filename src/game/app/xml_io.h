#pragma once
/// The XML side of the save-folder files. It has nothing of its own: `RuzaveVU::SaveObject` and
/// `LoadObject` read and write the XML records.

namespace game {

class XmlIO {};

} // namespace game
