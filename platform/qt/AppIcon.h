#pragma once
// The program's identity on the desktop. Once the window system is started.

// Names the program's desktop entry, by which Wayland shells match the
// windows to the entry (and to its icon): before any window is made.
void SetDesktopEntryName();

// Gives every window the program's icon, for the task bar and the window
// switcher. It can come after the first window is on the screen: a window
// manager takes it up whenever it is set.
void SetProgramIcon();
