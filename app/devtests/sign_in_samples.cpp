#include "app/devtests/sign_in_samples.h"

#include "app/backend/api/api.h"
#include "app/backend/api/api_connect_manager.h"
#include "app/backend/cloud/fire_base_manager.h"
#include "engine/core/jobs.h"
#include "platform/cloud.h"
#include "platform/settings.h"

namespace app::devtests {
namespace {

constexpr std::string_view kTransferCode = "[a-z0-9]{8}";
constexpr std::string_view kUserId = "[1-9][0-9]{8}";

void listenForToken(const ListenerEvent::EventCallback& send) {
    FireBaseManager::Instance().AddEventListener(FireBaseEvent::GET_TOKEN, send);
    APIConnectManager::Instance().GetToken();
}

void stopListening(const ListenerEvent::EventCallback& send) {
    FireBaseManager::Instance().RemoveEventListener(FireBaseEvent::GET_TOKEN, send);
}

}  // namespace

void ModelChange::GetCode() { listenForToken({this, &ModelChange::sendCodeGet}); }

void ModelChange::SetModelChange() {
    // Checked before the token, so that nothing at all is asked for without them.
    if (!sampleSetting("transfer_code", kTransferCode) || !sampleSetting("old_user_id", kUserId)) return;
    listenForToken({this, &ModelChange::sendSetModel});
}

void ModelChange::sendCodeGet() {
    stopListening({this, &ModelChange::sendCodeGet});
    SendModelChangeJson body{.idToken = FireBaseManager::Instance().identityProof(), .kind = "codeGet"};
    report("modelChangeCode (codeGet) を送ります");
    api::post("modelChangeCode", body, {this, &ModelChange::getCodeJson});
}

void ModelChange::getCodeJson(const std::string& json) {
    const auto reply = json::tryRead<GetModelChangeCode>(json).value_or(GetModelChangeCode{});
    report("引き継ぎコードを受け取りました: {}", reply.encKey.empty() ? "なし" : "***");
}

void ModelChange::sendSetModel() {
    stopListening({this, &ModelChange::sendSetModel});
    const auto code = sampleSetting("transfer_code", kTransferCode);
    const auto oldId = sampleSetting("old_user_id", kUserId);
    if (!code || !oldId) return;
    const SendModelChangeJson body{
        .idToken = FireBaseManager::Instance().idToken, .kind = "setModel", .changeCode = *code, .oldId = *oldId};
    report("modelChangeCode (setModel) を送ります");
    APIConnectManager::Instance().expectAnotherUser();
    api::post("modelChangeCode", body, {this, &ModelChange::setModelJson});
}

void ModelChange::setModelJson(const std::string& json) {
    StatusKeeper::FirstUser = false;
    reportReply("modelChangeCode の答え", json);
}

void Login::start() { APIConnectManager::Instance().Login({this, &Login::getJson}); }

void Login::getJson(const std::string& json) {
    const auto reply = json::tryRead<GetUserLogin>(json).value_or(GetUserLogin{});
    reportReply("login の答え", json);
    if (reply.error == 0 && text) text->text = FireBaseManager::Instance().GetUserId();
}

void MailAuth::start() {
    // The client needs nothing but a server to speak to.
    const bool available = !settings().server().empty();
    dependencyStatus = available ? DependencyStatus::Available : DependencyStatus::UnavailableOther;
    if (!available) return report("クラウドが使えません: サーバーがありません");
    report("成功");
    auth = std::make_shared<cloud::Client>(settings().server());
    MailLogin();
}

void MailAuth::MailLogin() {
    report("MailLogin");
    run(false);
}

void MailAuth::NewUserCreate() { run(true); }

void MailAuth::run(bool create) {
    const auto email = sampleSetting("email");
    const auto password = sampleSetting("password");
    if (!auth || !email || !password) return;
    const int attempt = ++attempts_;
    jobs::run(
        [client = auth, create, email = *email, password = *password] {
            const auto result =
                create ? client->createEmailUser(email, password) : client->signInWithEmail(email, password);
            return Outcome{bool(result), result.value, result.error};
        },
        {this, [this, attempt](const Outcome& outcome) { onDone(attempt, outcome); }});
}

void MailAuth::onDone(int attempt, const Outcome& outcome) {
    if (attempt != attempts_) return report("サインインはキャンセルされました: 次のサインインが始まりました");
    if (!outcome.signedIn) return report("サインインできませんでした: {}", outcome.error);
    report("サインインしました: 表示名 {} ユーザー {}", outcome.displayName.empty() ? "なし" : outcome.displayName,
           outcome.user);
}

}  // namespace app::devtests
