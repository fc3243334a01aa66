/*
 * Checks how a drawing's size and pixel density decide its texture's size, and which drawings are
 * refused. Each test writes a small SVG into a work folder and reads it back; Read rejects what
 * has no usable size, while Pixels rejects a result that is too large.
 */
#include "bake_error.h"
#include "svg_art.h"
#include "work_dir.h"

#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace bake {
namespace {

using ::testing::HasSubstr;

std::filesystem::path WriteSvg(const WorkDir& dir, const std::string& root) {
    std::filesystem::path file = dir / "art.svg";
    std::ofstream(file) << root << "<rect width=\"1\" height=\"1\"/></svg>\n";
    return file;
}

TEST(SvgArt, SizesTheTextureFromTheDrawingAndItsDensity) {
    struct Case {
        const char* root;
        double defaultDensity;
        int width, height;
    };
    // Size times density, with fractions not cut off: 260 * 1.28 = 332.8 gives 333, and 0.1 * 3 =
    // 0.3 still gives one pixel. The last root's own density of 3 wins over the default of 1.
    const Case cases[] = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-130 -14 260 28">)", 1.28, 333, 36},
        {R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0,0,100,50">)", 1.28, 128, 64},
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="116px" height="58">)", 2, 232, 116},
        {R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 0.1" data-pixels-per-unit="3">)", 1, 30, 1},
    };
    for (const Case& c : cases) {
        WorkDir dir;
        SvgArt art = SvgArt::Read(WriteSvg(dir, c.root));
        EXPECT_EQ(art.Pixels(c.defaultDensity, "art.svg"), std::make_pair(c.width, c.height)) << c.root;
    }
}

TEST(SvgArt, RefusesDrawingsItCannotSize) {
    const char* roots[] = {
        R"(<svg xmlns="http://www.w3.org/2000/svg">)",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="3in" height="2in">)",
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100">)",
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10" data-pixels-per-unit="-1">)",
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10">)"
        "<unclosed>",
    };
    for (const char* root : roots) {
        WorkDir dir;
        EXPECT_THROW(SvgArt::Read(WriteSvg(dir, root)), BakeError) << root;
    }

    WorkDir dir;
    // Reading succeeds because the density is not known yet; 4000 * 1.28 = 5120 is refused only in
    // Pixels, whose message uses the name passed to it rather than art.svg.
    SvgArt huge = SvgArt::Read(WriteSvg(dir, R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 4000 10">)"));
    try {
        huge.Pixels(1.28, "Scenes/Hills.svg");
        ADD_FAILURE() << "a 5120 pixel texture was allowed";
    } catch (const BakeError& error) { EXPECT_THAT(error.what(), HasSubstr("Scenes/Hills.svg: baked at 1.28")); }
}

} // namespace
} // namespace bake
