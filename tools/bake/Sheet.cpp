/*
 * Loads SVG sources and works out which ids, rules and variables each one sees. Sheets::load()
 * keeps one Sheet per normalised path; on first use read() parses the file, merges in its imports
 * by calling load() for each, and then indexes the sheet's own elements and styles. That order
 * lets a sheet's variables build on imported ones and override them.
 */
#include "tools/bake/Sheet.h"

#include <fmt/format.h>

#include <algorithm>

#include "tools/bake/Text.h"

namespace bake {
namespace {

const fs::path kPalette = "palette.svg";

ptrdiff_t lineAt(std::string_view text, size_t offset) {
    return 1 + std::ranges::count(text.substr(0, offset), '\n');
}

std::string withoutComments(std::string css) {
    for (size_t start = 0; (start = css.find("/*", start)) != css.npos;) {
        const size_t end = css.find("*/", start + 2);
        // An unclosed comment runs to the end of the text. The search resumes at the same place,
        // since the rest has moved up.
        css.erase(start, end == css.npos ? end : end + 2 - start);
    }
    return css;
}

void addRule(Sheet& sheet, const std::string& selector, const Declarations& declarations) {
    if (selector == ":root") {
        for (const auto& [name, value] : declarations) {
            if (!name.starts_with("--")) throw Error(":root may only set variables");
            // Substituted at once, so a value can use only variables set before it, here or in an
            // import. "--ink" is stored as "ink".
            sheet.scope.variables[name.substr(2)] = substitute(value, sheet.scope);
        }
    } else if (selector.find_first_of(" >+~:[#*") != selector.npos ||
               selector.find('.', 1) != selector.npos) {
        throw Error(fmt::format("the selector \"{}\" is neither .class nor element", selector));
    } else {
        sheet.rules.push_back({selector, declarations});
    }
}

// Only braces at depth 0 open and close a rule, so "{a}" inside a value stays part of it. Whatever
// is left after the last complete rule, such as an unclosed one, is an error.
void readStyle(Sheet& sheet, std::string_view css) {
    size_t start = 0;
    size_t open = 0;
    int depth = 0;  // values may hold {expressions}
    for (size_t at = 0; at < css.size(); ++at) {
        if (css[at] == '{' && depth++ == 0) open = at;
        if (css[at] != '}' || --depth != 0) continue;
        const auto declarations = parseDeclarations(css.substr(open + 1, at - open - 1));
        for (const auto& selector : split(css.substr(start, open - start), ',')) {
            addRule(sheet, selector, declarations);
        }
        start = at + 1;
    }
    if (!trim(css.substr(start)).empty()) throw Error("unbalanced braces in <style>");
}

void index(Sheet& sheet, pugi::xml_node parent) {
    for (const auto node : parent.children()) {
        // Ids may repeat; the multimap keeps them all. The root's own id is not recorded, as the
        // walk starts at its children.
        if (const auto id = node.attribute("id")) sheet.ids.emplace(id.value(), node);
        if (node.name() == std::string_view("style")) readStyle(sheet, withoutComments(node.text().get()));
        index(sheet, node);
    }
}

void addImport(Sheet& sheet, const Sheet& imported) {
    if (std::ranges::count(sheet.imports, &imported)) return;
    // Going backwards while inserting at the front keeps the order: importing A, which has [B, P],
    // into a sheet with [P] gives [A, B, P].
    for (auto inner = imported.imports.rbegin(); inner != imported.imports.rend(); ++inner) {
        if (!std::ranges::count(sheet.imports, *inner)) sheet.imports.insert(sheet.imports.begin(), *inner);
    }
    sheet.imports.insert(sheet.imports.begin(), &imported);
    sheet.rules.insert(sheet.rules.end(), imported.rules.begin(), imported.rules.end());
    for (const auto& [name, value] : imported.scope.variables) sheet.scope.variables[name] = value;
}

}  // namespace

Declarations parseDeclarations(std::string_view style) {
    Declarations declarations;
    for (const std::string_view piece : split(style, ';')) {
        // Only the first colon separates, so a value may contain more of them.
        const size_t colon = piece.find(':');
        if (colon == piece.npos) throw Error(fmt::format("\":\" is missing in the style \"{}\"", piece));
        declarations.emplace_back(trim(piece.substr(0, colon)), trim(piece.substr(colon + 1)));
    }
    return declarations;
}

void parseXml(pugi::xml_document& document, std::string_view text) {
    const auto result = document.load_buffer(text.data(), text.size());
    if (!result) throw Error(fmt::format("line {}: {}", lineAt(text, result.offset), result.description()));
}

std::string Sheet::locate(pugi::xml_node node) const {
    return fmt::format("{}:{}", name.string(), lineAt(text, node.offset_debug()));
}

const Sheet& Sheets::load(const fs::path& name) {
    // Held during the whole read. It has to be recursive, because read() calls load() again on the
    // same thread for each import.
    const std::lock_guard lock(mutex_);
    // The empty entry marks a sheet as being read. An import that leads back to it finds the entry
    // without a sheet and throws below, instead of recursing for ever.
    const auto [entry, isNew] = loaded_.try_emplace(name.lexically_normal());
    if (isNew) {
        try {
            entry->second = read(entry->first);
        } catch (...) {
            // Otherwise the empty entry would stay, and a later load would wrongly report a
            // circular import.
            loaded_.erase(entry);
            throw;
        }
    }
    if (!entry->second) throw Error(name.string() + " imports itself");
    return *entry->second;
}

std::unique_ptr<Sheet> Sheets::read(const fs::path& name) {
    auto sheet = std::make_unique<Sheet>();
    sheet->name = name;
    sheet->text = readFile(folder_ / name);
    parseXml(sheet->document, sheet->text);

    std::vector<fs::path> imports;
    // The palette comes first, so other imports can override it. It must not import itself, and it
    // cannot import another sheet either, since that one would import the palette in turn.
    if (name != kPalette && fs::exists(folder_ / kPalette)) imports.push_back(kPalette);
    for (const auto import : sheet->root().children("import"))
        imports.push_back(import.attribute("href").value());
    for (const auto& import : imports) {
        try {
            addImport(*sheet, load(import));
        } catch (const Error& error) {
            throw Error(fmt::format("importing {}: {}", import.string(), error.what()));
        }
    }
    // Comes after the imports, because later rules and variables win.
    index(*sheet, sheet->root());
    return sheet;
}

}  // namespace bake
