#pragma once
#include <functional>
#include <map>
#include <string>

namespace engine {

// Stand-in for the phone's push-messaging service: a registration token and received messages,
// both delivered on the main thread. The desktop receives neither unless a test delivers them.
class MessagingService {
public:
    struct Message {
        std::string from;
        std::map<std::string, std::string> data;
    };
    static void SetTokenReceived(std::function<void(const std::string& token)> handler);
    static void SetMessageReceived(std::function<void(const Message& message)> handler);

    static void DeliverToken(const std::string& token);
    static void DeliverMessage(const Message& message);
};

}  // namespace engine
