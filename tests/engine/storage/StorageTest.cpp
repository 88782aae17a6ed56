/*
 * Puts the save store, its file format, the preferences, the record file and the folder lock to
 * work in a fresh temporary folder and checks what survives damage, failed writes and restarts.
 * Most tests save through a SaveStore, harm a file or let a step of a FaultyDisk fail, and then
 * open the folder again as the next start would. Gold and towers are saved as a pair that adds up
 * to 100, so a half-written save would show. The fixture collects logged errors for the tests to
 * match and checks that no logged line contains the password.
 */
#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <future>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/storage/SaveFormat.h"
#include "engine/storage/Storage.h"
#include "support/FaultyDisk.h"

namespace hexfief {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::ThrowsMessage;

constexpr const char* kPassword = "secret";

class StorageTest : public testing::Test {
protected:
    StorageTest() {
        // mkdtemp writes the chosen name over the X's, so it needs a writable string and not a
        // literal.
        std::string name = std::filesystem::temp_directory_path() / "hexfief-storage-XXXXXX";
        folder = mkdtemp(name.data());
        file = folder / SaveStore::kFileName;
        outerSink = Log::SetSink([this](LogLevel level, std::string_view line) {
            EXPECT_THAT(line, Not(HasSubstr(kPassword)));
            if (level == LogLevel::Error) errors.emplace_back(line);
        });
    }
    ~StorageTest() override {
        // The sink captures this, so the former one goes back in before the fixture's members are
        // gone.
        Log::SetSink(outerSink);
        std::filesystem::remove_all(folder);
    }

    /// A cost and what it bought, which must never be stored apart.
    static void Buy(SaveStore& store, int towers) {
        store.Set("gold", 100 - towers);
        store.Set("towers", towers);
        store.Commit();
    }

    // Leaves the newest save with 2 towers and the previous save with 1, the starting point of
    // most tests here.
    void SaveTwice() const {
        SaveStore store(folder, kPassword);
        Buy(store, 1);
        Buy(store, 2);
    }

    /// What `read` gives; it fails when `read` waits on the pipe at `pipe`, which then lets it go on.
    template <class Read>
    static auto WithoutWaitingOn(const FilePath& pipe, Read read) {
        // The read runs on a thread of its own, so that one stuck on a pipe shows up as a failure
        // after five seconds and does not hang the test.
        auto result = std::async(std::launch::async, read);
        if (result.wait_for(std::chrono::seconds(5)) == std::future_status::timeout) {
            ADD_FAILURE() << "waits on " << pipe;
            // On Linux, opening a pipe for both reading and writing does not wait for a partner,
            // and it releases a reader stuck in open; closing it then gives that reader the end of
            // the file. Without this, get below would never return.
            close(open(pipe.c_str(), O_RDWR));
        }
        return result.get();
    }

    /// What the next start of the game finds; 0 for a new game.
    static int TowersIn(const FilePath& where) {
        // A new store each time, so the answer comes from the files and not from values still in
        // memory.
        const SaveStore store(where, kPassword);
        const Json* towers = store.Find("towers");
        if (!towers) return 0;
        EXPECT_EQ(store.Find("gold")->get<int>(), 100 - towers->get<int>());
        return *towers;
    }

    FilePath folder;
    FilePath file;
    std::vector<std::string> errors;
    Log::Sink outerSink;
};

TEST_F(StorageTest, WritesOnceAtACommitAndOnlyWhenSomethingChanged) {
    FaultyDisk disk;
    SaveStore store(folder, kPassword, disk);
    // With nothing set yet, a commit must not touch the disk.
    store.Commit();
    store.Set("units", Json{{"spear", 1}, {"axe", 2}});
    EXPECT_EQ(disk.steps, 0);

    store.Commit();
    // The keys come back in the order they were set, not sorted, which would put axe first.
    EXPECT_EQ(SaveStore(folder, kPassword).Find("units")->dump(), R"({"spear":1,"axe":2})");

    disk.steps = 0;
    // Setting a value equal to the stored one is no change, so neither the commit nor the flush
    // has anything to write.
    store.Set("units", Json{{"spear", 1}, {"axe", 2}});
    store.Commit();
    store.Flush();
    EXPECT_EQ(disk.steps, 0);
}

TEST_F(StorageTest, AStopAtAnyStepOfAWriteLeavesTheNewestWholeSaveAndAFailureIsTriedAgain) {
    constexpr int kSteps = FaultyDisk::kStepsOfAReplace;
    for (int step = 0; step < kSteps; ++step) {
        SCOPED_TRACE(step);
        const FilePath live = folder / fmt::format("live{}", step);
        std::filesystem::create_directory(live);
        FaultyDisk disk;
        SaveStore store(live, kPassword, disk);
        Buy(store, 1);
        // Counting begins with the second save, the first one that has an older save to replace.
        disk.steps = 0;
        Buy(store, 2);
        ASSERT_EQ(disk.steps, kSteps);

        errors.clear();
        // The second save took steps 0 to kSteps - 1, so the third begins at number kSteps, and
        // adding step picks which of its steps fails.
        disk.failingStep = kSteps + step;
        Buy(store, 3);

        // Nothing is tidied after a failure, so this is also what a crash at that step leaves. Only the first step,
        // the new file's writing, leaves no whole new save; after any other the next start finishes the write.
        const FilePath crashed = folder / fmt::format("crashed{}", step);
        std::filesystem::copy(live, crashed);
        const int newest = step == 0 ? 2 : 3;
        EXPECT_EQ(TowersIn(crashed), newest);
        // Asked twice, because the first start may finish the interrupted write and must leave
        // files that the next start can read too.
        EXPECT_EQ(TowersIn(crashed), newest);
        // Without the newest file the one before it must turn up: 1 after a failure at step 0,
        // where 2 was the newest, and 2 after a failure at a later step.
        std::filesystem::remove(crashed / SaveStore::kFileName);
        EXPECT_EQ(TowersIn(crashed), newest - 1);
        EXPECT_THAT(errors, ElementsAre(HasSubstr("No space left")));
        EXPECT_TRUE(store.Failing());

        // These commits must not try again: the count stays just past the failed step. Only the
        // commit after them writes, and by then the failing step's number has gone by.
        for (int frame = 0; frame < SaveStore::kCommitsBetweenRetries; ++frame) store.Commit();
        EXPECT_EQ(disk.steps, disk.failingStep + 1);
        store.Commit();
        EXPECT_EQ(TowersIn(live), 3);
        EXPECT_FALSE(store.Failing());
    }
}

TEST_F(StorageTest, EveryFlippedByteAndEveryCutIsNoticed) {
    const std::string good = SaveFormat::Encode({{"gold", 12345}, {"name", "a long enough text"}}, kPassword);
    // The cuts run from an empty text to one that lacks just its last byte, and a flip changes a
    // single bit, the smallest damage there is.
    for (size_t at = 0; at < good.size(); ++at) {
        std::string flipped = good;
        flipped[at] ^= 1;
        EXPECT_THROW(SaveFormat::Decode(flipped, kPassword), std::runtime_error) << at;
        EXPECT_THROW(SaveFormat::Decode(good.substr(0, at), kPassword), std::runtime_error) << at;
    }
}

TEST_F(StorageTest, ADamagedFileIsKeptAsideAndThePreviousSaveIsUsed) {
    // The second round damages the file again while the first round's copy still exists, so the
    // new copy must take the next number and not overwrite it.
    for (const char* number : {"1", "2"}) {
        SaveTwice();
        WriteFile(file, number);
        EXPECT_EQ(TowersIn(folder), 1);
        // By the second start the damaged file is out of the way, so no error is added: four
        // starts log two errors in total.
        EXPECT_EQ(TowersIn(folder), 1);
    }
    EXPECT_EQ(ReadFile(file.string() + ".damaged-1"), "1");
    EXPECT_EQ(ReadFile(file.string() + ".damaged-2"), "2");
    EXPECT_THAT(errors, ElementsAre(HasSubstr("is damaged"), HasSubstr("is damaged")));
}

TEST_F(StorageTest, ADamagedFileThatCouldNotBeMovedNeverBecomesThePreviousSave) {
    SaveTwice();
    WriteFile(file, "broken");
    FaultyDisk disk;
    // The very first disk step fails, which is the attempt to move the broken file aside as the
    // store opens.
    disk.failingStep = 0;
    SaveStore store(folder, kPassword, disk);
    Buy(store, 3);

    EXPECT_EQ(ReadFile(file.string() + ".damaged-1"), "broken");
    // With the newest save gone, the previous one must still be the good save with 1 tower and not
    // the broken text.
    std::filesystem::remove(file);
    EXPECT_EQ(TowersIn(folder), 1);
}

TEST_F(StorageTest, AHandMadeFileThatNestsTooDeepOrIsNoFileIsSetAsideWithoutStoppingTheGame) {
    // The brackets are sealed and encrypted like a real save, so the file passes the format's own
    // checks and only its depth can get it refused.
    const std::string deep = std::string(80'000, '[') + std::string(80'000, ']');
    const std::pair<std::string, std::function<void()>> cases[] = {
        {"nests deeper",
         [&] { WriteFile(file, SaveFormat::Encrypt(SaveFormat::Seal(R"({"a":)" + deep + "}"), kPassword)); }},
        {"not a regular file", [&] { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }},
        {"not a regular file", [&] { std::filesystem::create_directory(file); }},
    };
    for (const auto& [reason, damage] : cases) {
        SCOPED_TRACE(reason);
        SaveTwice();
        // Moving the good file away frees its name for the pipe or folder made next; the previous
        // save stays in place for the fallback to 1 tower.
        std::filesystem::rename(file, folder / "kept");
        damage();
        EXPECT_EQ(WithoutWaitingOn(file, [&] { return TowersIn(folder); }), 1);
        EXPECT_THAT(errors, ElementsAre(AllOf(HasSubstr("is damaged"), HasSubstr(reason))));
        errors.clear();
        // What was set aside may be a folder, so remove_all is used. Clearing it lets the next
        // case begin at number 1 again.
        std::filesystem::remove_all(file.string() + ".damaged-1");
        std::filesystem::remove(folder / "kept");
    }

    const FilePath records = folder / RecordFile::kFileName;
    ASSERT_EQ(mkfifo(records.c_str(), 0600), 0);
    EXPECT_FALSE(WithoutWaitingOn(records, [&] { return RecordFile(folder).Append("test", Json::object()); }));
}

TEST_F(StorageTest, ValuesThatTheGameCannotUseGiveWayToThePreviousSave) {
    SaveTwice();
    {
        SaveStore store(folder, kPassword);
        Buy(store, 3);
        // The values have changed since the file was read, so the store refuses to fall back, and
        // no error is logged.
        EXPECT_FALSE(store.SetAside("edited since"));
    }
    SaveStore store(folder, kPassword);
    // True means that an older save has taken over. The save with 3 towers gives way to the one
    // with 2; when that is refused as well, nothing remains, so the result is false and the store
    // is empty.
    EXPECT_TRUE(store.SetAside("no use"));
    EXPECT_EQ(store.Find("towers")->get<int>(), 2);
    EXPECT_FALSE(store.SetAside("no use either"));
    EXPECT_EQ(store.Find("towers"), nullptr);
    EXPECT_FALSE(store.SetAside("nothing left"));
    EXPECT_THAT(errors, ElementsAre(HasSubstr("no use"), HasSubstr("no use either"), HasSubstr("starting a new game")));

    Buy(store, 1);
    EXPECT_EQ(TowersIn(folder), 1);
    // Both refused saves can still be read from their copies, even after the new game has written
    // its own save.
    EXPECT_EQ(SaveFormat::Decode(*ReadFile(file.string() + ".damaged-1"), kPassword)["towers"], 3);
    EXPECT_EQ(SaveFormat::Decode(*ReadFile(folder / "SaveData.sav.previous.damaged-1"), kPassword)["towers"], 2);

    // A file without a single value is no first start either: a write would make it the previous save.
    errors.clear();
    SaveTwice();
    WriteFile(file, SaveFormat::Encode(Json::object(), kPassword));
    SaveStore empty(folder, kPassword);
    EXPECT_TRUE(empty.SetAside("no record"));
    EXPECT_EQ(empty.Find("towers")->get<int>(), 1);
    EXPECT_THAT(errors, ElementsAre(HasSubstr("no record")));
}

TEST_F(StorageTest, AMendedSaveIsCopiedAsideBeforeAnyWriteCanReplaceIt) {
    for (const char* mended : {SaveStore::kFileName, SaveStore::kPreviousFileName}) {
        SCOPED_TRACE(mended);
        // Clears the previous round's files, so that the numbering of copies starts at 1 again.
        for (const auto& entry : std::filesystem::directory_iterator(folder)) std::filesystem::remove(entry.path());
        SaveTwice();
        // With the newest file broken the store reads the previous one, so that is the file a mend
        // concerns.
        if (std::string_view(mended) == SaveStore::kPreviousFileName) WriteFile(file, "broken");
        const auto asRead = ReadFile(folder / mended);

        // The copy comes first: while it cannot be made, nothing is written.
        FaultyDisk disk;
        disk.full = true;
        SaveStore store(folder, kPassword, disk);
        store.KeepAside("it had to be mended");
        disk.full = false;
        errors.clear();
        // Two writes are enough to push the file that was read out of both places: the newest then
        // holds 6 and the previous 5, so only the copy keeps the old bytes.
        for (int towers = 5; towers <= 6; ++towers) Buy(store, towers);
        store.KeepAside("again");

        const FilePath copy = folder / (std::string(mended) + ".damaged-1");
        EXPECT_EQ(ReadFile(copy), asRead);
        // The file was already copied, so the second call makes no further copy.
        EXPECT_FALSE(std::filesystem::exists(folder / (std::string(mended) + ".damaged-2")));
        EXPECT_EQ(TowersIn(folder), 6);
    }

    // A mend found only after writes, as the map's when its stage has loaded, still keeps the file as it was read.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) std::filesystem::remove(entry.path());
    SaveTwice();
    const auto asRead = ReadFile(file);
    FaultyDisk disk;
    SaveStore store(folder, kPassword, disk);
    // After three writes the two files hold 7 and 6, so the store itself must have held on to what
    // it read at the start.
    for (int towers = 5; towers <= 7; ++towers) Buy(store, towers);
    store.KeepAside("found late");
    EXPECT_EQ(ReadFile(file.string() + ".damaged-1"), asRead);
    EXPECT_EQ(TowersIn(folder), 7);
}

TEST_F(StorageTest, AnotherPasswordStartsFreshAndDestroysNothing) {
    SaveTwice();
    const auto newest = ReadFile(file);

    // The environment variable takes precedence over the password given to Open, so neither
    // existing save can be decrypted and a new game begins.
    setenv("HEXFIEF_SAVE_PASSWORD", "others", 1);
    Storage storage;
    storage.Open(folder, kPassword);
    unsetenv("HEXFIEF_SAVE_PASSWORD");
    EXPECT_EQ(storage.Saves().Find("towers"), nullptr);
    Buy(storage.Saves(), 7);

    EXPECT_THAT(errors.back(), HasSubstr("starting a new game"));
    // The copy is byte for byte the old save, so it still opens with the password it was written
    // with.
    EXPECT_EQ(ReadFile(file.string() + ".damaged-1"), newest);
    EXPECT_EQ(SaveFormat::Decode(*ReadFile(file), "others")["towers"], 7);
}

TEST_F(StorageTest, TheOpensslCommandDecryptsTheFile) {
    SaveTwice();
    // The file begins with 16 bytes that serve as both the salt of the key and the initialization
    // vector. The key is 16 bytes from PBKDF2 with SHA-1 and 100 rounds, and the rest, from byte
    // 17 on, is AES-128 in CBC mode. Any change to the format must keep these commands working.
    const std::string script = fmt::format(R"(set -e; cd '{0}'
        iv=$(head -c 16 {1} | od -An -tx1 | tr -d ' \n')
        key=$(openssl kdf -keylen 16 -kdfopt digest:SHA1 -kdfopt pass:{2} -kdfopt hexsalt:$iv -kdfopt iter:100 PBKDF2)
        tail -c +17 {1} | openssl enc -d -aes-128-cbc -K $(echo $key | tr -d :) -iv $iv > plain)",
                                           folder.string(), SaveStore::kFileName, kPassword);
    ASSERT_EQ(std::system(script.c_str()), 0);
    EXPECT_EQ(Json::parse(*ReadFile(folder / "plain"))["values"].dump(), R"({"gold":98,"towers":2})");
    // The leading 16 bytes differ between the two saves, as each write picks new ones.
    EXPECT_NE(ReadFile(file)->substr(0, 16), ReadFile(folder / SaveStore::kPreviousFileName)->substr(0, 16));
}

TEST_F(StorageTest, AFolderThatIsTakenOrUnwritableIsRefusedWithItsReason) {
    {
        const FolderLock first(folder);
        EXPECT_THAT([&] { FolderLock{folder}; }, ThrowsMessage<std::runtime_error>(HasSubstr("another copy")));
    }
    // The lock ends with its object, so the folder can be taken again at once.
    EXPECT_NO_THROW(FolderLock{folder});
    EXPECT_THAT([&] { FolderLock{folder / "lock" / "below"}; },
                ThrowsMessage<std::runtime_error>(HasSubstr("cannot write to the data folder")));
}

TEST_F(StorageTest, PreferencesSurviveARestartAndFallBackWhenDamaged) {
    Preferences prefs(folder);
    prefs.Set("volume", 0.3f);
    prefs.Set("language", "ko");
    prefs.Commit();
    EXPECT_EQ(Preferences(folder).GetFloat("volume", 1), 0.3f);
    EXPECT_EQ(Preferences(folder).GetString("language"), "ko");
    // The stored value is a text, so asking for a number gives the fallback and logs no error.
    EXPECT_EQ(Preferences(folder).GetInt("language", 4), 4);
    EXPECT_THAT(errors, IsEmpty());

    // The first text is cut off in the middle of a number; the second is valid JSON but no object.
    // Both must lead to the defaults and one logged error.
    for (const char* damaged : {R"({"volume": 0.)", "[1]"}) {
        errors.clear();
        WriteFile(folder / Preferences::kFileName, damaged);
        EXPECT_EQ(Preferences(folder).GetFloat("volume", 1), 1.0f);
        EXPECT_THAT(errors, ElementsAre(HasSubstr("using defaults")));
    }
}

TEST_F(StorageTest, TheRecordFileStaysBoundedAndKeepsTheNewestRecords) {
    RecordFile records(folder, 200);
    // A record takes about 31 bytes, so a hundred make some 3,000, far beyond the limit of 200,
    // and old ones have to go.
    for (int number = 0; number < 100; ++number) records.Append("test", {{"number", number}});

    std::uintmax_t total = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) total += entry.file_size();
    // The sum covers whatever files the folder holds, and together they may take up to twice the
    // limit.
    EXPECT_LE(total, 400u);
    EXPECT_THAT(*ReadFile(folder / RecordFile::kFileName), testing::EndsWith("{\"service\":\"test\",\"number\":99}\n"));
}

}  // namespace
}  // namespace hexfief
