#pragma once
// Fonts the window was designed with that this system may lack.

// Tells the font system which installed fonts stand in for them.
void SubstituteDesignFonts();
