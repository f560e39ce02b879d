#pragma once

// The outline view's images
#define IDB_EXPAND_GLYPHS 1006
#define IDB_FRAME_ICONS 1008

// The bitmap button's strip: the checksum and the length symbol, each in colour and then in grey
#define IDB_BUTTON_IMAGES 132
