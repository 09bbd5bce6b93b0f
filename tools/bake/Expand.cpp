/*
 * Expands one element of a sheet into a standalone SVG document. expand() makes an Expander for a
 * single run: run() rebuilds the ancestors as plain groups to gather their variables and paint,
 * then emit() walks the element, giving each copy its own scope, while emitOnce() builds the copy
 * and comes back to emit() for children and used parts. What an attribute or style refers to by id
 * goes through find() and define() into the output's defs. framesOf() stands apart: it only works
 * out the sets of variables to draw a picture with.
 */
#include "tools/bake/Expand.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "tools/bake/Svg.h"
#include "tools/bake/Text.h"

namespace bake {
namespace {

using Names = std::set<std::string_view>;

// Drawn only where something refers to them.
const Names kDefinitions{"defs",   "symbol",         "clipPath",       "mask",  "filter", "pattern",
                         "marker", "linearGradient", "radialGradient", "style", "import", "title",
                         "desc"};
// Attributes that are acted on here and not passed on.
const Names kDirectives{"class",       "style",       "xmlns",      "xmlns:xlink",  "data-file",
                        "data-narrow", "data-frames", "data-table", "data-repeat",  "data-if",
                        "data-fit",    "data-grey",   "xlink:href", "data-outline", "href"};
// inlinePart() turns these into a translation and a viewport size, then removes them, as a plain
// group has no use for them.
const Names kPlacement{"x", "y", "width", "height"};

// Counts nested emit() calls, so plain children add to the depth as well as used parts.
constexpr int kDeepestNesting = 200;
// Limits one count in a data-repeat, and the span of one range in data-frames.
constexpr double kMostRepeats = 100'000;

bool isNamed(pugi::xml_node node, std::string_view name) {
    return node.name() == name;
}

// A node counts as inside itself. If either argument is empty the answer is false, which nearest()
// relies on when it has no starting place.
bool isInside(pugi::xml_node node, pugi::xml_node ancestor) {
    while (node && node != ancestor) node = node.parent();
    return node;
}

// An error that already says where it is.
struct LocatedError : Error {
    using Error::Error;
};

// The sheet travels with the node because rules, ids, imports and error locations are all looked
// up in the sheet. In find() the node may be empty, meaning no particular place in the sheet.
struct Element {
    const Sheet* sheet = nullptr;
    pugi::xml_node node;
};

// Variables are replaced before the text is split, so one variable may supply several cells or
// whole rows. "name size | cat 3 | dog 5" gives two rows, the first with name = cat and size = 3.
std::vector<Variables> tableRows(std::string_view table, const Scope& scope) {
    const auto lines = split(substitute(table, scope), '|');
    if (lines.size() < 2) throw Error("a table needs a row of names and a row of values");
    const auto names = words(lines.front());
    std::vector<Variables> rows;
    for (size_t line = 1; line < lines.size(); ++line) {
        const auto cells = words(lines[line]);
        if (cells.size() != names.size()) {
            throw Error(fmt::format("the row \"{}\" should have {} cells", lines[line], names.size()));
        }
        auto& row = rows.emplace_back();
        for (size_t column = 0; column < names.size(); ++column) row[names[column]] = cells[column];
    }
    return rows;
}

// A count of zero or less gives no rows, and so no copies of the element. A fraction rounds up:
// 2.5 gives 0, 1 and 2.
std::vector<Variables> countTo(const std::string& name, double count) {
    if (count > kMostRepeats) throw Error("too many repeats");
    std::vector<Variables> rows;
    for (int index = 0; index < count; ++index) rows.push_back({{name, std::to_string(index)}});
    return rows;
}

// Every row of `outer` joined with every row of `inner`.
std::vector<Variables> combine(const std::vector<Variables>& outer, const std::vector<Variables>& inner) {
    std::vector<Variables> rows;
    for (const auto& first : outer) {
        // insert() leaves existing keys alone, so `inner` wins where both rows have a name. Two
        // outer and three inner rows give six, with the inner one changing fastest.
        for (const auto& second : inner) rows.emplace_back(second).insert(first.begin(), first.end());
    }
    return rows;
}

std::vector<Variables> repeatsOf(pugi::xml_node node, const Scope& scope) {
    // Starts from one empty row, so an element without directives is copied once, and the first
    // combine() has something to join with.
    std::vector<Variables> rows(1);
    if (const auto table = node.attribute("data-table"); table && !node.attribute("data-file")) {
        rows = tableRows(table.value(), scope);
        // emplace() keeps the table's own value if it has a column called "i".
        for (size_t index = 0; index < rows.size(); ++index) rows[index].emplace("i", std::to_string(index));
    }
    if (const auto repeat = node.attribute("data-repeat")) {
        auto pieces = words(substitute(repeat.value(), scope));
        // A lone count gets the name "i": "4" is read as "i 4". Next to a table it hides the row's
        // index, since combine() prefers the later rows.
        if (pieces.size() == 1) pieces.insert(pieces.begin(), "i");
        if (pieces.empty() || pieces.size() % 2)
            throw Error("data-repeat takes a count, or names and counts");
        // "x 3 y 2" gives six rows, in which y runs through 0 and 1 for each x.
        for (size_t at = 0; at < pieces.size(); at += 2) {
            rows = combine(rows, countTo(pieces[at], toNumber(pieces[at + 1])));
        }
    }
    return rows;
}

// The element's rules, less what it says in attributes, and then its own style.
Declarations styleOf(const Element& element, const Scope& scope) {
    auto selectors = words(substitute(element.node.attribute("class").value(), scope));
    for (auto& selector : selectors) selector.insert(0, ".");
    Declarations style;
    // Rules for the element's name come first and class rules second. Later declarations win, both
    // in the CSS written out and in setVariables(), so a class beats an element name wherever the
    // two stand in the sheet.
    for (const bool byClass : {false, true}) {
        for (const auto& rule : element.sheet->rules) {
            if (byClass ? !std::ranges::count(selectors, rule.selector)
                        : !isNamed(element.node, rule.selector)) {
                continue;
            }
            for (const auto& declaration : rule.declarations) {
                if (!element.node.attribute(declaration.first.c_str())) style.push_back(declaration);
            }
        }
    }
    // Not checked against the attributes: the element's own style is kept whole, and coming last
    // it overrides the rules.
    for (auto& own : parseDeclarations(element.node.attribute("style").value()))
        style.push_back(std::move(own));
    return style;
}

// Stores "--plum" as "plum", the name under which var(--plum) looks it up. Declarations are taken
// in order, so a value may use a variable set just before it, and one that mentions itself reads
// the value known so far.
void setVariables(const Declarations& style, Scope& scope) {
    for (const auto& [name, value] : style) {
        if (name.starts_with("--")) scope.variables[name.substr(2)] = substitute(value, scope);
    }
}

// Of the sheet's elements with that id, the one that shares the closest ancestor with `from`.
pugi::xml_node nearest(const Sheet& sheet, std::string_view id, pugi::xml_node from) {
    std::vector<pugi::xml_node> candidates;
    for (auto [entry, end] = sheet.ids.equal_range(id); entry != end; ++entry) {
        // An element around `from` is no candidate, so a part can use another element that has the
        // same id as itself without running into a loop.
        if (!isInside(from, entry->second)) candidates.push_back(entry->second);
    }
    if (candidates.empty()) return {};
    // Climbs from `from` and stops at the first ancestor that holds a candidate. A single
    // candidate needs no climb.
    for (auto ancestor = from; ancestor && candidates.size() > 1; ancestor = ancestor.parent()) {
        for (const auto candidate : candidates) {
            if (isInside(candidate, ancestor)) return candidate;
        }
    }
    return candidates.front();
}

// Holds the state of one expansion. A failed run can leave callers_ and depth_ unbalanced, so an
// Expander is not to be run again after an error.
class Expander {
public:
    Expander(Sheets& sheets, Element start) : sheets_(sheets), callers_{start} {}

    std::string run(const Variables& variables) {
        const Element start = callers_.front();
        Scope scope{&start.sheet->scope, variables};
        auto parent = output_.append_child("svg");
        // Made before everything else because copying the ancestors' attributes may already call
        // define().
        defs_ = parent.append_child("defs");

        std::vector<pugi::xml_node> ancestors;
        // Stops short of the document node, the only one without a parent. For a sheet's root
        // element the list stays empty.
        for (auto node = start.node.parent(); node.parent(); node = node.parent()) {
            ancestors.insert(ancestors.begin(), node);
        }
        for (const auto node : ancestors) {
            const Element ancestor{start.sheet, node};
            // One scope is shared all the way down, outermost ancestor first, so an inner
            // ancestor's variable replaces an outer one of the same name.
            const auto style = styleOf(ancestor, scope);
            setVariables(style, scope);
            parent = parent.append_child("g");
            copyAttributes(ancestor, style, scope, parent);
            for (const auto name : {"transform", "viewBox", "x", "y", "width", "height", "id"}) {
                parent.remove_attribute(name);
            }
        }
        emit(start, scope, parent);
        return toText(output_);
    }

private:
    // Appends the element's copies, however many it asks for.
    void emit(const Element& element, const Scope& scope, pugi::xml_node parent) {
        try {
            if (++depth_ > kDeepestNesting) throw Error("a part uses itself");
            for (auto& variables : repeatsOf(element.node, scope)) {
                // The new scope points at the caller's, so the row's variables hide outer ones for
                // this copy only.
                emitOnce(element, Scope{&scope, std::move(variables)}, parent);
            }
            --depth_;
        } catch (const LocatedError&) {
            // This handler must stand before the one for Error, its base class. Otherwise each
            // enclosing emit() would put its own location in front of the innermost one.
            throw;
        } catch (const Error& error) {
            throw LocatedError(fmt::format("{}: {}", element.sheet->locate(element.node), error.what()));
        }
    }

    // Takes the scope by value: variables set by this element's style reach its attributes and
    // children, but not its siblings.
    void emitOnce(const Element& element, Scope scope, pugi::xml_node parent) {
        const auto source = element.node;
        const auto style = styleOf(element, scope);
        setVariables(style, scope);
        const auto directive = [&](const char* name) {
            return substitute(source.attribute(name).value(), scope);
        };
        // Tested after setVariables(), so the condition can use variables from the element's own
        // style.
        if (const auto test = source.attribute("data-if"); test && !isTrue(test.value(), scope)) return;
        if (isNamed(source, "image")) throw Error("<image> is not supported: draw it, or <use> a picture");

        const bool isViewport = isNamed(source, "svg") || isNamed(source, "symbol");
        // The second test finds a sheet's root, whose parent is the document. Such a root still
        // counts as a viewport, so its effects go inside the group it becomes.
        const bool isGroup = isNamed(source, "use") || !source.parent().parent() ||
                             (isNamed(source, "symbol") && !source.attribute("viewBox"));
        auto copy = parent.append_child(isGroup ? "g" : isViewport ? "svg" : source.name());
        copyAttributes(element, style, scope, copy);
        // Fills in only the sides that are missing. It has to come before inlinePart(), which
        // hands the group's size on to the viewport it inlines.
        if (source.attribute("data-narrow")) {
            if (!copy.attribute("width")) copy.append_attribute("width") = 1331;
            if (!copy.attribute("height")) copy.append_attribute("height") = 768;
        }

        if (isNamed(source, "use")) {
            inlinePart(element, scope, copy);
        } else {
            emitChildren(element, scope, copy);
        }
        // SVG allows no groups inside a clipPath, yet used parts leave them there.
        if (isNamed(copy, "clipPath")) flattenGroups(copy);

        // A viewport's effects go inside it, so that they are measured in its own units.
        const auto subject = [&] { return isViewport ? wrapChildren(copy) : copy = wrap(copy); };
        // Each call of subject() asks for a fresh group, so the outline and the grey filter do not
        // compete for one element's attributes, and the later effect encloses the earlier.
        if (source.attribute("data-outline")) addOutline(subject(), directive("data-outline"), scope);
        if (source.attribute("data-grey")) subject().append_attribute("filter") = greyFilter().c_str();
        if (source.attribute("data-fit")) {
            const Box box = fitBox(copy, toNumbers(directive("data-fit")));
            subject().append_attribute("data-fit") = box.text().c_str();
        }
    }

    // Definitions are skipped here and not in emit(), so that a symbol or gradient reached through
    // a reference is still expanded.
    void emitChildren(const Element& element, const Scope& scope, pugi::xml_node copy) {
        for (const auto child : element.node.children()) {
            if (child.type() != pugi::node_element) {
                copy.append_child(pugi::node_pcdata).set_value(substitute(child.value(), scope).c_str());
            } else if (!kDefinitions.contains(child.name())) {
                emit({element.sheet, child}, scope, copy);
            }
        }
    }

    void copyAttributes(const Element& element, const Declarations& style, const Scope& scope,
                        pugi::xml_node copy) {
        for (const auto attribute : element.node.attributes()) {
            if (kDirectives.contains(attribute.name())) continue;
            // Also catches an attribute written twice in the source, which the XML parser lets
            // through.
            if (copy.attribute(attribute.name()))
                throw Error(fmt::format("{} is given twice", attribute.name()));
            const std::string value = resolve(element, attribute.name(), attribute.value(), scope);
            copy.append_attribute(attribute.name()) = value.c_str();
        }
        // A link on anything but a use element, such as a gradient that borrows another's stops,
        // must point at a copy in the output, since the original stays behind in its sheet.
        if (const auto link = linkOf(element.node, scope); !link.empty() && !isNamed(element.node, "use")) {
            copy.append_attribute("href") = define(find(element, link, scope), scope, false).c_str();
        }
        std::string css;
        for (const auto& [name, value] : style) {
            // Variables are left out: their values have been substituted wherever they were
            // needed.
            if (!name.starts_with("--")) css += name + ":" + resolve(element, name, value, scope) + ";";
        }
        if (!css.empty()) copy.append_attribute("style") = css.c_str();
    }

    // Substitutes, and points a url(#id) at a definition in the output.
    std::string resolve(const Element& element, std::string_view name, std::string_view raw,
                        const Scope& scope) {
        std::string value = substitute(raw, scope);
        if (!value.starts_with("url(")) return value;
        const size_t close = value.find(')');
        if (close == value.npos) throw Error("\")\" is missing in " + value);
        const Element target = find(element, value.substr(4, close - 4), scope);
        // A clip-path may name an ordinary shape; define() then puts a clipPath around it.
        const bool needsClip = name == "clip-path" && !isNamed(target.node, "clipPath");
        return "url(" + define(target, scope, needsClip) + value.substr(close);
    }

    // A plain href wins over xlink:href. With neither, the result is empty.
    static std::string linkOf(pugi::xml_node node, const Scope& scope) {
        return substitute(node.attribute(node.attribute("href") ? "href" : "xlink:href").value(), scope);
    }

    // "file#id" is looked up in that sheet and its imports. "#id" is tried at the reference
    // itself, then at each caller from the innermost outwards, each time in the sheet first and
    // its imports second. The first hit wins.
    Element find(const Element& from, std::string_view link, const Scope& scope) {
        const size_t hash = link.find('#');
        if (hash == link.npos) throw Error(fmt::format("\"{}\" should name an #id", link));
        const auto id = link.substr(hash + 1);
        std::vector<Element> places;
        if (hash > 0) {
            places.push_back({&sheets_.load(link.substr(0, hash)), {}});
        } else {
            // A part may be handed an id that only its callers know.
            places.push_back(from);
            places.insert(places.end(), callers_.rbegin(), callers_.rend());
        }
        for (const auto& [sheet, node] : places) {
            if (const auto found = nearest(*sheet, id, node)) return {sheet, found};
            for (const Sheet* imported : sheet->imports) {
                if (const auto found = nearest(*imported, id, {})) return {imported, found};
            }
        }
        // Last resort: ids that contain an expression. While i is 3, "#leaf3" finds the element
        // whose id is written "leaf{i}", as long as it lies within the element being expanded.
        for (const auto& [pattern, node] : from.sheet->ids) {
            const bool computed = pattern.find('{') != pattern.npos && isInside(node, callers_.front().node);
            if (computed && substitute(pattern, scope) == id) return {from.sheet, node};
        }
        throw Error(fmt::format("nothing has the id \"{}\"", link));
    }

    // Emits an element that may belong to a sheet that was never imported, and so bring variables of its own.
    void emitForeign(const Element& element, const Scope& scope, pugi::xml_node parent) {
        Scope joined{&scope};
        const Sheet* first = callers_.front().sheet;
        if (element.sheet != first && !std::ranges::count(first->imports, element.sheet)) {
            for (const auto& variable : element.sheet->scope.variables) {
                // The sheet's variables serve only as defaults; a value the caller can already see
                // is kept.
                if (!scope.find(variable.first)) joined.variables.insert(variable);
            }
        }
        emit(element, joined, parent);
    }

    void inlinePart(const Element& use, const Scope& scope, pugi::xml_node group) {
        const Element part = find(use, linkOf(use.node, scope), scope);
        // The part is found before the push and expanded after it, so references inside the part
        // can also be resolved from where this use element stands.
        callers_.push_back(use);
        emitForeign(part, scope, group);
        callers_.pop_back();

        // The translation goes after the element's own transform, so it is measured in transformed
        // units: "scale(2)" with x = 5 becomes "scale(2) translate(5 0)", a shift of 10 outside.
        if (group.attribute("x") || group.attribute("y")) {
            setAttribute(
                group, "transform",
                fmt::format("{} translate({} {})", group.attribute("transform").value(),
                            group.attribute("x").as_string("0"), group.attribute("y").as_string("0")));
        }
        // A size on the use element overrides that of the inlined viewport, and has no effect on a
        // part that became a plain group.
        for (const auto side : {"width", "height"}) {
            const auto viewport = group.child("svg");
            if (viewport && group.attribute(side))
                setAttribute(viewport, side, group.attribute(side).value());
        }
        // data() serves as a C string here because the names all come from literals.
        for (const auto name : kPlacement) group.remove_attribute(name.data());
    }

    // Expands a gradient, clip or the like into the output's <defs>, and gives its "#id" there.
    std::string define(const Element& target, const Scope& scope, bool wrapInClip) {
        // emit() needs a parent to append to, so the target is first built in a holder. For a clip
        // the holder itself is the definition.
        auto holder = defs_.append_child(wrapInClip ? "clipPath" : "g");
        emitForeign(target, scope, holder);
        if (wrapInClip) {
            flattenGroups(holder);
            return keepDefinition(holder);
        }
        if (!holder.first_child()) throw Error("what is referred to is left out by its data-if");
        // Moved to the end, behind the definitions that expanding it has added. If the target
        // repeats, its first copy is used and the others go with the holder.
        const auto definition = defs_.append_move(holder.first_child());
        defs_.remove_child(holder);
        return keepDefinition(definition);
    }

    // Names a definition after its content, and drops it if an equal one is there already.
    std::string keepDefinition(pugi::xml_node definition) {
        // Removed before hashing, so that definitions differing only in id count as equal.
        // References inside them already carry names made from content, so equality reaches
        // through nested definitions too.
        definition.remove_attribute("id");
        const std::string id = fmt::format("d{:x}", std::hash<std::string>()(toText(definition)));
        if (defined_.insert(id).second) {
            definition.append_attribute("id") = id.c_str();
        } else {
            defs_.remove_child(definition);
        }
        return "#" + id;
    }

    std::string greyFilter() {
        // Parses the text into a new last child. Later calls add it again, and keepDefinition()
        // drops the duplicate.
        defs_.append_buffer(kGreyFilter.data(), kGreyFilter.size());
        return "url(" + keepDefinition(defs_.last_child()) + ")";
    }

    // "6 #fff" gives both number and colour. An empty value means 4 and the variable plum, or #000
    // where that is not set.
    static void addOutline(pugi::xml_node group, std::string_view how, const Scope& scope) {
        const auto pieces = words(how);
        const std::string color = pieces.size() > 1 ? pieces[1] : substitute("var(--plum, #000)", scope);
        outline(group, pieces.empty() ? 4 : toNumber(pieces[0]), color);
    }

    // Four numbers are the box itself. A margin is taken from the viewBox, or from width and
    // height if there is none: viewBox "0 0 100 80" with margin 10 is that box grown by -10. A
    // sheet's root has become a group by now, so it needs all four numbers.
    static Box fitBox(pugi::xml_node element, const std::vector<double>& numbers) {
        if (numbers.size() == 4) return {numbers[0], numbers[1], numbers[2], numbers[3]};
        if (numbers.size() > 1 || !isNamed(element, "svg")) {
            throw Error("data-fit takes a margin on a picture, and x y width height elsewhere");
        }
        auto view = toNumbers(element.attribute("viewBox").value());
        if (view.size() != 4) {
            view = {0, 0, element.attribute("width").as_double(), element.attribute("height").as_double()};
        }
        return Box{view[0], view[1], view[2], view[3]}.grown(numbers.empty() ? 0 : -numbers[0]);
    }

    static constexpr std::string_view kGreyFilter =
        R"(<filter filterUnits="userSpaceOnUse" x="-5000" y="-5000" width="10000" height="10000" )"
        R"(color-interpolation-filters="sRGB"><feColorMatrix type="saturate" values="0"/></filter>)";

    // Not owned. find() may load further sheets during a run, while callers_ holds pointers to
    // earlier ones, so loading must leave those in place.
    Sheets& sheets_;
    // The element being expanded, then each <use> on the way to the current one.
    std::vector<Element> callers_;
    pugi::xml_document output_;
    pugi::xml_node defs_;
    // Ids of the definitions kept in defs_ so far.
    std::set<std::string> defined_;
    int depth_ = 0;
};

// "1..3 7 open" gives five frames, with n = 1, 2, 3, 7 and open. A word without dots stays as it
// is written and need not be a number.
std::vector<Variables> frameValues(std::string_view list) {
    std::vector<Variables> frames;
    for (const std::string& word : words(list)) {
        const size_t dots = word.find("..");
        if (dots == word.npos) {
            frames.push_back({{"n", word}});
            continue;
        }
        const double first = toNumber(word.substr(0, dots));
        const double last = toNumber(word.substr(dots + 2));
        if (last < first || last - first > kMostRepeats) throw Error("bad range of frames " + word);
        // Steps by one from the first value, so "0.5..3" gives 0.5, 1.5 and 2.5.
        for (double n = first; n <= last; ++n) frames.push_back({{"n", formatNumber(n)}});
    }
    if (frames.empty()) throw Error("data-frames is empty");
    return frames;
}

}  // namespace

std::string expand(Sheets& sheets, const Sheet& sheet, pugi::xml_node element, const Variables& variables) {
    return Expander(sheets, {&sheet, element}).run(variables);
}

std::vector<Variables> framesOf(pugi::xml_node picture, const Scope& scope) {
    const auto list = picture.attribute("data-frames");
    const auto table = picture.attribute("data-table");
    // Without a list there is one empty set, which combine() can still join with each row of a
    // table.
    auto frames = list ? frameValues(substitute(list.value(), scope)) : std::vector<Variables>(1);
    const double count = static_cast<double>(frames.size());
    // Adds only the names a row lacks, so n from data-frames and columns of a table keep their
    // values. For four frames t is 0, 1/3, 2/3 and 1, while phase is 0, 90, 180 and 270, stopping
    // short of the full turn that would repeat the first frame. A single frame gets t = 0.
    const auto number = [](std::vector<Variables>& rows) {
        const double total = static_cast<double>(rows.size());
        double index = 0;
        for (auto& row : rows) {
            row.insert({{"n", formatNumber(index + 1)},
                        {"frame", formatNumber(index)},
                        {"frames", formatNumber(total)},
                        {"t", formatNumber(index / std::max(1.0, total - 1))},
                        {"phase", formatNumber(360 * index / total)}});
            ++index;
        }
    };
    // With both, each row of the table has all the frames.
    if (count > 1 || !table) number(frames);
    if (table) {
        frames = combine(frames, tableRows(table.value(), scope));
        // Takes effect only if there was a single frame: two rows then count as two frames. Three
        // frames with two rows were numbered before the join, so all six sets say frames = 3.
        number(frames);
    }
    return frames;
}

}  // namespace bake
