/*
 * Turns a rig's atlas and JSON file into shared, read-only skeleton data. Nodes ask through
 * loadSkeletonForNode, which prefers an installed loader and otherwise reads the files anew.
 * Failures end as a log entry and a null pointer, not as an exception for bad atlas or skeleton
 * data.
 */
#include "engine/skeleton/SkeletonFiles.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

SkeletonLoader& loader() {
    static SkeletonLoader instance;
    return instance;
}

}  // namespace

std::shared_ptr<const SkeletonData> loadSkeleton(std::string_view jsonFile, std::string_view atlasFile,
                                                 float scale) {
    constexpr std::string_view kAtlasError = "Error reading atlas file.";
    const auto atlas = files().read(atlasFile);
    // The atlas comes first, so when both files are missing only its error is logged.
    if (!atlas) {
        logLine(kAtlasError);
        return nullptr;
    }
    const auto json = files().read(jsonFile);
    if (!json) {
        logLine("Error reading skeleton data file.");
        return nullptr;
    }
    try {
        return std::make_shared<SkeletonData>(parseSkeleton(*json, *atlas, scale));
    } catch (const AtlasError& error) {
        reportMissing(atlasFile, fmt::format("{} {}", kAtlasError, error.what()));
    } catch (const SkeletonError& error) {
        reportMissing(jsonFile, error.what());
    }
    return nullptr;
}

void setSkeletonLoader(SkeletonLoader replacement) {
    // An empty function brings back the default, since loadSkeletonForNode tests the loader before
    // calling it.
    loader() = std::move(replacement);
}

std::shared_ptr<const SkeletonData> loadSkeletonForNode(std::string_view jsonFile, std::string_view atlasFile,
                                                        float scale) {
    return loader() ? loader()(jsonFile, atlasFile, scale) : loadSkeleton(jsonFile, atlasFile, scale);
}

}  // namespace engine
