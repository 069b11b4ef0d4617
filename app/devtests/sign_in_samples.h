#pragma once

#include <memory>

#include "app/backend/api/records.h"
#include "app/devtests/sample_page.h"

namespace platform::cloud {
class Client;
}

// Samples of signing in and of moving an account to another device.
namespace app::devtests {

/// The reply to "codeGet".
using GetModelChangeCode = Get_ModelChangeCode;

/// What "login" sends back.
struct GetUserLogin {
    std::string key, iv;
    int error = 0;
    RECORD(key, iv, error)
};

/// Fetches a transfer code for this account, or brings the account of the settings' old user id and transfer code to
/// this device. Each first has a fresh ID token made.
class ModelChange : public Component {
public:
    void GetCode();
    void SetModelChange();

private:
    void sendCodeGet();
    void sendSetModel();
    void getCodeJson(const std::string& json);
    void setModelJson(const std::string& json);
};

/// The debug sign-in screen: runs the whole sign-in chain when it starts, then shows the cloud user's id.
class Login : public Component {
public:
    Ref<Text> text;

private:
    void start() override;
    void getJson(const std::string& json);
};

/// Signs in with, or makes an account of, the settings' e-mail address and password, on a cloud client of its own so
/// that the app stays signed in as it was.
class MailAuth : public Component {
public:
    enum class DependencyStatus { Available, UnavailableOther };

    std::shared_ptr<platform::cloud::Client> auth;
    /// Nothing sets or reads it.
    std::shared_ptr<platform::cloud::Client> otherAuth;
    DependencyStatus dependencyStatus = DependencyStatus::UnavailableOther;

    void MailLogin();
    void NewUserCreate();

private:
    struct Outcome {
        bool signedIn = false;
        std::string user, error;
        /// The cloud's accounts have none, so it stays empty.
        std::string displayName;
    };

    void start() override;
    void run(bool create);
    /// `attempt` counts the sign-ins started; one that a later one overtook counts as cancelled.
    void onDone(int attempt, const Outcome& outcome);

    int attempts_ = 0;
};

}  // namespace app::devtests
