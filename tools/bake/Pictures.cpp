/*
 * Plans one PNG job for each frame of each nested svg element that has a data-file attribute.
 * Expansion happens while planning, so that the recipe can hold the finished drawing; rendering
 * waits until the job runs.
 */
#include <fmt/format.h>

#include <cmath>

#include "tools/bake/Expand.h"
#include "tools/bake/Image.h"
#include "tools/bake/Sources.h"
#include "tools/bake/Text.h"

namespace bake {
namespace {

// The game stretches full-screen backgrounds by this much.
constexpr double kBackgroundStretch = 1.3;

Job planPicture(Sheets& sheets, const Sheet& sheet, pugi::xml_node picture, const Variables& variables) {
    const std::string svg = expand(sheets, sheet, picture, variables);
    const std::string name =
        substitute(picture.attribute("data-file").value(), Scope{&sheet.scope, variables});
    if (!name.ends_with(".png")) throw Error(fmt::format("\"{}\" should end in .png", name));

    pugi::xml_document expanded;
    parseXml(expanded, svg);
    // The size comes from the expanded drawing, not the source element. A missing node or
    // attribute reads as 0 and ends in the error below.
    const auto viewport = expanded.select_node("/svg/g//svg").node();
    const Box view{0, 0, viewport.attribute("width").as_double(), viewport.attribute("height").as_double()};
    if (view.empty()) throw Error(fmt::format("\"{}\" needs a width and a height", name));
    // The view keeps its full width, so the drawing is squeezed: 1300 wide is stored as 1000, and
    // the game's stretch restores it.
    const int width = std::lround(view.width / (picture.attribute("data-narrow") ? kBackgroundStretch : 1));
    const int height = std::lround(view.height);

    // The width is in the recipe because it also depends on the stretch factor. The function
    // captures copies, since it runs after this call has returned.
    return {{name}, fmt::format("picture 1 {} {}", width, svg), [=](const fs::path& folder) {
                writePng(folder / name, renderSvg(svg, view, width, height));
            }};
}

}  // namespace

Jobs planPictures(const Source& source) {
    const Sheet& sheet = source.sheets.load(source.name);
    Jobs jobs;
    for (const auto& found : sheet.root().select_nodes(".//svg[@data-file]")) {
        const auto picture = found.node();
        try {
            for (const auto& variables : framesOf(picture, sheet.scope)) {
                jobs.push_back(planPicture(source.sheets, sheet, picture, variables));
            }
        } catch (const Error& error) {
            throw Error(fmt::format("\"{}\": {}", picture.attribute("data-file").value(), error.what()));
        }
    }
    return jobs;
}

}  // namespace bake
