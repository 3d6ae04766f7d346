#pragma once
// Colours of the controls: 0x00BBGGRR values as on the plot, plus the system
// colours, which stand for whatever the user's theme uses for that role.
#include "PlotSurface.h"

constexpr TColor clSystemColor = 0xFF000000;
constexpr TColor clWindow = clSystemColor | 5;       // background of fields and lists
constexpr TColor clWindowText = clSystemColor | 8;   // text of windows, fields and lists
constexpr TColor clBtnFace = clSystemColor | 15;     // background of windows and buttons
constexpr TColor clBtnText = clSystemColor | 18;     // text of buttons

constexpr bool IsSystemColor(TColor color)
{
    return (color & clSystemColor) == clSystemColor;
}
