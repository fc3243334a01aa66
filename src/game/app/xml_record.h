#pragma once
/// A record that is kept as an XML file in the data folder (see `RuzaveVU`).
///
/// The file holds one root element named `XmlName()` and, inside it, one element per field that
/// `DescribeXml` names, in that order. A field whose element is missing when the file is read keeps the
/// value that the record's default constructor gave it, so a record can gain fields without losing old
/// files.

#include "game/app/xml_fields.h"

#include <string_view>

namespace game {

class XmlRecord {
public:
    virtual ~XmlRecord() = default;

    /// The root element's name: the record's class name.
    virtual std::string_view XmlName() const = 0;
    /// Names every stored field. Writers only read the fields; readers fill them.
    virtual void DescribeXml(XmlFields& fields) = 0;
};

} // namespace game
