/*
 * Starts a tool as a child process, waits for it and turns its exit into either its output or an
 * Error. Both output streams go to a temporary file that is read back once the child has ended,
 * and its last line explains a failing status.
 */
#include "tools/bake/sound/Process.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "tools/bake/Text.h"

namespace bake {
namespace {

// The last non-blank line, which is where tools put their reason.
std::string lastWords(std::string_view said) {
    std::string_view text = trim(said);
    const size_t start = text.find_last_of('\n');
    // "one\ntwo\n" becomes ": two"; a tool that said nothing adds nothing to the message.
    text = trim(start == text.npos ? text : text.substr(start + 1));
    return text.empty() ? std::string() : fmt::format(": {}", text);
}

}  // namespace

std::string run(const std::string& program, const std::vector<std::string>& arguments,
                const fs::path& folder) {
    // Everything the child needs is made before fork: between fork and exec only async-signal-safe calls.
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const std::string place = folder.string();

    // One file catches both streams, in the order that they were written, without a pipe to drain.
    std::string logName = (fs::temp_directory_path() / "bake-tool-XXXXXX").string();
    // The copies that dup2 makes lack the close-on-exec flag, so the tool inherits those and not
    // this descriptor.
    const int log = mkostemp(logName.data(), O_CLOEXEC);
    if (log < 0) throw Error(fmt::format("cannot run {}: {}", program, std::strerror(errno)));
    // The nameless file lives until its last descriptor is closed, so nothing is left behind
    // however this ends.
    unlink(logName.c_str());

    const pid_t child = fork();
    if (child == 0) {
        // A tool that reads its input meets the end at once instead of waiting on a terminal.
        const int nothing = open("/dev/null", O_RDONLY);
        if (nothing < 0 || dup2(nothing, 0) < 0 || dup2(log, 1) < 0 || dup2(log, 2) < 0 ||
            chdir(place.c_str()) != 0) {
            // _exit leaves the buffers copied from the parent unflushed. 126 marks a failed setup,
            // 127 below a failed exec.
            _exit(126);
        }
        execvp(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    const bool waited = child > 0 && waitpid(child, &status, 0) == child;

    std::string said;
    // The child's writes moved the offset that both processes share, so reading must go back to
    // the start.
    lseek(log, 0, SEEK_SET);
    char buffer[4096];
    for (ssize_t got; (got = read(log, buffer, sizeof buffer)) > 0;) said.append(buffer, got);
    close(log);

    if (!waited) throw Error(fmt::format("cannot run {}", program));
    if (WIFSIGNALED(status))
        throw Error(fmt::format("{} was killed by signal {}", program, WTERMSIG(status)));
    const int code = WEXITSTATUS(status);
    if (code == 127) throw Error(fmt::format("{} is not installed", program));
    if (code != 0) throw Error(fmt::format("{} failed with status {}{}", program, code, lastWords(said)));
    return said;
}

void expectWritten(const fs::path& path, const std::string& tool, std::uintmax_t least) {
    std::error_code absent;
    const auto size = fs::file_size(path, absent);
    if (absent || size < least) throw Error(fmt::format("{} wrote nothing", tool));
}

}  // namespace bake
