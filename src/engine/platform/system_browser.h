#pragma once
/// Opens addresses with the desktop's opener program (`xdg-open`), started directly with the address as
/// its one argument: no shell ever sees the address, so nothing in it can run as a command.

#include "engine/platform/browser.h"

#include <string>
#include <sys/types.h>
#include <vector>

namespace engine {

class SystemBrowser final : public Browser {
public:
    /// `opener` is looked up on the PATH unless it holds a '/'. Tests pass a stand-in.
    explicit SystemBrowser(std::string opener = "xdg-open");
    /// Does not wait for openers still running; they are left to the system.
    ~SystemBrowser() override;

    bool Open(std::string_view address) override;

    /// Collects openers that have finished, so none lingers as a zombie. `Open` does it first.
    void Reap();
    /// Openers started and not yet collected.
    size_t Running() const { return _children.size(); }

private:
    std::string _opener;
    std::vector<pid_t> _children;
};

} // namespace engine
