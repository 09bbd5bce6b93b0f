/*
 * Bakes every source below the sources folder into flat output files, redoing only the jobs whose
 * recipe or output names changed or whose outputs are gone. Sources are planned into jobs on
 * several threads, then one thread claims the output names and drops the fresh jobs, and the rest
 * are made in parallel in scratch folders and renamed into the output folder. A ledger beside that
 * folder remembers the digest behind each output, and all of it runs under one folder lock. A
 * failing source or job becomes an error in the report, while the others go on.
 */
#include "tools/bake/Bake.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <glib.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <thread>

#include "tools/bake/Sheet.h"
#include "tools/bake/Sources.h"
#include "tools/bake/Text.h"

namespace bake {
namespace {

struct SourceKind {
    std::string_view ending;
    Jobs (*plan)(const Source&);
    bool isSound = false;
};

// The first ending that fits a file's name decides. Other files are only read by the sources that name them.
constexpr SourceKind kKinds[]{
    {".svg", planPictures},           {".rig", planRig},
    {".particles", planParticles},    {".plist", planPropertyList},
    {"voices.tsv", planVoices, true}, {".sounds", planEffects, true},
    {".abc", planMusic, true},        {".wav", planRecording, true},
    {".mp3", planRecording, true},
};

// Only the ending counts, so "menu/voices.tsv" is a source while another .tsv file gives null. The
// pointer leads into the constant table and stays valid.
const SourceKind* kindOf(const fs::path& file) {
    const auto kind =
        std::ranges::find_if(kKinds, [&](auto& k) { return file.string().ends_with(k.ending); });
    return kind == std::end(kKinds) ? nullptr : kind;
}

// Compares whole path parts, not letters: "town/a.svg" is within "town", but "township/a.svg"
// gives "../township/a.svg" and is not. A file is within itself, as the relative path is then ".",
// so a single file can be chosen too.
bool isWithin(const fs::path& name, const fs::path& place) {
    const auto relative = name.lexically_relative(place);
    return !relative.empty() && *relative.begin() != "..";
}

// The output names are part of the digest, so renaming an output bakes it anew even when the
// recipe stays the same.
std::string digestOf(const Job& job) {
    const std::string text = fmt::format("{}\n{}", fmt::join(job.outputs, "/"), job.recipe);
    gchar* digest = g_compute_checksum_for_string(G_CHECKSUM_SHA1, text.data(), std::ssize(text));
    std::string result = digest;
    g_free(digest);
    return result;
}

// Keeps two bakes out of one folder.
class FolderLock {
public:
    // The call waits while another bake holds the lock. Closing the descriptor gives the lock up,
    // also when the process dies.
    explicit FolderLock(const fs::path& folder) : descriptor_(open(folder.c_str(), O_RDONLY | O_CLOEXEC)) {
        if (descriptor_ < 0 || flock(descriptor_, LOCK_EX) != 0)
            throw Error("cannot lock " + folder.string());
    }
    // A copy would close the same descriptor twice.
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock() { close(descriptor_); }

private:
    int descriptor_;
};

// Which recipe each output came from. Changes are appended at once, so an interrupted bake loses nothing.
class Ledger {
public:
    explicit Ledger(const fs::path& path) {
        std::ifstream old(path);
        // Each line is a digest, one space and a name, which may hold spaces itself. Later lines
        // replace earlier ones, so the last record of a name counts.
        for (std::string digest, name; old >> digest && old.ignore() && std::getline(old, name);) {
            digests_[name] = digest;
        }
        // Only after the last line is read: a name that was removed may have been baked again
        // further down.
        std::erase_if(digests_, [](const auto& entry) { return entry.second == kRemoved; });
        file_.open(path);
        for (const auto& [name, digest] : digests_) file_ << digest << ' ' << name << '\n';
        file_.flush();
    }

    // As things stood before this bake.
    const Variables& digests() const { return digests_; }

    // Writes to the file alone and leaves the digests as loaded, so removeStale can record while
    // it walks through them. The flush puts each line out before the caller's next step.
    void record(const std::string& name, std::string_view digest) {
        const std::lock_guard lock(mutex_);
        file_ << digest << ' ' << name << std::endl;
    }

    static constexpr std::string_view kRemoved = "removed";
    static constexpr std::string_view kUnfinished = "unfinished";

private:
    Variables digests_;
    std::ofstream file_;
    std::mutex mutex_;
};

struct Task {
    fs::path source;
    Job job;
    std::string digest;
};

class Bake {
public:
    Bake(const Options& options, const fs::path& work)
        : options_(options), scratch_(work / "scratch"), ledger_(work / "ledger"), sheets_(options.sources) {}

    Report run() {
        fs::remove_all(scratch_);
        std::vector<Task> tasks = plan(findSources());
        // Claiming comes first, so that fresh jobs own their names too; otherwise removeStale
        // would delete their outputs. A job without outputs counts as fresh and is dropped here,
        // which is why at(0) below always finds a name.
        std::erase_if(tasks, [this](const Task& task) { return !claimOutputs(task) || isFresh(task); });
        // What a source no longer gives is only known when every source was read.
        if (report_.errors.empty() && options_.only.empty() && options_.sounds) removeStale();
        inParallel(tasks.size(), [&](size_t index) {
            const Task& task = tasks[index];
            attempt(fmt::format("{}: \"{}\"", task.source.string(), task.job.outputs.at(0)),
                    [&] { make(task); });
        });
        fs::remove_all(scratch_);
        std::ranges::sort(report_.baked);
        std::ranges::sort(report_.errors);
        return report_;
    }

private:
    std::vector<fs::path> findSources() const {
        // A chosen place that does not exist ends the whole bake, unlike the errors of single
        // sources.
        for (const auto& place : options_.only) {
            if (!fs::exists(options_.sources / place)) throw Error("there is no source " + place.string());
        }
        std::vector<fs::path> names;
        for (const auto& entry : fs::recursive_directory_iterator(options_.sources)) {
            const auto name = entry.path().lexically_relative(options_.sources);
            const SourceKind* kind = kindOf(name);
            if (!kind || !entry.is_regular_file() || (kind->isSound && !options_.sounds)) continue;
            const auto chooses = [&](const fs::path& place) { return isWithin(name, place); };
            if (options_.only.empty() || std::ranges::any_of(options_.only, chooses)) names.push_back(name);
        }
        // Folders are listed in no fixed order. Sorted, the same source wins a contested output
        // name on each run.
        std::ranges::sort(names);
        return names;
    }

    std::vector<Task> plan(const std::vector<fs::path>& names) {
        // Each worker fills only its own slot, so no lock is needed, and joining the slots keeps
        // the order of the names.
        std::vector<std::vector<Task>> bySource(names.size());
        inParallel(names.size(), [&](size_t index) {
            const fs::path& name = names[index];
            attempt(name.string(), [&] {
                for (Job& job : kindOf(name)->plan({name, options_.sources / name, sheets_})) {
                    // Taken before the job is moved from.
                    std::string digest = digestOf(job);
                    bySource[index].push_back({name, std::move(job), std::move(digest)});
                }
            });
        });
        std::vector<Task> tasks;
        for (auto& some : bySource) std::ranges::move(some, std::back_inserter(tasks));
        return tasks;
    }

    bool claimOutputs(const Task& task) {
        return attempt(task.source.string(), [&] {
            for (const auto& name : task.job.outputs) {
                // Names must stay directly in the output folder, and a line break would split a
                // ledger line.
                if (name.empty() || name.front() == '.' || name.find_first_of("/\n") != name.npos) {
                    throw Error(fmt::format("\"{}\" is not a plain file name", name));
                }
                const auto [owner, isNew] = owners_.emplace(name, task.source);
                if (!isNew)
                    throw Error(fmt::format("\"{}\" is also made by {}", name, owner->second.string()));
                report_.outputs.push_back(name);
            }
        });
    }

    // One missing or outdated output makes the whole job run again, since a job makes its outputs
    // together.
    bool isFresh(const Task& task) const {
        return std::ranges::all_of(task.job.outputs, [&](const std::string& name) {
            const auto entry = ledger_.digests().find(name);
            return entry != ledger_.digests().end() && entry->second == task.digest &&
                   fs::exists(options_.output / name);
        });
    }

    void removeStale() {
        for (const auto& [name, digest] : ledger_.digests()) {
            if (owners_.contains(name)) continue;
            fs::remove(options_.output / name);
            ledger_.record(name, Ledger::kRemoved);
            report_.removed.push_back(name);
        }
    }

    void make(const Task& task) {
        // No two tasks share this folder: equal digests would mean equal output names, and those
        // are claimed only once.
        const fs::path folder = scratch_ / task.digest;
        fs::create_directories(folder);
        const bool cacheable = task.job.costly && !options_.cache.empty();
        if (!cacheable || !fetchFromCache(task, folder)) {
            task.job.make(folder);
            for (const auto& name : task.job.outputs) {
                if (!fs::exists(folder / name) || fs::is_empty(folder / name))
                    throw Error("nothing was written");
            }
            if (cacheable) storeInCache(task, folder);
        }
        for (const auto& name : task.job.outputs) {
            // No digest equals this word, so a bake that stops between the rename and the last
            // record makes the output again next time.
            ledger_.record(name, Ledger::kUnfinished);
            fs::rename(folder / name, options_.output / name);
            ledger_.record(name, task.digest);
            const std::lock_guard lock(mutex_);
            report_.baked.push_back(name);
        }
        fs::remove_all(folder);
    }

    bool fetchFromCache(const Task& task, const fs::path& folder) const {
        return std::ranges::all_of(task.job.outputs, [&](const std::string& name) {
            std::error_code absent;
            // A missing entry gives false instead of an exception, and the job is then made as
            // usual.
            return fs::copy_file(options_.cache / task.digest / name, folder / name, absent);
        });
    }

    // An entry appears whole or not at all. A cache that cannot be written only costs time.
    void storeInCache(const Task& task, const fs::path& folder) const {
        // The process number keeps bakes that share a cache out of each other's drafts.
        const fs::path draft = options_.cache / fmt::format("{}.{}", task.digest, getpid());
        std::error_code failure;
        fs::create_directories(draft, failure);
        for (const auto& name : task.job.outputs) {
            if (!failure) fs::copy_file(folder / name, draft / name, failure);
        }
        // If another bake has stored the entry meanwhile, the rename fails on the filled folder
        // and the draft is thrown away.
        if (!failure) fs::rename(draft, options_.cache / task.digest, failure);
        fs::remove_all(draft, failure);
    }

    // Exceptions must end here, because one that left a worker thread would end the program. Locks
    // taken inside the work are released before the handler takes the mutex.
    bool attempt(const std::string& subject, const std::function<void()>& work) {
        try {
            work();
            return true;
        } catch (const std::exception& error) {
            const std::lock_guard lock(mutex_);
            report_.errors.push_back(fmt::format("{}: {}", subject, error.what()));
            return false;
        }
    }

    // Returns when all the work is done, as the threads join on destruction, before the counter
    // they share goes. With 8 threads wanted and 3 items, 3 threads start; with none, no thread
    // does.
    void inParallel(size_t count, const std::function<void(size_t)>& work) const {
        const size_t wanted =
            options_.threads ? options_.threads : std::max(1u, std::thread::hardware_concurrency());
        std::atomic<size_t> next = 0;
        std::vector<std::jthread> threads;
        while (threads.size() < std::min(wanted, count)) {
            threads.emplace_back([&] {
                for (size_t index = next++; index < count; index = next++) work(index);
            });
        }
    }

    const Options& options_;
    const fs::path scratch_;
    Ledger ledger_;
    Sheets sheets_;
    std::map<std::string, fs::path> owners_;
    std::mutex mutex_;
    Report report_;
};

}  // namespace

Report bakeAll(const Options& options) {
    fs::create_directories(options.output);
    // Resolving the path needs the folder to exist and drops a trailing slash, so "out/" gives
    // "out.work" beside it, not a folder inside the output.
    const fs::path work = fs::canonical(options.output).concat(".work");
    fs::create_directories(work);
    // Held before the ledger is read and until the bake is over.
    const FolderLock lock(work);
    return Bake(options, work).run();
}

}  // namespace bake
