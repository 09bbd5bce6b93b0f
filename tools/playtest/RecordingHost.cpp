#include "tools/playtest/RecordingHost.h"

namespace playtest {

void RecordingHost::call(const game::HostCall& call) {
    nlohmann::ordered_json fields{{"method", call.method}};
    nlohmann::ordered_json arguments = nlohmann::ordered_json::array();
    for (const auto& argument : call.arguments) {
        std::visit([&](const auto& value) { arguments.push_back(value); }, argument);
    }
    // Most requests take one argument at most; the few that take more list them.
    if (arguments.size() == 1) fields["arg"] = arguments[0];
    if (arguments.size() > 1) fields["arg"] = arguments;
    observer_(std::move(fields));
}

void RecordingHost::showMessageBox(std::string_view title, std::string_view text) {
    observer_({{"method", "showMessageBox"}, {"arg", {title, text}}});
}

}  // namespace playtest
