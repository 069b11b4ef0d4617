// How work reaches the database: readers beside the writer, and the writer alone.

#include <gmock/gmock.h>

#include <atomic>
#include <future>
#include <thread>

#include "server/core/backend.h"
#include "tests/support/temp_folder.h"

namespace server {
namespace {

using namespace std::chrono_literals;

/// A backend with a pair of numbers that every change raises together, in two statements.
class Transactions : public testing::Test {
protected:
    // The single row made here is why the tests can update the table without a WHERE and
    // dereference the result of one.
    Transactions() {
        backend.transact([](Context& context) {
            context.db.run("CREATE TABLE pair (a INTEGER NOT NULL, b INTEGER NOT NULL)");
            context.db.run("INSERT INTO pair VALUES (0, 0)");
        });
    }

    static int a(Context& context) { return *context.db.one<int>("SELECT a FROM pair"); }
    static int b(Context& context) { return *context.db.one<int>("SELECT b FROM pair"); }

    // Declared before backend, so that it is destroyed after it and the database is closed before
    // its folder goes.
    support::TempFolder folder;
    Backend backend{Options{.data = folder / "server", .seed = 1}};
};

TEST_F(Transactions, AReaderGoesOnBesideAWriterAndSeesOnlyWhatWasCommitted) {
    // halfDone tells the reader that a is changed but not committed; seen tells the writer that
    // the reader has finished.
    std::promise<void> halfDone, seen;
    auto writer = std::async(std::launch::async, [&] {
        backend.transact([&](Context& context) {
            context.db.run("UPDATE pair SET a = 1");
            halfDone.set_value();
            // The reader would wait for this lock if it took it.
            EXPECT_EQ(seen.get_future().wait_for(10s), std::future_status::ready);
            context.db.run("UPDATE pair SET b = 1");
        });
    });
    halfDone.get_future().wait();
    // The work only reads, so it runs beside the open transaction and gets the committed zeros,
    // not a = 1.
    backend.readOrTransact([&](Context& context) {
        EXPECT_EQ(a(context), 0);
        EXPECT_EQ(b(context), 0);
    });
    // Has to come before writer.get(), or the writer would wait out its ten seconds and fail its
    // check.
    seen.set_value();
    // Waits for the commit and passes on an exception from the thread, so the next read finds 1 +
    // 1.
    writer.get();
    backend.readOrTransact([&](Context& context) { EXPECT_EQ(a(context) + b(context), 2); });
}

TEST_F(Transactions, WorkThatWritesRunsAgainAloneAndWhole) {
    constexpr int kWriters = 4, kReaders = 4, kChanges = 150;
    // writing is the number of threads between their two updates; overlaps counts the times there
    // was more than one, and unevenReads the reads in which a and b differed.
    std::atomic<int> writing = 0, overlaps = 0, unevenReads = 0, writersLeft = kWriters;
    std::vector<std::jthread> threads;
    for (int i = 0; i < kWriters; ++i) {
        threads.emplace_back([&] {
            for (int change = 0; change < kChanges; ++change) {
                // Work that turns out to write is started over as the writer, so its body can run
                // more than once. The counters are touched only after the first write, where an
                // abandoned attempt does not reach.
                backend.readOrTransact([&](Context& context) {
                    // Read here and written back, so that two writers at once would lose a change.
                    const int before = a(context);
                    context.db.run("UPDATE pair SET a = ?", before + 1);
                    overlaps += ++writing > 1;
                    // Gives the other threads a chance to run while a and b differ.
                    std::this_thread::yield();
                    context.db.run("UPDATE pair SET b = ?", before + 1);
                    --writing;
                });
            }
            --writersLeft;
        });
    }
    for (int i = 0; i < kReaders; ++i) {
        threads.emplace_back([&] {
            while (writersLeft > 0) {
                backend.readOrTransact([&](Context& context) {
                    const int first = a(context);
                    std::this_thread::yield();
                    // Both reads belong to one snapshot, so a commit that falls between them must
                    // not show.
                    unevenReads += b(context) != first;
                });
            }
        });
    }
    // Destroying the threads joins them, so the counters and the table are final from here on.
    threads.clear();
    EXPECT_EQ(overlaps, 0);
    EXPECT_EQ(unevenReads, 0);
    backend.transact([&](Context& context) {
        // 4 writers with 150 changes each make 600; a lower number would mean a lost change.
        EXPECT_EQ(a(context), kWriters * kChanges);
        EXPECT_EQ(b(context), kWriters * kChanges);
    });
}

TEST_F(Transactions, OnlyTheWriterDrawsLuckSoASeededServerDrawsAsBefore) {
    support::TempFolder otherFolder;
    // It has the seed of the fixture's backend, so the two draw alike only while they have drawn
    // equally often.
    Backend twin(Options{.data = otherFolder / "server", .seed = 1});
    // With false, the work draws before it writes and so meets the draw while still a reader. That
    // attempt must not use up a number, or the two servers would differ from then on.
    for (bool writesFirst : {false, true, false}) {
        int drawn = 0, expected = 0;
        backend.readOrTransact([&](Context& context) {
            if (writesFirst) context.db.run("UPDATE pair SET a = a + 1");
            // Assigned anew when the work is repeated, so the draw of the last run is the one
            // compared.
            drawn = context.random(1, 1'000'000);
            context.db.run("UPDATE pair SET b = ?", drawn);
        });
        twin.transact([&](Context& context) { expected = context.random(1, 1'000'000); });
        EXPECT_EQ(drawn, expected);
    }
}

}  // namespace
}  // namespace server
