// Runs the sound tools: one program at a time, without a shell, so that names with blanks and quotes pass
// through untouched.
#pragma once

#include <string>
#include <vector>

#include "tools/bake/Job.h"

namespace bake {

// Runs `program` with `arguments` in `folder` and returns what it printed. Throws an Error that names the
// program and ends with the last thing it said when it cannot start, is killed or exits with a failure.
std::string run(const std::string& program, const std::vector<std::string>& arguments,
                const fs::path& folder = ".");

// Throws unless a tool left a file of at least `least` bytes at `path`: several of them can succeed
// without writing anything.
void expectWritten(const fs::path& path, const std::string& tool, std::uintmax_t least = 1);

}  // namespace bake
