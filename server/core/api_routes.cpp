#include "server/core/api_routes.h"

#include "platform/text.h"
#include "server/core/backend.h"
#include "server/core/sessions.h"
#include "server/core/wallet.h"

namespace server {
namespace {

using namespace platform;
using Handler = Features::Handler;

constexpr const char* kPlainText = "text/plain; charset=utf-8";

struct Failure {
    Error error;
    std::string message;
    RECORD(error, message)
};

struct LoginProof {
    std::string idToken;
    RECORD(idToken)
};

/// The plain answer that makes the app sign in again.
HttpResponse signInAgain() { return {"error100", kPlainText}; }

/// Only one JSON object followed by nothing but zero bytes shows that the sender has the pair.
std::optional<json::Value> decryptBody(const std::string& data, const crypto::CipherPair& pair) {
    std::string plain = crypto::decrypt(data, pair).value_or("");
    plain.erase(plain.find_last_not_of('\0') + 1);
    // Tampered blocks decrypt to noise, which mending the UTF-8 could turn into a valid text.
    if (!plain.starts_with('{') || !plain.ends_with('}') || text::sanitize(plain) != plain) return std::nullopt;
    return json::Value::parse(plain);
}

/// Runs `work` as one transaction and gives the refusal that ended it, if one did. `work` may run twice: see
/// `Backend::readOrTransact`.
std::optional<Failure> attempt(Backend& backend, const std::function<void(Context&)>& work) {
    std::optional<Failure> failure;
    try {
        backend.readOrTransact([&](Context& context) {
            failure.reset();
            try {
                work(context);
            } catch (const Refusal& refusal) {
                failure = Failure{refusal.code, refusal.what()};
                if (refusal.changes == Refusal::Changes::RolledBack) throw;
            }
        });
    } catch (const Refusal&) {
        // It has rolled the transaction back and is in `failure`.
    }
    return failure;
}

std::string replyWithEnvelope(Call call, const Handler& handler, const json::Value& body) {
    json::Value reply = handler(call, body);
    call.tell("error", 0);
    call.tell("coin", wallet::balance(call, call.user, Currency::Coin));
    call.tell("dia", wallet::balance(call, call.user, Currency::Dia));
    for (const auto& hook : call.features.onReply) hook(call);
    call.envelope.merge(std::move(reply));
    return call.envelope.dump();
}

/// Who sent a request, under which pair, and what it says.
struct Sender {
    UserId user;
    crypto::CipherPair pair;
    json::Value body;
    /// Of a "login", whose account is looked up afterwards.
    std::string cloudUser;
};

/// The sender is known before the account is, so that a refusal to find one still reaches the app under the pair.
std::optional<Sender> senderOfLogin(Context& context, const std::string& data) {
    auto body = decryptBody(data, context.keys.nodePair());
    LoginProof proof;
    if (!body || !json::fromValue(*body, proof, json::Types::Strict)) return std::nullopt;
    auto uid = sessions::cloudUser(context, proof.idToken);
    if (!uid) return std::nullopt;
    return Sender{0, context.keys.nodePair(), std::move(*body), std::move(*uid)};
}

std::optional<Sender> senderWithSession(Context& context, const std::string& data, const std::string& userId) {
    UserId user = text::parseInt(userId).value_or(0);
    auto pair = sessions::pairOf(context, user);
    auto body = pair ? decryptBody(data, *pair) : std::nullopt;
    if (!body) return std::nullopt;
    return Sender{user, std::move(*pair), std::move(*body)};
}

HttpResponse answerRequest(Backend& backend, const HttpRequest& request, bool isLogin, const Handler& handler) {
    // Signing in again is how a running app comes to read the maintenance notice.
    if (backend.options.settings.flag("server.maintenance")) return signInAgain();

    std::string data = request.formField("data");
    std::string userId = request.formField("userid");
    std::optional<Sender> sender;
    std::string reply;
    auto failure = attempt(backend, [&](Context& context) {
        reply.clear();
        sender = isLogin ? senderOfLogin(context, data) : senderWithSession(context, data, userId);
        if (!sender) return;
        if (isLogin) sender->user = sessions::accountFor(context, sender->cloudUser);
        reply = replyWithEnvelope({context, sender->user}, handler, sender->body);
    });
    if (!sender) return signInAgain();
    return {crypto::encrypt(failure ? json::write(*failure) : reply, sender->pair), kPlainText};
}

HttpResponse answerRoute(Backend& backend, const HttpRequest& request, const Handler& handler) {
    std::string uid = backend.bearerOf(request);
    auto body = request.json<json::Value>();
    HttpResponse response;
    auto failure = attempt(backend, [&](Context& context) {
        auto user = sessions::accountOf(context, uid);
        if (!user) throw Status::Forbidden;
        Call call{context, *user};
        response.body = handler(call, body).dump();
    });
    return failure ? HttpResponse{.body = json::write(*failure), .status = Status::BadRequest} : response;
}

}  // namespace

void addApiRoutes(Router& router, Backend& backend) {
    for (const auto& named : backend.features.requests) {
        router.add("POST", "/api/" + named.first, [&](const HttpRequest& request) {
            return answerRequest(backend, request, named.first == "login", named.second);
        });
    }
    for (const auto& named : backend.features.routes) {
        router.add("POST", named.first,
                   [&](const HttpRequest& request) { return answerRoute(backend, request, named.second); });
    }
}

}  // namespace server
