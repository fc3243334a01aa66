/*
 * Feeds the log with numbered test entries on key presses, marked as errors so that they are
 * written even while only errors are logged.
 */
#include "game/app/u_log_test.h"

#include "engine/input/input.h"
#include "game/app/log_window.h"
#include "game/app/u_log.h"

#include <string>

namespace game {

REGISTER_COMPONENT(uLogTest);

void uLogTest::WriteEntry() { ULog::Log("Log entry " + std::to_string(logIndex++), true); }

void uLogTest::Update() {
    if (engine::Input::KeyDown("Space")) WriteEntry();
    if (engine::Input::KeyDown("F"))
        for (int i = 0; i < BURST; ++i) WriteEntry();
    if (engine::Input::KeyDown("L")) LogWindow::Show();
}

} // namespace game
