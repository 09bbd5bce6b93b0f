// Measures what the game's frames cost: `bench sprites N`, and one sub-command for each other measure.
#include "tools/bench/Bench.h"

int main(int argc, char** argv) {
    CLI::App program("Measures the time that the engine takes to draw a frame.", "bench");
    program.require_subcommand(1);
    bench::addSprites(program);
    bench::addPose(program);
    bench::addFlush(program);
    bench::addGame(program);
    bench::addPictures(program);
    try {
        program.parse(argc, argv);
    } catch (const CLI::ParseError& failure) {
        return program.exit(failure);
    }
    return 0;
}
