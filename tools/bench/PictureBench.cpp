// `bench pictures FOLDER`: what it costs to load each PNG picture of a folder, such as the baked assets, as
// the texture cache does: reading the file, decoding it, and making its texture. Building a scene is mostly
// this.
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "tools/bench/Bench.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

// The steady clock never runs backwards, so a span cannot come out negative, and the double keeps
// the part below a millisecond that small pictures depend on.
double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// How much of a picture's ink box, in cells of kCell texels, is wholly transparent, wholly opaque, or mixed,
// each cell judged with one texel more all round, which the filter reaches into.
constexpr int kCell = 32;
// Areas rather than counts of cells: cellsOf fills them in texels, and run adds them up again in
// megapixels.
struct Cells {
    double empty = 0;
    double opaque = 0;
    double mixed = 0;
};

// Walks the picture in cells from the top left and adds each cell's area to just one of the three
// sums, so together they come to width times height. A picture without texels gives three zeros.
Cells cellsOf(const engine::Image& image) {
    Cells cells;
    for (int top = 0; top < image.height; top += kCell) {
        for (int left = 0; left < image.width; left += kCell) {
            int transparent = 0;
            int solid = 0;
            int seen = 0;
            // The ring of one texel is cut off at the picture's sides. In a tall picture the cell
            // at top 0 looks at rows 0 to 32, and the one at top 32 at rows 31 to 64.
            for (int y = std::max(top - 1, 0); y < std::min(top + kCell + 1, image.height); ++y) {
                for (int x = std::max(left - 1, 0); x < std::min(left + kCell + 1, image.width); ++x) {
                    const auto alpha = image.at(x, y).a;
                    transparent += alpha == 0;
                    solid += alpha == 255;
                    ++seen;
                }
            }
            // Only the cell's own texels count as area, not the ring, or neighbours would be
            // counted twice. With a width of 70 the cells start at 0, 32 and 64, and the last is 6
            // wide. An opaque cell with one clear texel in its ring goes to mixed.
            const double area = std::min(kCell, image.width - left) * std::min(kCell, image.height - top);
            (transparent == seen ? cells.empty : solid == seen ? cells.opaque : cells.mixed) += area;
        }
    }
    return cells;
}

// One row of the report; the three times are in milliseconds.
struct Loaded {
    std::string file;
    Cells cells;
    int width = 0;
    int height = 0;
    double read = 0;
    double decode = 0;
    double texture = 0;
    double total() const { return read + decode + texture; }
};

void run(const std::filesystem::path& folder, int shown) {
    // Opened before any picture is loaded, since making a texture needs the window's GL context.
    const auto window = openWindow();
    std::vector<Loaded> pictures;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // The match is exact, so a name ending in .PNG is passed over, and folders inside this one
        // are not entered.
        if (entry.path().extension() != ".png") continue;
        Loaded loaded{.file = entry.path().filename().string()};
        auto start = Clock::now();
        std::ifstream file(entry.path(), std::ios::binary);
        std::stringstream bytes;
        bytes << file.rdbuf();
        // This copy out of the stream falls before the clock is read, so it counts as reading.
        const std::string text = bytes.str();
        loaded.read = millisecondsSince(start);
        start = Clock::now();
        const auto image = engine::decodePng(text);
        loaded.decode = millisecondsSince(start);
        // A file that does not decode leaves no row, so its reading and decoding times are missing
        // from the sums too.
        if (!image) continue;
        // Sorting the texels into cells happens between two timed stretches, so it adds to none of
        // the times.
        loaded.cells = cellsOf(*image);
        loaded.width = image->width;
        loaded.height = image->height;
        start = Clock::now();
        {
            // The block ends after the clock has been read, so letting go of the texture is not
            // part of its time.
            const engine::Ref texture(new engine::Texture(*image, loaded.file));
            // GL may put off work it has been given, so the clock is read only after this call.
            finishDrawing();
            loaded.texture = millisecondsSince(start);
        }
        pictures.push_back(loaded);
    }
    std::ranges::sort(pictures, [](const Loaded& a, const Loaded& b) { return a.total() > b.total(); });
    Loaded sum;
    double megapixels = 0;
    Cells cells;
    for (const Loaded& loaded : pictures) {
        // The sums are whole numbers held exactly, so a fully opaque picture gives equality: 64 x
        // 64 makes four cells of 1024, and 4096 is not less than 4096. Such pictures are left out
        // here but still count in megapixels, so the cells can add up to less than that figure.
        if (loaded.cells.opaque < loaded.width * static_cast<double>(loaded.height)) {
            cells.empty += loaded.cells.empty / 1e6;
            cells.opaque += loaded.cells.opaque / 1e6;
            cells.mixed += loaded.cells.mixed / 1e6;
        }
        sum.read += loaded.read;
        sum.decode += loaded.decode;
        sum.texture += loaded.texture;
        megapixels += loaded.width * static_cast<double>(loaded.height) / 1e6;
    }
    fmt::print("pictures={} megapixels={:.1f} read_ms={:.1f} decode_ms={:.1f} texture_ms={:.1f}\n",
               pictures.size(), megapixels, sum.read, sum.decode, sum.texture);
    fmt::print(
        "pictures with some transparency, in megapixels of {}-texel cells: empty={:.1f} opaque={:.1f} "
        "mixed={:.1f}\n",
        kCell, cells.empty, cells.opaque, cells.mixed);
    // The sort has put the slowest first. Asking for more than there are lists them all, and zero
    // or a negative number lists none.
    for (int k = 0; k < std::min<int>(shown, std::ssize(pictures)); ++k) {
        const Loaded& loaded = pictures[k];
        fmt::print("  {} {}x{} read_ms={:.2f} decode_ms={:.2f} texture_ms={:.2f}\n", loaded.file,
                   loaded.width, loaded.height, loaded.read, loaded.decode, loaded.texture);
    }
}

}  // namespace

void addPictures(CLI::App& program) {
    struct Options {
        std::string folder;
        int shown = 10;
    };
    // Parsing happens after this function has returned, and writes into these fields by reference,
    // so the callback's copy of the pointer has to keep them alive.
    auto options = std::make_shared<Options>();
    CLI::App* command = program.add_subcommand(
        "pictures", "Times reading, decoding and making a texture of every PNG in FOLDER");
    command->add_option("FOLDER", options->folder, "Such as the build's baked assets")
        ->required()
        ->check(CLI::ExistingDirectory);
    command->add_option("--shown", options->shown, "How many of the slowest to list (10 by default)");
    command->callback([options] { run(options->folder, options->shown); });
}

}  // namespace bench
