/*
 * Keeps the current host behind a pointer that is never null: it starts at a host that does
 * nothing and returns to it when null is set.
 */
#include "Classes/app/Host.h"

#include "engine/app/Application.h"

namespace game {
namespace {

class NoHost : public Host {
    void call(const HostCall&) override {}
    std::string languageCode() override { return engine::device().languageCode; }
    void showMessageBox(std::string_view, std::string_view) override {}
};

NoHost noHost;
Host* currentHost = &noHost;

}  // namespace

Host& host() {
    return *currentHost;
}

void setHost(Host* host) {
    currentHost = host ? host : &noHost;
}

}  // namespace game
