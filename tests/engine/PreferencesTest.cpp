/*
 * Writes values, ends the store in an orderly way, by abandoning it, by an error or by a real
 * kill, then opens the same folder again and compares what is left. Closing a store keeps its
 * latest values, while abandoning it keeps only what had been saved or flushed. Trouble with the
 * files reaches the player as notices, which the tests take one at a time. The file damage and
 * full disk are real ones, made in a temporary folder.
 */
#include "engine/preferences/Preferences.h"

#include "engine/core/Engine.h"
#include "engine/preferences/Notices.h"
#include "engine/preferences/SaveFolder.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace {

class PreferencesTest : public testing::Test {
protected:
    // The old store is let go first. Assigning directly would build the new one while the old
    // still had the folder open.
    void Restart() {
        save.reset();
        save = std::make_unique<Preferences>(folder.Path());
    }

    // Abandoning skips the writing that an orderly close does, which stands in for a kill without
    // ending the test process.
    void KillAndRestart() {
        save->Abandon();
        Restart();
    }

    // An empty text means that there was no notice.
    static std::string TakeNotice() { return Engine::Service<Notices>().Take().value_or(""); }

    // The order matters: the store is made last and destroyed first, as it uses the folder and
    // answers the engine's focus event.
    TemporaryFolder folder;
    Engine engine;
    std::unique_ptr<Preferences> save = std::make_unique<Preferences>(folder.Path());
};

// While it exists, no file of the process can grow.
class FullDisk {
public:
    // A write beyond the limit raises SIGXFSZ, which by default ends the process. Ignored, it
    // makes the write fail with an error instead.
    FullDisk() : handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &before);
        // Only the soft limit drops to zero. The hard one stays, since an ordinary process could
        // not raise it again afterwards.
        const rlimit none{0, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        // The limit is lifted before the signal gets its old handler back, so no write can meet
        // the limit with the default handler in place.
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
    }

private:
    rlimit before{};
    void (*handler)(int);
};

// "12" stays a string and is not read as a number: a getter of another type returns its fallback.
// The deletion comes after the save, so it is the orderly close that keeps it.
TEST_F(PreferencesTest, ValuesKeepTheirTypeAcrossARestart) {
    save->SetInt("gold", -7);
    save->SetFloat("volume", 1);
    save->SetString("name", "12");
    save->SetString("empty", "");
    save->SetInt("gone", 1);
    save->Save();
    save->Delete("gone");
    Restart();

    EXPECT_EQ(save->All(), (StoredValues{{"gold", -7}, {"volume", 1.0F}, {"name", "12"}, {"empty", ""}}));
    EXPECT_EQ(save->GetInt("name", 3), 3);
    EXPECT_EQ(save->GetFloat("name", 0.5F), 0.5F);
    EXPECT_EQ(save->GetString("gold", "none"), "none");
    EXPECT_EQ(TakeNotice(), "");
}

TEST_F(PreferencesTest, AKillKeepsWhatWasSavedOrFlushedByFocusLoss) {
    save->SetInt("focus", 1);
    // Losing focus stores the value without a call to Save.
    engine.onFocusChanged.Raise(false);
    KillAndRestart();
    save->SetInt("saved", 1);
    save->Save();
    save->SetInt("unsaved", 1);
    KillAndRestart();

    EXPECT_EQ(save->All(), (StoredValues{{"focus", 1}, {"saved", 1}}));
}

// The first purchase lands: gold -5, dice 1. The second is abandoned halfway and the third throws,
// and neither may leave its gold behind. Ending the inner transaction, saving and making a
// checkpoint inside the outer one must not store half a purchase.
TEST_F(PreferencesTest, ATransactionLandsWholeOrNotAtAll) {
    const auto buy = [this](const std::function<void()>& halfway) {
        const Preferences::Transaction outer(*save);
        {
            const Preferences::Transaction inner(*save);
            save->SetInt("gold", save->GetInt("gold") - 5);
            save->Save();
        }
        save->Checkpoint();
        halfway();
        save->SetInt("dice", save->GetInt("dice") + 1);
    };
    buy([] {});
    buy([this] { save->Abandon(); });
    Restart();
    EXPECT_THROW(buy([] { throw std::runtime_error("halfway"); }), std::runtime_error);
    Restart();

    EXPECT_EQ(save->All(), (StoredValues{{"gold", -5}, {"dice", 1}}));
}

TEST_F(PreferencesTest, ATransactionThatIsPutOffGoesWithTheNextSave) {
    const auto putOff = [this](const char* key) {
        Preferences::Transaction transaction(*save);
        // The save asked for inside is held back, and so is the one at the end of the transaction.
        // The values wait for a later save, which "kept" gets and "lost" does not.
        transaction.PutOffSave();
        save->SetInt(key, 1);
        save->Save();
    };
    putOff("kept");
    save->Save();
    putOff("lost");
    save->Abandon();
    Restart();

    EXPECT_EQ(save->All(), (StoredValues{{"kept", 1}}));
}

TEST_F(PreferencesTest, ARealKillNeverSplitsATransaction) {
    for (int round = 1; round <= 12; ++round) {
        // Closed before the fork, so the child does not inherit an open store.
        save.reset();
        const pid_t child = fork();
        // Also guards the kill below: fork returns -1 on failure, and kill(-1) would signal all
        // processes that this one may signal.
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child loops until it is killed, so it never runs on into the rest of the test.
            for (Restart();;) {
                // A checkpoint every 50 rounds lets the kill strike during one as well.
                if (save->GetInt("dice") % 50 == 0) {
                    save->Checkpoint();
                }
                const Preferences::Transaction transaction(*save);
                save->SetInt("gold", save->GetInt("gold") - 1);
                save->Save();
                save->SetInt("dice", save->GetInt("dice") + 1);
            }
        }
        // From 2 to 24 milliseconds, so the kill falls at a different point in each round.
        usleep(round * 2000);
        kill(child, SIGKILL);
        // Waits until the child is really gone and no longer has the files open.
        waitpid(child, nullptr, 0);
        Restart();
        // Each transaction takes one gold and adds one to the dice, so the two cancel out unless
        // one was split.
        EXPECT_EQ(save->GetInt("gold"), -save->GetInt("dice"));
        EXPECT_EQ(TakeNotice(), "");
    }
}

TEST_F(PreferencesTest, AKeyFollowsEveryChangeToItsEntry) {
    // The same key object serves the whole test, so whatever it remembers of its entry has to stay
    // right through all that follows.
    const Preferences::Key gold("gold");
    const auto read = [&] { return std::pair(save->HasKey(gold), save->GetInt(gold, -1)); };
    EXPECT_EQ(read(), std::pair(false, -1));
    save->SetInt("gold", 3);
    EXPECT_EQ(read(), std::pair(true, 3));
    // Enough entries to make the store grow, which may move the entry that the key has found.
    for (int other = 0; other < 40; ++other) {
        save->SetInt("other" + std::to_string(other), other);
    }
    save->SetInt("gold", 4);
    EXPECT_EQ(read(), std::pair(true, 4));
    save->SetString("gold", "4");
    EXPECT_EQ(read(), std::pair(true, -1));
    save->Delete("gold");
    EXPECT_EQ(read(), std::pair(false, -1));
    save->SetInt("gold", 5);
    EXPECT_EQ(read(), std::pair(true, 5));

    // Taken back by a failed transaction: first the new value, then the entry itself.
    EXPECT_THROW(
        {
            const Preferences::Transaction transaction(*save);
            save->SetInt("gold", 6);
            EXPECT_EQ(read(), std::pair(true, 6));
            throw std::runtime_error("halfway");
        },
        std::runtime_error);
    EXPECT_EQ(read(), std::pair(true, 5));
    save->Delete("gold");
    EXPECT_THROW(
        {
            const Preferences::Transaction transaction(*save);
            save->SetInt("gold", 7);
            EXPECT_EQ(read(), std::pair(true, 7));
            save->Delete("other0");
            throw std::runtime_error("halfway");
        },
        std::runtime_error);
    EXPECT_EQ(read(), std::pair(false, -1));

    // A save read anew, often in the same place as the one before, and one taken from the backup.
    save->SetInt("gold", 8);
    // Puts 8 into the backup. The 9 set later is abandoned and the save file ruined, so 8 is what
    // comes back.
    save->Checkpoint();
    EXPECT_EQ(read(), std::pair(true, 8));
    Restart();
    EXPECT_EQ(read(), std::pair(true, 8));
    save->SetInt("gold", 9);
    EXPECT_EQ(read(), std::pair(true, 9));
    save->Abandon();
    save.reset();
    folder.Write("save.db", "not a save at all");
    Restart();
    EXPECT_EQ(read(), std::pair(true, 8));
    // Another store used with the same key: what the key found in one must not answer for the
    // other.
    Preferences memoryOnly;
    EXPECT_EQ(memoryOnly.GetInt(gold, -1), -1);
    EXPECT_EQ(read(), std::pair(true, 8));
    TakeNotice();
}

TEST_F(PreferencesTest, ADamagedSaveIsSetAsideAndTheBackupTakesOver) {
    save->SetInt("gold", 40);
    save.reset();
    const std::string good = folder.Read("save.db");
    int casualties = 0;
    // Four kinds of damage: foreign text, a file cut in half, an empty one, and one of the right
    // length whose contents are overwritten after the first 4096 bytes.
    for (const std::string& damaged : {std::string("not a save at all"), good.substr(0, good.size() / 2), std::string(),
                                       good.substr(0, 4096) + std::string(good.size() - 4096, 'x')}) {
        SCOPED_TRACE(++casualties);
        folder.Write("save.db", damaged);
        Restart();
        EXPECT_EQ(save->GetInt("gold"), 40);
        EXPECT_TRUE(TakeNotice().ends_with("last good backup."));
        // The damaged file is kept byte for byte, under a number that goes up each time, from 1 to
        // 4.
        EXPECT_EQ(folder.Read("save.db.damaged-" + std::to_string(casualties)), damaged);
        save.reset();
    }

    // With both files ruined nothing is left to restore, and the backup is set aside under its own
    // name.
    folder.Write("save.db", "ruined");
    folder.Write("save.backup.db", "ruined too");
    Restart();
    EXPECT_TRUE(TakeNotice().ends_with("a new game begins."));
    EXPECT_EQ(folder.Read("save.backup.db.damaged-1"), "ruined too");
}

TEST_F(PreferencesTest, AFullDiskIsReportedOnceAndCostsNothingStored) {
    save->SetInt("gold", 1);
    save->Save();
    {
        const FullDisk full;
        save->SetInt("gold", 2);
        save->Save();
    }
    EXPECT_TRUE(TakeNotice().starts_with("Your progress cannot be saved"));
    {
        const FullDisk full;
        // Fails again, but the player has been told already.
        save->Checkpoint();
    }
    EXPECT_EQ(TakeNotice(), "");

    // With room again, the change that failed is caught up on.
    save.reset();
    {
        const FullDisk full;
        // The earlier close had room and stored gold 2. A new store on a full disk can still read,
        // and gives its own warning.
        Restart();
        save->SetInt("wood", 3);
        save->Save();
    }
    EXPECT_EQ(save->GetInt("gold"), 2);
    EXPECT_TRUE(TakeNotice().starts_with("Your progress cannot be saved"));
    // The wood was held in memory only, so the kill loses it and leaves the stored gold untouched.
    KillAndRestart();
    EXPECT_EQ(save->All(), (StoredValues{{"gold", 2}}));
}

// Missing parent folders are created. A second holder is refused while the first exists, and the
// folder is free again once that one has gone.
TEST(SaveFolderTest, OneGameAtATime) {
    const TemporaryFolder folder;
    const auto path = folder.Path() / "not/yet/there";
    {
        const SaveFolder first(path);
        EXPECT_THROW(SaveFolder{path}, std::runtime_error);
    }
    EXPECT_NO_THROW(SaveFolder{path});
}

} // namespace
