#pragma once

namespace platform {

// Runs the routine while the application object is destroyed, with the toolkit still
// standing: where program-wide windows are let go, since widgets must not outlive it.
void atApplicationExit(void (*routine)());

} // namespace platform
