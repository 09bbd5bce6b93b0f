// The program that the game runs inside: an Android activity, a desktop window, or a test.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace game {

// One request to the host, named as on the Java side. It needs no answer, and a host may ignore it.
struct HostCall {
    enum class Receiver { AppActivity, EngineActivity, SurfaceView, Bridge, Analytics };

    Receiver receiver;
    std::string_view method;
    std::vector<std::variant<std::string, int, bool>> arguments;
};

class Host {
public:
    virtual ~Host() = default;

    virtual void call(const HostCall& call) = 0;
    // The device's language, such as "fr".
    virtual std::string languageCode() = 0;
    virtual void showMessageBox(std::string_view title, std::string_view text) = 0;
};

// Until a host is set, and after null is set, requests go nowhere and the language is the one the device
// settings hold (see engine/app/Application.h).
Host& host();
void setHost(Host* host);

}  // namespace game
