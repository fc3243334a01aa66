/*
 * Finds a drawing's size from the root element alone and turns it into whole texture pixels. Read
 * prefers the viewBox, falls back on width and height, and takes an optional density; Pixels
 * multiplies the two, using the caller's density where the file gave none.
 */
#include "svg_art.h"

#include "bake_error.h"

#include <cmath>
#include <cstdio>
#include <pugixml.hpp>
#include <sstream>

namespace bake {
namespace {

// A length in user units: a plain number, or one in "px", which is the same thing.
bool ReadUserLength(const char* text, double& value) {
    // "72px" reads as 72, while "10mm" and "100%" leave characters over and fail the eof test. A
    // missing attribute arrives as an empty text and fails as well.
    std::string word = text;
    if (word.size() > 2 && word.compare(word.size() - 2, 2, "px") == 0) word.resize(word.size() - 2);
    std::istringstream in(word);
    return (in >> value) && in.eof() && value > 0;
}

} // namespace

SvgArt SvgArt::Read(const std::filesystem::path& file) {
    pugi::xml_document document;
    pugi::xml_parse_result parsed = document.load_file(file.c_str());
    if (!parsed) {
        throw BakeError(file.string() + ": not readable as SVG: " + parsed.description() + " (byte " +
                        std::to_string(parsed.offset) + ")");
    }
    pugi::xml_node root = document.document_element();
    if (std::string(root.name()) != "svg") throw BakeError(file.string() + ": the root element is not <svg>");

    SvgArt art;
    // A viewBox that is present but malformed is an error; width and height are not tried in its
    // place.
    if (pugi::xml_attribute viewBox = root.attribute("viewBox")) {
        std::string box = viewBox.value();
        // SVG allows commas or spaces between the numbers, so "0,0,100,50" is read as a width of
        // 100 and a height of 50. The origin is read only to get past it.
        for (char& c : box)
            if (c == ',') c = ' ';
        std::istringstream in(box);
        double x = 0, y = 0;
        if (!(in >> x >> y >> art.width >> art.height) || art.width <= 0 || art.height <= 0)
            throw BakeError(file.string() + ": the viewBox '" + viewBox.value() + "' is not four numbers with a size");
    } else if (!ReadUserLength(root.attribute("width").value(), art.width) ||
               !ReadUserLength(root.attribute("height").value(), art.height)) {
        throw BakeError(file.string() + ": give the drawing a viewBox, or a width and height in user units");
    }
    if (pugi::xml_attribute density = root.attribute("data-pixels-per-unit")) {
        std::istringstream in(density.value());
        // Zero is refused, which keeps 0 free to mean that the file gave no density.
        if (!(in >> art.pixelsPerUnit) || !in.eof() || art.pixelsPerUnit <= 0)
            throw BakeError(file.string() + ": data-pixels-per-unit '" + density.value() +
                            "' is not a positive number");
    }
    return art;
}

std::pair<int, int> SvgArt::Pixels(double defaultPixelsPerUnit, const std::string& name) const {
    // Shaves off floating-point noise so that 100 units at 1.28 make 128 pixels, not 129.
    constexpr double ROUNDING_SLACK = 1e-6;

    double density = pixelsPerUnit > 0 ? pixelsPerUnit : defaultPixelsPerUnit;
    // 10.2 units at density 1 make 11 pixels, and a tiny side still gets one.
    auto side = [&](double units) { return std::max(1.0, std::ceil(units * density - ROUNDING_SLACK)); };
    double w = side(width), h = side(height);
    // Compared while still doubles, because converting a value too large for an int is undefined.
    if (w > MAX_TEXTURE_SIDE || h > MAX_TEXTURE_SIDE) {
        char size[64];
        std::snprintf(size, sizeof size, "%.0f x %.0f", w, h);
        throw BakeError(name + ": baked at " + std::to_string(density) + " pixels per unit it would be " + size +
                        " pixels, over the limit of " + std::to_string(MAX_TEXTURE_SIDE) +
                        "; lower data-pixels-per-unit");
    }
    return {static_cast<int>(w), static_cast<int>(h)};
}

} // namespace bake
