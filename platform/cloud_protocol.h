#pragma once

#include <string>
#include <vector>

#include "platform/json.h"

/// The bodies that the cloud client and the server exchange.
namespace platform::cloud {

/// Names one server's set of accounts, whatever address it is reached at.
struct Realm {
    std::string realm;
    RECORD(realm)
};

/// A signed-in user. The refresh token is what ID tokens are asked for with.
struct Identity {
    std::string uid;
    std::string refreshToken;
    RECORD(uid, refreshToken)
};

struct IdToken {
    std::string idToken;
    RECORD(idToken)
};

/// The body of every request under `/auth/`; each route reads the fields it needs.
struct Credentials {
    std::string refreshToken;
    std::string email;
    std::string password;
    RECORD(refreshToken, email, password)
};

struct PushToken {
    std::string token;
    RECORD(token)
};

struct Topic {
    std::string topic;
    RECORD(topic)
};

struct Message {
    std::string from;  ///< "/topics/" and the topic's name
    std::string title;
    std::string body;
    RECORD(from, title, body)
};

struct Messages {
    std::vector<Message> messages;
    RECORD(messages)
};

}  // namespace platform::cloud
