#pragma once
/// The visitor that an `XmlRecord` names its stored fields to, in the order they are written.
///
///     void DescribeXml(XmlFields& fields) override { fields("mapId", mapId)("levelStarCounts", stars); }
///
/// Numbers are written in the invariant form ("." as decimal point), booleans as "true" or "false", and
/// each list as one child element per item, named after the item's XML Schema type ("int", "boolean").

#include <string>
#include <vector>

namespace game {

class XmlFields {
public:
    virtual ~XmlFields() = default;

    virtual XmlFields& operator()(const char* name, int& value) = 0;
    virtual XmlFields& operator()(const char* name, bool& value) = 0;
    virtual XmlFields& operator()(const char* name, float& value) = 0;
    virtual XmlFields& operator()(const char* name, std::string& value) = 0;
    virtual XmlFields& operator()(const char* name, std::vector<int>& value) = 0;
    virtual XmlFields& operator()(const char* name, std::vector<bool>& value) = 0;
};

} // namespace game
