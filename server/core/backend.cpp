/*
 * Owns the writer connection and a pool of reader connections, and runs work on them as
 * transactions. Work that may only read starts on a leased reader. A write or a draw of luck there
 * throws WriteAttempted, which leads to a second run on the writer. The writer and the random
 * engine are used under one mutex, and the pool has its own.
 */
#include "server/core/backend.h"

namespace server {
namespace {

constexpr const char* kDatabase = "pelloran.db";

// Only a newly created folder gets owner-only permissions; an existing one keeps its own. This
// runs while `options` is initialised, because the key file and the database are opened in that
// folder next.
Options withPrivateFolder(Options options) {
    if (std::filesystem::create_directories(options.data)) {
        std::filesystem::permissions(options.data, std::filesystem::perms::owner_all);
    }
    return options;
}

}  // namespace

Backend::Backend(Options given)
    : options(withPrivateFolder(std::move(given))),
      keys(options.data / "server.key"),
      features(options),
      db_(options.data / kDatabase),
      luck_(options.seed.value_or(std::random_device()())) {
    // Migrations come first, since the start hooks may need the new tables. If either throws, both
    // are rolled back and construction fails.
    transact([&](Context& context) {
        schema::migrate(context.db, features.migrations);
        for (const auto& hook : features.onStart) hook(context);
    });
}

void Backend::transact(const std::function<void(Context&)>& work) {
    // The mutex is not recursive, so `work` must not call `transact` again. The time below is
    // taken after the wait and stays the same throughout `work`.
    std::lock_guard lock(mutex_);
    auto random = [this](int least, int most) { return std::uniform_int_distribution(least, most)(luck_); };
    Context context{db_, options, keys, features, random, platform::clock::now()};
    db_.transaction([&] { work(context); });
}

/// A reader of the idle ones, which goes back to them however its work ends.
class Backend::Lease {
public:
    explicit Lease(Backend& backend) : backend_(backend) {
        std::lock_guard lock(backend_.readersMutex_);
        // With none idle the lease stays empty, and `reader` opens a connection later, outside the
        // lock. The pool thus grows to the largest number of readers used at once.
        if (backend_.idleReaders_.empty()) return;
        reader_ = std::move(backend_.idleReaders_.back());
        backend_.idleReaders_.pop_back();
    }
    Lease(const Lease&) = delete;
    ~Lease() {
        if (!reader_) return;
        std::lock_guard lock(backend_.readersMutex_);
        backend_.idleReaders_.push_back(std::move(reader_));
    }

    Db& reader() {
        if (!reader_) reader_ = std::make_unique<Db>(backend_.options.data / kDatabase, Db::Role::Reader);
        return *reader_;
    }

private:
    Backend& backend_;
    std::unique_ptr<Db> reader_;
};

void Backend::readOrTransact(const std::function<void(Context&)>& work) {
    try {
        Lease lease(*this);
        // The luck is drawn in turn on the writer, so that a seeded server draws as it always has.
        auto noLuck = [](int, int) -> int { throw WriteAttempted{}; };
        Context context{lease.reader(), options, keys, features, noLuck, platform::clock::now()};
        context.db.transaction([&] { work(context); });
    } catch (const WriteAttempted&) {
        // The reader's transaction has been rolled back and its lease returned by now, so it does
        // not stay occupied while this waits for the writer.
        transact(work);
    }
}

std::string Backend::bearerOf(const HttpRequest& request) const {
    auto uid = keys.verifyIdToken(request.bearer);
    if (!uid) throw Status::Unauthorized;
    return *uid;
}

}  // namespace server
