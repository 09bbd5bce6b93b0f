// From a .rig file and its drawing to the rig's JSON, atlas and atlas page.
#pragma once

#include "tools/bake/Image.h"
#include "tools/bake/rig/RigScript.h"
#include "tools/bake/rig/RigWriter.h"

namespace bake {

class Sheets;

struct RigSource {
    std::string name;
    RigScript script;
    std::string svg;  // expanded
    Box view;

    std::string pageFile() const { return name + ".atlas.png"; }
};

struct BakedRig {
    RigTexts texts;
    Image page;
};

// Quick: it draws nothing yet.
RigSource readRig(const fs::path& file, Sheets& sheets);
BakedRig bakeRig(const RigSource& source);

}  // namespace bake
