#pragma once

// Sizes are written for 96 dpi. These scale them to the screen's resolution, which is read once, and round to zero.

int ScaleX(int pixels);
int ScaleY(int pixels);
