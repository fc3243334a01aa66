/*
 * Works out the pixel size from the drawing first, then has rsvg-convert render at that width and
 * height into a partial file, which goes through MakeUnfiltered before it is published.
 */
#include "bake_steps.h"
#include "run_command.h"
#include "svg_art.h"
#include "unfiltered_png.h"
#include "work_dir.h"

namespace bake {

void BakeSvg(const std::filesystem::path& in, const std::filesystem::path& out, double defaultPixelsPerUnit) {
    auto [width, height] = SvgArt::Read(in).Pixels(defaultPixelsPerUnit, in.string());
    PartialFile partial(out);
    RunChecked({"rsvg-convert", "--width", std::to_string(width), "--height", std::to_string(height), "--format", "png",
                "--output", partial.String(), in.string()});
    MakeUnfiltered(partial.Path());
    partial.Publish();
}

} // namespace bake
