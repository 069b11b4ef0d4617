/*
 * Builds small plans into a temporary folder and reads back the bundles and the list that names
 * them. Runs within one test share the output, the cache and `now`, so each run meets what the one
 * before it left. The cache lies beside the output, not in it, which lets a test delete the output
 * alone. Time moves only where a test changes `now`.
 */
#include "content/builder/core/build.h"

#include <gmock/gmock.h>

#include "platform/files.h"
#include "platform/text.h"
#include "tests/support/temp_folder.h"

namespace content {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class Build : public testing::Test {
protected:
    /// Two listed bundles and an unlisted one. `hat` is the content of the first.
    static Plan planWith(const std::string& hat) {
        Plan plan;
        plan.bundled("hats", "hat", verbatim(".txt", hat));
        plan.bundled("shoes", "shoe", verbatim(".txt", "boot"));
        plan.bundled("secret", "note", verbatim(".txt", "hush"));
        plan.leaveUnlisted("secret");
        return plan;
    }

    BuildReport run(const Plan& plan) { return build(plan, {output, temp / "cache"}, now); }

    std::string read(const std::string& path) const { return platform::files::read(output / path).value_or(""); }

    std::map<std::string, int> versions() const {
        std::map<std::string, int> found;
        for (const std::string& line : platform::text::lines(read("storage/android/assetbundle.csv"))) {
            const auto fields = platform::text::split(line, ',');
            // The third column must be the exact size of the bundle's file, which every call
            // checks. `at` throws on a line with fewer than three fields, so the plain index on
            // the next line stays in range.
            EXPECT_EQ(std::stoul(fields.at(2)), read("storage/android/" + fields[0] + ".bundle").size());
            found[fields[0]] = std::stoi(fields[1]);
        }
        return found;
    }

    // Declared before `output`, whose initialiser uses it.
    support::TempFolder temp;
    fs::path output = temp / "out";
    std::chrono::system_clock::time_point now = std::chrono::sys_days(2030y / 1 / 1);
};

TEST_F(Build, OnlyAChangedBundlesVersionRisesEvenIfTheClockFalls) {
    run(planWith("cap"));
    const auto first = versions();
    // `ElementsAre` fails on an extra key too, so this also shows that `secret` stays out of the
    // list.
    ASSERT_THAT(first, testing::ElementsAre(testing::Key("hats"), testing::Key("shoes")));

    // Later than the first run by content, but an hour earlier by the clock: a version taken from
    // the time alone would fall here.
    now -= 1h;
    EXPECT_EQ(run(planWith("cap")).written, 0);
    EXPECT_EQ(run(planWith("beret")).written, 1);
    EXPECT_GT(versions().at("hats"), first.at("hats"));
    EXPECT_EQ(versions().at("shoes"), first.at("shoes"));
}

TEST_F(Build, ACleanRebuildComesFromTheCacheWithTheSameBytesAndHigherVersions) {
    run(planWith("cap"));
    run(planWith("beret"));
    const int version = versions().at("hats");
    const std::string shoes = read("storage/android/shoes.bundle");

    // The list with the earlier versions goes too; only the cache is left from the first two runs.
    fs::remove_all(output);
    now += 1min;
    // "cap" is the content of the first run, not of the latest, so the cache must still hold what
    // "beret" replaced.
    EXPECT_EQ(run(planWith("cap")).made, 0);
    EXPECT_GT(versions().at("hats"), version);
    EXPECT_EQ(read("storage/android/shoes.bundle"), shoes);
}

TEST_F(Build, RemovesWhatIsNoLongerPlannedAndRecoversFromAFailedRun) {
    Plan plan = planWith("cap");
    plan.resource("Old/file", verbatim(".txt", "old"));
    run(plan);
    const std::string hats = read("storage/android/hats.bundle");

    Plan broken = planWith("beret");
    // The function that makes the content throws, so the plan itself is accepted and the failure
    // comes in the middle of the build.
    broken.resource("bad", {".txt", "key", []() -> std::string { throw std::runtime_error("no"); }});
    EXPECT_THROW(run(broken), std::runtime_error);

    run(planWith("cap"));
    // Whatever the failed run did with "beret", the next good run must bring back the bytes of
    // "cap".
    EXPECT_EQ(read("storage/android/hats.bundle"), hats);
    EXPECT_FALSE(fs::exists(output / "resources/Old/file.txt"));
}

TEST_F(Build, RefusesANameGivenTwiceAndABundleTooLargeToDownload) {
    Plan plan = planWith("cap");
    EXPECT_THROW(plan.bundled("hats", "hat", verbatim(".txt", "other")), std::runtime_error);
    // 7 << 20 is 7,340,032 bytes. Adding it to the plan must succeed, as a throw here would fail
    // the test; the refusal is the build's.
    plan.bundled("huge", "photo", verbatim(".jpg", std::string(7 << 20, 'x')));
    EXPECT_THROW(run(plan), std::runtime_error);
}

}  // namespace
}  // namespace content
