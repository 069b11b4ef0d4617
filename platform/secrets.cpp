/*
 * Keeps credentials by name in a sealed JSON file, where an entry holds either the value or a note
 * that the desktop's keyring has it. The file is consulted first: `get`, `has` and `remove` turn
 * to the keyring only for a name noted there. With a root folder of its own, the program leaves
 * the keyring alone and such notes count as absent. The public functions hold `mutex` throughout,
 * because `set` and `remove` load the whole file, change it and write it back; the helpers do not
 * lock.
 */
#include "platform/secrets.h"

#include <libsecret/secret.h>

#include <mutex>

#include "platform/crypto.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/json.h"
#include "platform/library.h"
#include "platform/log.h"

namespace platform::secrets {
namespace {

namespace keyring {

/// The keyring's library, opened when a credential is first kept in it or looked for there.
struct Secret {
    Library library{"libsecret-1.so.0"};
    PLATFORM_LIBRARY_FUNCTION(library, secret_password_lookup_sync);
    PLATFORM_LIBRARY_FUNCTION(library, secret_password_search_sync);
    PLATFORM_LIBRARY_FUNCTION(library, secret_password_store_sync);
    PLATFORM_LIBRARY_FUNCTION(library, secret_password_clear_sync);
    PLATFORM_LIBRARY_FUNCTION(library, secret_password_free);
    // Of the libraries it brings.
    PLATFORM_LIBRARY_FUNCTION(library, g_list_free_full);
    PLATFORM_LIBRARY_FUNCTION(library, g_object_unref);
    PLATFORM_LIBRARY_FUNCTION(library, g_clear_error);
};

/// Null when the library cannot be opened: then no credential goes to the keyring, and all stay in the sealed file.
Secret* secret() {
    try {
        return &functionsOf<Secret>();
    } catch (const std::runtime_error& error) {
        static std::once_flag told;
        // Later failures return null silently, so a missing library costs one line in the log.
        std::call_once(told, [&] { logs::warn("The keyring cannot be reached: {}", error.what()); });
        return nullptr;
    }
}

// Entries are stored and looked up by this schema name and the "name" attribute; changing either
// would leave those already in the keyring unfound.
const SecretSchema kSchema{"world.pelloran.Credential", SECRET_SCHEMA_NONE, {{"name", SECRET_SCHEMA_ATTRIBUTE_STRING}}};

std::optional<std::string> get(const std::string& name) {
    Secret* api = secret();
    gchar* found =
        api ? api->secret_password_lookup_sync(&kSchema, nullptr, nullptr, "name", name.c_str(), nullptr) : nullptr;
    // With no error requested, a missing entry and a failed lookup look the same here. `mayHold`
    // is what tells them apart.
    if (!found) return std::nullopt;
    std::string value = found;
    api->secret_password_free(found);
    return value;
}

/// False only when the keyring answers that it has no such entry, locked or not.
bool mayHold(const std::string& name) {
    Secret* api = secret();
    if (!api) return true;
    GError* error = nullptr;
    // Without the unlock flag the search does not ask the user to unlock anything, and locked
    // entries are still listed.
    GList* found =
        api->secret_password_search_sync(&kSchema, SECRET_SEARCH_NONE, nullptr, &error, "name", name.c_str(), nullptr);
    // An error leaves the question open and so counts as possible; an empty list without an error
    // is the one definite no.
    bool possible = found || error;
    api->g_list_free_full(found, api->g_object_unref);
    api->g_clear_error(&error);
    return possible;
}

// False also when the library is missing, which makes the caller keep the value in the file.
bool set(const std::string& name, const std::string& value) {
    Secret* api = secret();
    return api && api->secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, "Pelloran World", value.c_str(),
                                                  nullptr, nullptr, "name", name.c_str(), nullptr);
}

void remove(const std::string& name) {
    if (Secret* api = secret())
        api->secret_password_clear_sync(&kSchema, nullptr, nullptr, "name", name.c_str(), nullptr);
}

}  // namespace keyring

/// The file lists every name: with its value, or with the note that the keyring has it.
struct Entry {
    bool inKeyring = false;
    std::string value;
    RECORD(inKeyring, value)
};

std::mutex mutex;

files::Path entriesFile() { return folders::data() / "credentials.bin"; }
files::Path keyFile() { return folders::data() / "credentials.key"; }

json::Value loadEntries() {
    auto sealed = files::read(entriesFile());
    if (!sealed) return {json::Value::Kind::Object};
    auto plain = crypto::unseal(*sealed, files::read(keyFile()).value_or(""));
    if (auto entries = json::Value::parse(plain.value_or(""))) return std::move(*entries);
    // Moved out of the way first, because the next `saveEntries` writes to this same path.
    files::keepAside(entriesFile());
    return {json::Value::Kind::Object};
}

bool saveEntries(const json::Value& entries) {
    std::string key = files::read(keyFile()).value_or("");
    // An existing key of the right length is reused; otherwise a new one is made. The key is
    // written before the entries, and a failure there stops the save: entries sealed with a key
    // that never reached the disk could not be opened again.
    if (key.size() != crypto::CipherPair::kKeySize) {
        key = crypto::randomBytes(crypto::CipherPair::kKeySize);
        if (!files::write(keyFile(), key, files::Access::OwnerOnly)) return false;
    }
    return files::write(entriesFile(), crypto::seal(entries.dump(), key), files::Access::OwnerOnly);
}

std::optional<Entry> find(std::string_view name) {
    json::Value entries = loadEntries();
    const json::Value* stored = entries.find(name);
    Entry entry;
    // Nothing for an unknown name, an entry of the wrong form, or one noted as in the keyring
    // while a root folder is set. The last also keeps `remove` from touching the keyring in such a
    // run.
    if (!stored || !json::fromValue(*stored, entry) || (entry.inKeyring && folders::hasRoot())) return std::nullopt;
    return entry;
}

}  // namespace

std::optional<std::string> get(std::string_view name) {
    std::lock_guard lock(mutex);
    auto entry = find(name);
    if (!entry) return std::nullopt;
    return entry->inKeyring ? keyring::get(std::string(name)) : entry->value;
}

bool has(std::string_view name) {
    std::lock_guard lock(mutex);
    auto entry = find(name);
    // A value in the file is enough; the keyring is asked only about entries noted as being there.
    return entry && (!entry->inKeyring || keyring::mayHold(std::string(name)));
}

bool set(std::string_view name, std::string_view value) {
    std::lock_guard lock(mutex);
    Entry entry{.value = std::string(value)};
    // The keyring is tried first, and on success the entry is replaced whole, so the value does
    // not go into the file as well. Setting "a" to "b" files `inKeyring` true with an empty value,
    // or, if the keyring fails, false with "b".
    if (!folders::hasRoot() && keyring::set(std::string(name), entry.value)) entry = {.inKeyring = true};
    json::Value entries = loadEntries();
    entries.set(name, json::toValue(entry));
    return saveEntries(entries);
}

void remove(std::string_view name) {
    std::lock_guard lock(mutex);
    // Must come before the erase, since the entry is what tells whether the keyring holds anything
    // to clear.
    if (auto entry = find(name); entry && entry->inKeyring) keyring::remove(std::string(name));
    json::Value entries = loadEntries();
    // An unknown name writes nothing, so no key file is created for it either.
    if (entries.erase(name)) saveEntries(entries);
}

}  // namespace platform::secrets
