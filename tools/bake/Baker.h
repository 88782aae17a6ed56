#pragma once

#include <functional>
#include <set>
#include <source_location>

#include "bake/Yaml.h"

namespace hexfief {

/// What one job made, offers and needs. It is remembered, so a job that is skipped still counts.
class BakeJob {
public:
    using Name = std::pair<std::string, std::string>;

    explicit BakeJob(FilePath outputRoot) : outputRoot(std::move(outputRoot)) {}

    /// Writes the asset that `Assets::ReadBytes(kind, address)` reads, and provides it.
    void Write(std::string_view kind, const std::string& address, std::string_view bytes);
    /// The same for `Assets::ReadData`.
    void WriteData(std::string_view kind, const std::string& address, const Json& json) {
        Write(kind, address, ToCbor(json));
    }

    /// Says that something of that kind and name exists, for others to require.
    void Provide(std::string_view kind, const std::string& name) { provided.emplace(kind, name); }
    /// The bake fails at `where` unless some job provides it.
    void Require(std::string_view kind, const std::string& name, const std::string& where);
    /// A reader whose requirements come here.
    Reader MakeReader(std::string where = {});

    /// Fails the bake and carries on.
    void Error(const std::string& where, const std::string& reason);
    /// Runs `work`; an exception is an error, and the job carries on.
    void Try(const std::function<void()>& work);

private:
    friend class Baker;

    FilePath outputRoot;
    std::set<Name> written;
    std::set<Name> provided;
    std::map<Name, std::string> required;
    std::vector<std::string> errors;
};

/// Turns the sources under content/ into the files that the game reads. Each step names its jobs; a job runs only when
/// its input files, or the source file that named it, have changed.
class Baker {
public:
    using Work = std::function<void(BakeJob&)>;
    using Step = void (*)(Baker&);

    struct Options {
        FilePath content;
        /// Gets share/hexfief and the record of what is up to date.
        FilePath build;
        /// Where contact sheets go; empty for none. Asking for them runs every job.
        FilePath sheets;
        bool force = false;
    };

    explicit Baker(Options options) : options(std::move(options)) {}

    static bool AddStep(Step step);
    /// Runs every step, removes what no job makes any more, and gives the errors.
    std::vector<std::string> Run();

    const FilePath& Content() const { return options.content; }
    const FilePath& Sheets() const { return options.sheets; }
    /// content/settings.yaml.
    const Json& Settings() const { return settings; }
    /// The files under a folder of the content, at any depth, sorted.
    std::vector<FilePath> Files(const FilePath& folder, std::string_view extension = ".yaml") const {
        return FilesUnder(options.content / folder, extension);
    }

    /// A job that runs beside others, after every step has returned. It may read colours and settings, but must not
    /// touch objects, `Ref`s or other `Global`s. Its name is unique.
    void Job(std::string name, std::vector<FilePath> inputs, Work work,
             std::source_location source = std::source_location::current());
    /// A job that uses the game's own code: it runs alone, after the others, and also when the program has changed.
    void GameJob(std::string name, std::vector<FilePath> inputs, Work work);

private:
    struct Pending {
        std::string name;
        std::vector<FilePath> inputs;
        Work work;
        bool usesGame;
        BakeJob result;
    };

    FilePath OutputRoot() const { return options.build / "share/hexfief"; }
    std::string Fingerprint(const Pending& job) const;
    void RunOrRecall(Pending& job) const;
    std::vector<std::string> Reconcile() const;

    Options options;
    Json settings;
    std::vector<Pending> jobs;
};

/// Makes a `void Function(Baker&)` a step of every bake.
#define HEXFIEF_BAKE_STEP(Function) [[maybe_unused]] static const bool kAdded##Function = Baker::AddStep(&Function)

}  // namespace hexfief
