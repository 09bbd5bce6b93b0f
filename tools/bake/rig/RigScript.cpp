/*
 * Turns a rig script into units, bones and clips by walking its statements in order and handing
 * the larger ones to small helpers. A bone has to be defined before another statement can name it;
 * only the root exists from the start. Once a clip has begun, statements with no meaning of their
 * own here are stored with it unread, while keywords such as "bone" or "origin" still act on the
 * whole rig.
 */
#include "tools/bake/rig/RigScript.h"

#include <fmt/format.h>

namespace bake {
namespace {

int boneNamed(const RigScript& script, const Statement& statement, std::size_t word) {
    if (const auto bone = engine::indexOfName(script.bones, statement.word(word))) return *bone;
    statement.fail(fmt::format("no bone \"{}\" has been defined yet", statement.word(word)));
}

engine::Vec2 lastPoint(const Statement& statement, std::size_t word) {
    statement.allowWords(word + 2);
    return {statement.number(statement.word(word)), statement.number(statement.word(word + 1))};
}

float onlyFactor(const Statement& statement) {
    statement.allowWords(2);
    return statement.positive(statement.word(1));
}

void addBone(RigScript& script, const Statement& statement) {
    const std::string& name = statement.word(1);
    if (engine::indexOfName(script.bones, name))
        statement.fail(fmt::format("bone \"{}\" is defined twice", name));
    // The parent is looked up before the new bone is added, so a bone cannot be its own parent,
    // and parents come before their children in the list.
    script.bones.push_back({name, boneNamed(script, statement, 2), lastPoint(statement, 3)});
}

void poseBone(RigScript& script, const Statement& statement) {
    // A second pose for the same bone replaces the first entirely: an option it leaves out goes
    // back to its default.
    BoneSource& bone = script.bones[boneNamed(script, statement, 1)];
    Settings options = statement.optionsFrom(2);
    bone.turn = statement.number(Statement::take(options, "turn", "0"));
    bone.move = statement.pair(Statement::take(options, "move", "0,0"));
    bone.scale = statement.factors(Statement::take(options, "scale", "1"));
    statement.rejectLeftovers(options);
}

void beginClip(RigScript& script, const Statement& statement) {
    ClipSource clip{statement.word(1), statement.keyword() == "animation"};
    // An animation must give its length. A motion may leave it out, and the optional then stays
    // empty.
    if (clip.isAnimation || statement.words.size() > 2) clip.length = statement.positive(statement.word(2));
    clip.isOverlay = clip.isAnimation && statement.words.back() == "overlay";
    statement.allowWords(clip.isOverlay ? 4 : 3);
    // A later clip replaces an earlier one of the same name and moves to the end, where the lines
    // that follow are added to it.
    std::erase_if(script.clips, [&](const ClipSource& earlier) { return earlier.name == clip.name; });
    script.clips.push_back(std::move(clip));
}

}  // namespace

RigScript parseRigScript(const std::filesystem::path& file, const std::filesystem::path& assets) {
    RigScript script{std::filesystem::path(file).replace_extension(".svg")};
    for (const Statement& statement : readStatements(file, assets)) {
        // Built from the split words, so a change to comments, blank lines or spacing between
        // words leaves the text as it was.
        script.text += fmt::format("{}\n", fmt::join(statement.words, "\t"));
        const std::string& keyword = statement.keyword();
        if (keyword == "origin") {
            script.bones.front().pivot = lastPoint(statement, 1);
        } else if (keyword == "scale" && statement.words.size() == 2) {  // with a bone and keys, it animates
            script.scale = onlyFactor(statement);
        } else if (keyword == "raster") {
            script.raster = onlyFactor(statement);
        } else if (keyword == "drawing") {
            script.drawing = fileNamedBy(statement, assets);
        } else if (keyword == "bone") {
            addBone(script, statement);
        } else if (keyword == "pose") {
            poseBone(script, statement);
        } else if (keyword == "animation" || keyword == "motion") {
            beginClip(script, statement);
        } else if (script.clips.empty()) {
            statement.fail(fmt::format("unexpected \"{}\" outside an animation", keyword));
        } else {
            script.clips.back().lines.push_back(statement);
        }
    }
    return script;
}

}  // namespace bake
