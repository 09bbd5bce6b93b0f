// The host that the game finds under the playtest: it does nothing that is asked, and reports every request.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "Classes/app/Host.h"

namespace playtest {

class RecordingHost : public game::Host {
public:
    // Hears each request as the fields of a `host` event: its method and, if it has any, its argument.
    using Observer = std::function<void(nlohmann::ordered_json fields)>;

    RecordingHost(std::string languageCode, Observer observer)
        : languageCode_(std::move(languageCode)), observer_(std::move(observer)) {}

    void call(const game::HostCall& call) override;
    std::string languageCode() override { return languageCode_; }
    void showMessageBox(std::string_view title, std::string_view text) override;

private:
    std::string languageCode_;
    Observer observer_;
};

}  // namespace playtest
