#pragma once

// Gives every window the program's icon, for the task bar and the window
// switcher, and names the program's desktop entry, by which Wayland shells
// match the windows to the entry (and to its icon). Once the window system
// is started.
void SetProgramIcon();
