// SVG source files, with the imports, style rules and variables that are in force in each.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <pugixml.hpp>

#include "tools/bake/Expression.h"
#include "tools/bake/Job.h"

namespace bake {

// CSS properties and their values, in order.
using Declarations = std::vector<std::pair<std::string, std::string>>;
Declarations parseDeclarations(std::string_view style);

// Throws with the line and the reason if the text is not well-formed.
void parseXml(pugi::xml_document& document, std::string_view text);

struct StyleRule {
    std::string selector;  // ".class" or "element"
    Declarations declarations;
};

struct Sheet {
    fs::path name;  // relative to the source folder
    std::string text;
    pugi::xml_document document;
    std::multimap<std::string, pugi::xml_node, std::less<>> ids;
    // Direct and indirect imports, nearest first, and the palette.
    std::vector<const Sheet*> imports;
    // The imports' rules and variables come first, so that the sheet's own win.
    std::vector<StyleRule> rules;
    Scope scope;

    pugi::xml_node root() const { return document.document_element(); }
    // "bath/tools.svg:12", for messages.
    std::string locate(pugi::xml_node node) const;
};

// Reads each sheet once. Safe to use from several threads.
class Sheets {
public:
    explicit Sheets(fs::path sourceFolder) : folder_(std::move(sourceFolder)) {}

    const fs::path& folder() const { return folder_; }
    // `name` is relative to the source folder.
    const Sheet& load(const fs::path& name);

private:
    std::unique_ptr<Sheet> read(const fs::path& name);

    fs::path folder_;
    std::recursive_mutex mutex_;
    std::map<fs::path, std::unique_ptr<Sheet>> loaded_;
};

}  // namespace bake
