#pragma once

// The outline view's images
#define IDB_EXPAND_GLYPHS 1006
#define IDB_FRAME_ICONS 1008
