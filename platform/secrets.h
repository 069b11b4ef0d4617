#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The protected credential store: the desktop's keyring, or without one an encrypted file in the data folder that,
/// like its key, only its owner can read. A run with its own root folder never touches the keyring.
///
/// Safe on any thread. A call may block while the desktop asks the user to unlock the keyring, but only for a name
/// that is being, or once was, stored there.
namespace platform::secrets {

std::optional<std::string> get(std::string_view name);

/// True also when `get` cannot have the value just now, because the keyring is locked or not running.
bool has(std::string_view name);

/// False when the value could not be stored.
bool set(std::string_view name, std::string_view value);

void remove(std::string_view name);

}  // namespace platform::secrets
