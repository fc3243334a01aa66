/*
 * Keeps records as XML files and pictures as encoded image files in the engine's data folder, and
 * tests for and deletes files there. A record describes its fields once, in DescribeXml; the
 * XmlWriter or XmlReader passed to it decides whether values go into the document or come out of
 * it. Saving runs from ToXml to the data folder's Write, loading from its Read through FromXml. A
 * value that does not parse throws BadValue, which FromXml turns into false and a reason. Files
 * are addressed by the relative names that NameOf builds, not by the full paths of BuildPath.
 */
#include "game/app/ruzave_vu.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/render/image.h"
#include "engine/storage/files.h"

#include <pugixml.hpp>

#include <charconv>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace game {
namespace {

using engine::Log;

constexpr const char* INDENT = "  ";
// The writer and the reader share these element names. Items of another name are skipped on
// reading, so after a change here the lists in files already saved would come back empty.
constexpr const char* INT_ITEM = "int";
constexpr const char* BOOL_ITEM = "boolean";

// Asked anew on each call, so the files are those of the engine that is current at that moment.
engine::Files& DataFiles() { return engine::Engine::Current().files(); }

std::string FormatFloat(float value) {
    // These are the spellings that ParseFloat looks for; fmt would write "nan" and "inf".
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
    return fmt::format("{}", value); // the shortest text that reads back as the same float
}

// The result is a view into `text`, so it lives no longer than that. "\n 7 " has its first and
// last other character at 2, which gives a length of 2 - 2 + 1 = 1; blank text gives an empty
// view.
std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

/// A value that does not read as its field's type spoils the whole record.
class BadValue : public std::runtime_error {
public:
    BadValue(std::string_view field, std::string_view text)
        : std::runtime_error(fmt::format("'{}' is not a valid value of {}", text, field)) {}
};

int ParseInt(std::string_view field, std::string_view text) {
    const std::string_view digits = Trimmed(text);
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The number must fill the trimmed text: " 42 " gives 42, while "42x" stops early and throws.
    // Empty text, a leading "+" and a number too big for an int throw as well.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) throw BadValue(field, text);
    return value;
}

// The words are matched with their case, so "True" throws.
bool ParseBool(std::string_view field, std::string_view text) {
    const std::string_view word = Trimmed(text);
    if (word == "true" || word == "1") return true;
    if (word == "false" || word == "0") return false;
    throw BadValue(field, text);
}

float ParseFloat(std::string_view field, std::string_view text) {
    const std::string_view number = Trimmed(text);
    if (number == "NaN") return NAN;
    if (number == "INF") return INFINITY;
    if (number == "-INF") return -INFINITY;
    float value = 0;
    // As in ParseInt, the whole text must be used up: "1.5" passes, "1,5" stops at the comma and
    // throws.
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (number.empty() || error != std::errc() || end != number.data() + number.size()) throw BadValue(field, text);
    return value;
}

// Appends one child element per described field, so the order of the calls in DescribeXml is the
// order in the file.
class XmlWriter : public XmlFields {
public:
    explicit XmlWriter(pugi::xml_node root) : _root(root) {}

    XmlFields& operator()(const char* name, int& value) override { return Text(name, std::to_string(value)); }
    XmlFields& operator()(const char* name, bool& value) override { return Text(name, value ? "true" : "false"); }
    XmlFields& operator()(const char* name, float& value) override { return Text(name, FormatFloat(value)); }
    XmlFields& operator()(const char* name, std::string& value) override { return Text(name, value); }
    XmlFields& operator()(const char* name, std::vector<int>& value) override {
        // The list element is written even when there are no items. The reader then clears its
        // list, whereas a missing element would leave the list as it was.
        auto list = _root.append_child(name);
        for (int item : value) list.append_child(INT_ITEM).text().set(std::to_string(item).c_str());
        return *this;
    }
    XmlFields& operator()(const char* name, std::vector<bool>& value) override {
        // Items are taken by value because vector<bool> packs its bits and has no bool to refer
        // to.
        auto list = _root.append_child(name);
        for (bool item : value) list.append_child(BOOL_ITEM).text().set(item ? "true" : "false");
        return *this;
    }

private:
    XmlFields& Text(const char* name, const std::string& text) {
        auto element = _root.append_child(name);
        // Empty text leaves an element without content, which the reader takes back as an empty
        // string.
        if (!text.empty()) element.text().set(text.c_str());
        return *this;
    }

    // Only a handle: the nodes belong to the document, which must outlive the writer.
    pugi::xml_node _root;
};

// A field whose element is missing keeps the value it had, so a file written before a field was
// added still loads, with that field at its default. An element that is there but empty is
// different: a string becomes empty, a number or a bool throws BadValue.
class XmlReader : public XmlFields {
public:
    explicit XmlReader(pugi::xml_node root) : _root(root) {}

    XmlFields& operator()(const char* name, int& value) override {
        if (auto element = _root.child(name)) value = ParseInt(name, element.child_value());
        return *this;
    }
    XmlFields& operator()(const char* name, bool& value) override {
        if (auto element = _root.child(name)) value = ParseBool(name, element.child_value());
        return *this;
    }
    XmlFields& operator()(const char* name, float& value) override {
        if (auto element = _root.child(name)) value = ParseFloat(name, element.child_value());
        return *this;
    }
    XmlFields& operator()(const char* name, std::string& value) override {
        if (auto element = _root.child(name)) value = element.child_value();
        return *this;
    }
    XmlFields& operator()(const char* name, std::vector<int>& value) override {
        if (auto list = _root.child(name)) {
            // Cleared only once the element is found, so the items replace the list's earlier
            // content instead of adding to it.
            value.clear();
            for (auto item : list.children(INT_ITEM)) value.push_back(ParseInt(name, item.child_value()));
        }
        return *this;
    }
    XmlFields& operator()(const char* name, std::vector<bool>& value) override {
        if (auto list = _root.child(name)) {
            value.clear();
            for (auto item : list.children(BOOL_ITEM)) value.push_back(ParseBool(name, item.child_value()));
        }
        return *this;
    }

private:
    pugi::xml_node _root;
};

} // namespace

std::string RuzaveVU::BuildPath(std::string_view folder) {
    std::string path = DataFiles().Root().string() + "/";
    if (!folder.empty()) path.append(folder).append("/");
    return path;
}

std::string RuzaveVU::BuildPath(std::string_view fileName, std::string_view folder) {
    return BuildPath(folder).append(fileName);
}

std::string RuzaveVU::NameOf(std::string_view fileName, std::string_view folder) {
    return folder.empty() ? std::string(fileName) : fmt::format("{}/{}", folder, fileName);
}

bool RuzaveVU::FileExists(std::string_view fileName, std::string_view folder) {
    const std::string name = NameOf(fileName, folder);
    // The name check comes first, so the data folder is asked only about names it accepts.
    return engine::Files::IsValidName(name) && DataFiles().Exists(name);
}

void RuzaveVU::DeleteFile(std::string_view fileName, std::string_view folder) {
    if (FileExists(fileName, folder)) DataFiles().Delete(NameOf(fileName, folder));
}

void RuzaveVU::DeleteDirectory(std::string_view folder) {
    // NameOf and BuildPath take "" as the data folder itself, so this must be caught before
    // anything is deleted.
    if (folder.empty()) {
        Log::Warn("Refusing to delete the whole data folder");
        return;
    }
    if (!engine::Files::IsValidName(folder) || !DataFiles().FolderExists(folder)) {
        Log::Warn("Path does not exist: {}", BuildPath(folder));
        return;
    }
    DataFiles().DeleteFolder(folder);
}

std::string RuzaveVU::ToXml(const XmlRecord& record) {
    pugi::xml_document document;
    // pugixml adds a declaration of its own to a document without one, but that would not name the
    // encoding.
    auto declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";
    // append_child needs a zero-terminated string, and the copy provides one.
    const std::string rootName(record.XmlName());
    XmlWriter writer(document.append_child(rootName.c_str()));
    // Writing only reads the fields; the one description serves both directions.
    const_cast<XmlRecord&>(record).DescribeXml(writer);

    std::ostringstream text;
    document.save(text, INDENT, pugi::format_indent | pugi::format_write_bom, pugi::encoding_utf8);
    return std::move(text).str();
}

bool RuzaveVU::FromXml(std::string_view text, XmlRecord& record, std::string& error) {
    pugi::xml_document document;
    // The automatic encoding recognises the byte-order mark that ToXml writes.
    const auto parsed = document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_auto);
    if (!parsed) {
        error = fmt::format("{} at byte {}", parsed.description(), parsed.offset);
        return false;
    }
    const auto root = document.document_element();
    // Checked before any field is read, so a file of another record type leaves `record`
    // untouched.
    if (std::string_view(root.name()) != record.XmlName()) {
        error = fmt::format("it holds a <{}>, not a <{}>", root.name(), record.XmlName());
        return false;
    }
    // Fields are set one by one as they are read. When the third is bad, the first two have
    // already changed, so after false the record is to be dropped, as LoadObject does.
    try {
        XmlReader reader(root);
        record.DescribeXml(reader);
        return true;
    } catch (const BadValue& bad) {
        error = bad.what();
        return false;
    }
}

bool RuzaveVU::SaveObject(const XmlRecord& record, std::string_view fileName, std::string_view folder) {
    if (fileName.empty()) return false;
    // The data folder writes through a temporary file and renames it, so the old record survives a
    // failed write; it logs the failure itself.
    return DataFiles().Write(NameOf(fileName, folder), ToXml(record));
}

bool RuzaveVU::LoadInto(XmlRecord& record, std::string_view fileName, std::string_view folder) {
    // Tested before reading, so that a missing file is answered without a warning.
    if (fileName.empty() || !FileExists(fileName, folder)) return false;
    const std::string name = NameOf(fileName, folder);
    const auto text = DataFiles().Read(name);
    if (!text) return false; // the data folder has logged why
    std::string error;
    if (FromXml(*text, record, error)) return true;
    Log::Warn("Could not read {}: {}", name, error);
    return false;
}

bool RuzaveVU::SaveImageJPG(const engine::Image* texture, std::string_view fileName, std::string_view folder,
                            int jpgQuality) {
    if (!texture) return false;
    return WritePicture(texture->EncodeJpeg(jpgQuality), fileName, folder);
}

bool RuzaveVU::SaveImagePNG(const engine::Image* texture, std::string_view fileName, std::string_view folder) {
    if (!texture) return false;
    return WritePicture(texture->EncodePng(), fileName, folder);
}

bool RuzaveVU::WritePicture(const std::string& bytes, std::string_view fileName, std::string_view folder) {
    const std::string name = NameOf(fileName, folder);
    // Empty bytes count as a failed encoding, so no empty picture file replaces an existing one.
    if (fileName.empty() || bytes.empty() || !engine::Files::IsValidName(name)) {
        engine::Log::Warn("Could not write the picture {}", name);
        return false;
    }
    return DataFiles().Write(name, bytes); // it warns when the write fails
}

std::optional<engine::Image> RuzaveVU::LoadImage(std::string_view fileName, std::string_view folder) {
    if (fileName.empty() || !FileExists(fileName, folder)) return std::nullopt;
    const std::string name = NameOf(fileName, folder);
    const std::optional<std::string> bytes = DataFiles().Read(name);
    // Bytes that could not be read and bytes that could not be decoded both end as no image, and
    // share the warning below.
    std::optional<engine::Image> image = bytes ? engine::Image::Decode(*bytes) : std::nullopt;
    if (!image) engine::Log::Warn("Could not read the picture {}", name);
    return image;
}

} // namespace game
