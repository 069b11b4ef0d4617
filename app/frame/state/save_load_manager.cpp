/*
 * Keeps the device's settings and the sign-in data, with a copy in memory for fast reading.
 * Numbers go through Saved and the preferences, the e-mail and password through the secrets store,
 * and the login record straight to the preferences. Changes are written through at once, so there
 * is no separate save step.
 */
#include "app/frame/state/save_load_manager.h"

#include "platform/prefs.h"
#include "platform/secrets.h"

namespace app {
namespace {

namespace prefs = platform::prefs;
namespace secrets = platform::secrets;

constexpr const char* kEmailKey = "login_email";
constexpr const char* kPasswordKey = "login_pass";
constexpr const char* kLoginRecordKey = "save_info";

// Saved picks among these overloads by its type, so a further type needs its own pair.
int read(std::string_view key, int fallback) { return prefs::getInt(key, fallback); }
float read(std::string_view key, float fallback) { return prefs::getFloat(key, fallback); }
void write(std::string_view key, int value) { prefs::setInt(key, value); }
void write(std::string_view key, float value) { prefs::setFloat(key, value); }

}  // namespace

// The key is held as a view, so its text must outlive the object, as a string literal does.
template <class T>
Saved<T>::Saved(std::string_view key, T fallback) : key_(key), value_(read(key, fallback)) {}

template <class T>
Saved<T>& Saved<T>::operator=(T value) {
    value_ = value;
    write(key_, value);
    return *this;
}

// The member bodies are in this file, so another type must be instantiated here or it will not
// link.
template class Saved<int>;
template class Saved<float>;

SaveLoadManager& SaveLoadManager::Instance() {
    static SaveLoadManager instance;
    return instance;
}

SaveLoadManager::SaveLoadManager()
    : loginEmail_(secrets::get(kEmailKey).value_or(std::string(kNone))),
      loginPass_(secrets::get(kPasswordKey).value_or(std::string(kNone))) {}

// Stores the members, since the parameters have been moved from by then.
void SaveLoadManager::SaveEmail(std::string loginEmail, std::string loginPass) {
    loginEmail_ = std::move(loginEmail);
    loginPass_ = std::move(loginPass);
    secrets::set(kEmailKey, loginEmail_);
    secrets::set(kPasswordKey, loginPass_);
}

std::optional<std::string> SaveLoadManager::GetUserId() const {
    std::string record = prefs::getString(kLoginRecordKey, kNone);
    // A stored text "none" counts as no record at all.
    if (record == kNone) return std::nullopt;
    return record;
}

void SaveLoadManager::SaveUserId(std::string_view json) { prefs::setString(kLoginRecordKey, json); }

// Leaves memory and stores as the constructor would find them on a device without an account.
void SaveLoadManager::ForgetAccount() {
    loginEmail_ = loginPass_ = kNone;
    secrets::remove(kEmailKey);
    secrets::remove(kPasswordKey);
    prefs::remove(kLoginRecordKey);
    for (const char* key : {RegistrationDraft::kName, RegistrationDraft::kMonth, RegistrationDraft::kArea}) {
        prefs::remove(key);
    }
    // The topics were held for the account that went; the next user is subscribed on their first home menu.
    New_Push = 1;
}

// "set" turns 1 into 0 and 0 into 1 and leaves other values alone. It returns 0 and not the new
// state, so ask with "get" afterwards. An unset key reads as 1.
int SaveLoadManager::Push_date(std::string_view key, std::string_view mode) {
    const int value = prefs::getInt(key, 1);
    if (mode == "get") return value;
    if (mode == "set" && (value == 0 || value == 1)) prefs::setInt(key, 1 - value);
    return 0;
}

}  // namespace app
