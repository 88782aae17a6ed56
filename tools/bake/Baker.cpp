/*
 * Collects jobs from the registered steps, runs those whose fingerprint or outputs have changed,
 * and reconciles what they made. `Run` writes the settings first, then lets the steps queue jobs,
 * shares the ordinary ones among threads and runs the game jobs on its own thread. A `BakeJob`
 * gathers names and errors, which are either produced by the work or recalled from a stamp file.
 * `Reconcile` therefore sees the same record for a skipped job as for one that ran.
 */
#include "bake/Baker.h"

#include <atomic>
#include <thread>

#include "engine/assets/Assets.h"
#include "engine/core/Format.h"

namespace hexfief {
namespace {

namespace fs = std::filesystem;

// Steps register from static initialisers in other source files, whose order is not fixed. A local
// static is built on first use, so the list exists by then.
std::vector<Baker::Step>& Steps() {
    static std::vector<Baker::Step> steps;
    return steps;
}

}  // namespace

void BakeJob::Write(std::string_view kind, const std::string& address, std::string_view bytes) {
    // Catches a repeat within one job only; `Reconcile` compares the jobs with one another.
    if (!written.emplace(kind, address).second) Error({}, Format("the {0} '{1}' is made twice", kind, address));
    Provide(kind, address);
    WriteFile(outputRoot / Assets::RelativePath(kind, address), bytes);
}

// An empty name asks for nothing. When a name is required twice, the first place is the one
// reported.
void BakeJob::Require(std::string_view kind, const std::string& name, const std::string& where) {
    if (!name.empty()) required.emplace(Name(kind, name), where);
}

Reader BakeJob::MakeReader(std::string where) {
    return Reader(std::move(where), std::bind_front(&BakeJob::Require, this));
}

void BakeJob::Error(const std::string& where, const std::string& reason) {
    errors.emplace_back(ContentError(where, reason).what());
}

void BakeJob::Try(const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& error) {
        Error({}, error.what());
    }
}

bool Baker::AddStep(Step step) {
    Steps().push_back(step);
    return true;
}

void Baker::Job(std::string name, std::vector<FilePath> inputs, Work work, std::source_location source) {
    // `source` defaults to the caller's location, so editing the step's own source file makes its
    // jobs run again.
    const FilePath tool = options.content.parent_path() / "tools/bake" / FilePath(source.file_name()).filename();
    inputs.push_back(tool);
    jobs.emplace_back(std::move(name), std::move(inputs), std::move(work), false, BakeJob(OutputRoot()));
}

void Baker::GameJob(std::string name, std::vector<FilePath> inputs, Work work) {
    jobs.emplace_back(std::move(name), std::move(inputs), std::move(work), true, BakeJob(OutputRoot()));
}

std::string Baker::Fingerprint(const Pending& job) const {
    // Each hash seeds the next, so settings, file names, contents and their order all count. A
    // change of settings reruns every job; a file that cannot be read counts as empty.
    uint64_t hash = Hash(WithoutPlaces(settings).dump());
    for (const FilePath& file : job.inputs)
        hash = Hash(ReadFile(file).value_or(""), Hash(file.filename().string(), hash));
    if (job.usesGame) hash += fs::last_write_time("/proc/self/exe").time_since_epoch().count();
    return std::to_string(hash);
}

void Baker::RunOrRecall(Pending& job) const {
    BakeJob& result = job.result;
    // A slash in the name would make a subfolder, so "a/b" is stamped as "a~b".
    const FilePath stampFile = options.build / "bake-stamps" / Replace(job.name, "/", "~");
    const std::string fingerprint = Fingerprint(job);
    // A missing or damaged stamp parses to something that is not an array, which makes the job
    // run.
    const Json stamp = Json::parse(ReadFile(stampFile).value_or(""), nullptr, false);
    const auto isThere = [this](const Json& name) {
        return fs::exists(OutputRoot() / Assets::RelativePath(name[0].get<std::string>(), name[1].get<std::string>()));
    };
    // The stamp holds the fingerprint, then what was written, provided and required. An output
    // deleted by hand also brings the job back.
    if (!options.force && options.sheets.empty() && stamp.is_array() && stamp[0] == fingerprint &&
        std::ranges::all_of(stamp[1], isThere)) {
        stamp[1].get_to(result.written);
        stamp[2].get_to(result.provided);
        stamp[3].get_to(result.required);
        return;
    }
    // Removed before the work, so a job that is interrupted or reports errors has no stamp and
    // runs again next time.
    fs::remove(stampFile);
    result.Try([&] { job.work(result); });
    if (result.errors.empty()) {
        WriteFile(stampFile, Json::array({fingerprint, result.written, result.provided, result.required}).dump());
    }
}

std::vector<std::string> Baker::Run() {
    settings = LoadYaml(options.content / "settings.yaml").at(0);
    // `setup` refers into `jobs`, so it must not be used once the steps add more; `jobs.front()`
    // serves below.
    BakeJob& setup =
        jobs.emplace_back("settings", std::vector<FilePath>(), nullptr, false, BakeJob(OutputRoot())).result;
    setup.WriteData("data", "settings", settings);
    Assets::SetRoot(OutputRoot());
    // Read now, so that the jobs only ever look at them.
    Assets::Setting("palette");

    BakeJob steps(OutputRoot());
    // Each step has its own `Try`, so one that throws does not keep the others from queueing their
    // jobs.
    for (const Step step : Steps()) steps.Try([&] { step(*this); });
    jobs.front().result.errors = steps.errors;

    // Job 0 is the settings, which has no work to call. The counter hands each later index to one
    // worker, and `jobs` must not grow meanwhile.
    std::atomic<size_t> next = 1;
    std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            for (size_t i; (i = next++) < jobs.size();) {
                if (!jobs[i].usesGame) jobs[i].result.Try([&] { RunOrRecall(jobs[i]); });
            }
        });
    }
    // Destroying the threads joins them, so the game jobs start only after the others are done.
    workers.clear();
    for (Pending& job : jobs) {
        if (job.usesGame) RunOrRecall(job);
    }
    return Reconcile();
}

std::vector<std::string> Baker::Reconcile() const {
    std::vector<std::string> errors;
    std::set<BakeJob::Name> provided;
    std::set<FilePath> made;
    // Everything provided is gathered before any requirement is checked, so the order of jobs does
    // not matter.
    for (const Pending& job : jobs) {
        errors.insert(errors.end(), job.result.errors.begin(), job.result.errors.end());
        provided.insert(job.result.provided.begin(), job.result.provided.end());
        for (const auto& [kind, address] : job.result.written) {
            if (made.insert(OutputRoot() / Assets::RelativePath(kind, address)).second) continue;
            errors.push_back(Format("{0}: the {1} '{2}' is made elsewhere too", job.name, kind, address));
        }
    }
    for (const Pending& job : jobs) {
        for (const auto& [name, where] : job.result.required) {
            if (!provided.contains(name))
                errors.push_back(Format("{0}: there is no {1} '{2}'", where, name.first, name.second));
        }
    }

    // Files are listed first and removed afterwards, so the folder does not change under the
    // iterator.
    std::vector<FilePath> stale;
    for (const auto& file : fs::recursive_directory_iterator(OutputRoot())) {
        if (file.is_regular_file() && !made.contains(file)) stale.push_back(file);
    }
    for (const FilePath& file : stale) fs::remove(file);
    return errors;
}

}  // namespace hexfief
