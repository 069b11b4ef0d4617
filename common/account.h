#pragma once

/// What the server and the app agree on about an account's life.
namespace common {

/// The envelope's error code of a "login" by a cloud user whose account has been moved to another device with a
/// transfer code. The server makes no new account for it: the app starts afresh as a new user.
inline constexpr int kAccountMoved = 7;

}  // namespace common
