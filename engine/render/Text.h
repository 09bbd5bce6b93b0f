// Sets text in any script, in the machine's fonts.
#pragma once

#include <string>

#include "engine/render/Image.h"

namespace engine {

// White on transparent, as large as the text's lines; empty for an empty text. A rounded font stands in when
// the named one is not installed, and other fonts for the letters that it lacks.
// A text that shows letters as boxes is logged.
Image renderText(const std::string& text, const std::string& font, float size);
// How many of the text's letters no installed font can show.
int missingGlyphs(const std::string& text, const std::string& font);

}  // namespace engine
