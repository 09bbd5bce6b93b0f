/*
 * Turns XML property lists into a tree of Plist values and reads numbers from their texts. load()
 * fetches a file and hands it to parse(), where PlistReader walks the pugixml document and copies
 * what it needs, so the tree outlives both buffer and document. A dictionary whose keys and values
 * do not pair up, or nesting that is too deep, voids the whole result. Scalars stay as text, and
 * the as... functions convert them at each call.
 */
#include "engine/storage/Plist.h"

#include <algorithm>
#include <array>
#include <pugixml.hpp>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Numbers.h"

namespace engine {
namespace {

// Lookups return references, so a miss needs an object that outlives them. It has no items, so a
// further lookup on it ends here again.
const Plist kAbsent;
constexpr int kDeepestNesting = 64;

// Reads `text` against a pattern in which '#' stands for a number and blanks may come anywhere between.
template <std::size_t Count>
std::array<float, Count> readNumbers(std::string_view text, std::string_view pattern) {
    std::array<float, Count> numbers{};
    auto next = numbers.begin();
    for (const char expected : pattern) {
        text = trimmed(text);
        if (expected != '#') {
            if (!text.starts_with(expected)) return {};
            text.remove_prefix(1);
            continue;
        }
        // For "{3, 4}" and the pattern "{#,#}", the first field is "3", up to the comma, and the
        // second is "4", up to the brace.
        const std::string_view field = text.substr(0, text.find_first_of(",}"));
        const auto number = parseNumber<float>(field);
        // Numbers already read are dropped too, so a caller gets all zeros and never half a point.
        if (!number) return {};
        *next++ = *number;
        text.remove_prefix(field.size());
    }
    return numbers;
}

}  // namespace

struct PlistReader {
    static std::optional<Plist> read(pugi::xml_node element, int depth = 0) {
        // A missing element ends here as well, such as an empty plist or a last key without a
        // value, so callers pass children on unchecked. The depth limit bounds the recursion.
        if (!element || depth > kDeepestNesting) return std::nullopt;
        const std::string_view tag = element.name();
        Plist value;
        value.exists_ = true;
        if (tag != "dict" && tag != "array") {
            // Booleans carry their value in the tag, so the tag becomes the text that asBool()
            // compares.
            value.text_ = tag == "true" || tag == "false" ? tag : element.text().get();
            return value;
        }
        for (auto child = element.first_child(); child; child = child.next_sibling()) {
            std::string key;
            if (tag == "dict") {
                if (std::string_view(child.name()) != "key") return std::nullopt;
                key = child.text().get();
                // Steps from the key to its value; the loop's own step then leads to the next key.
                child = child.next_sibling();
            }
            auto item = read(child, depth + 1);
            if (!item) return std::nullopt;
            item->key_ = std::move(key);
            value.items_.push_back(std::move(*item));
        }
        return value;
    }
};

std::optional<Plist> Plist::load(std::string_view file) {
    const auto xml = files().read(file);
    if (!xml) return std::nullopt;
    auto root = parse(*xml);
    if (!root) reportMissing(file, "not a property list");
    return root;
}

std::optional<Plist> Plist::parse(std::string_view xml) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size())) return std::nullopt;
    return PlistReader::read(document.child("plist").first_child());
}

const Plist& Plist::operator[](std::string_view key) const {
    // The search is linear, and the first of several equal keys wins.
    const auto found = std::ranges::find(items_, key, &Plist::key_);
    return found == items_.end() ? kAbsent : *found;
}

const Plist& Plist::operator[](std::size_t index) const {
    return index < items_.size() ? items_[index] : kAbsent;
}

float Plist::asFloat(float fallback) const {
    return parseNumber<float>(text_).value_or(fallback);
}

int Plist::asInt(int fallback) const {
    const auto number = parseNumber<double>(text_);
    // Going through double lets "3.7" give 3 and "1e12" give the largest int instead of the
    // fallback.
    return number ? saturatedInt(*number) : fallback;
}

bool Plist::asBool(bool fallback) const {
    if (text_ == "true") return true;
    if (text_ == "false") return false;
    return asInt(fallback) != 0;
}

Vec2 pointFromString(std::string_view text) {
    const auto [x, y] = readNumbers<2>(text, "{#,#}");
    return {x, y};
}

Rect rectFromString(std::string_view text) {
    const auto [x, y, width, height] = readNumbers<4>(text, "{{#,#},{#,#}}");
    return {x, y, width, height};
}

}  // namespace engine
