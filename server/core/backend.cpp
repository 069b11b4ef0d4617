#include "server/core/backend.h"

namespace server {
namespace {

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
      db_(options.data / "pelloran.db"),
      luck_(options.seed.value_or(std::random_device()())) {
    transact([&](Context& context) {
        schema::migrate(context.db, features.migrations);
        for (const auto& hook : features.onStart) hook(context);
    });
}

void Backend::transact(const std::function<void(Context&)>& work) {
    std::lock_guard lock(mutex_);
    auto random = [this](int least, int most) { return std::uniform_int_distribution(least, most)(luck_); };
    Context context{db_, options, keys, features, random, platform::clock::now()};
    db_.transaction([&] { work(context); });
}

std::string Backend::bearerOf(const HttpRequest& request) const {
    auto uid = keys.verifyIdToken(request.bearer);
    if (!uid) throw Status::Unauthorized;
    return *uid;
}

}  // namespace server
