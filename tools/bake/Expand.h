// Turns an element of a sheet into self-contained SVG: parts inlined, repeats unrolled, classes applied and
// variables replaced. The result holds only what the element uses, which makes it a good recipe for a job.
#pragma once

#include "tools/bake/Sheet.h"

namespace bake {

// Gives `<svg><defs>...</defs>ELEMENT</svg>`, without a size, for renderSvg() and inkBox(). The element sees
// the variables and paint of its ancestors, but not their transforms. Ids and any data-* attributes that mean
// nothing here are kept, also inside used parts. A sheet's root element may be given.
std::string expand(Sheets& sheets, const Sheet& sheet, pugi::xml_node element,
                   const Variables& variables = {});

// The variables of each picture that an element's data-frames and data-table ask for; one set if it has
// neither.
std::vector<Variables> framesOf(pugi::xml_node picture, const Scope& scope);

}  // namespace bake
