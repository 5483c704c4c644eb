#pragma once

namespace Tagomat {

// Milliseconds since this process was started, dynamic linking and everything before
// main() included; -1 when the system does not say. A starter may pass the time it
// launched the process in TAGOMAT_LAUNCH_NS (nanoseconds since the epoch) for a finer
// figure than the system's clock ticks.
double millisecondsSinceProcessStart();

} // namespace Tagomat
