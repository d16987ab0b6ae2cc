/*
 * Gives the fixed colours and shadow strength of the screens for one theme.
 */
#include "tools/UiStyle.h"

namespace ludo {

// Any theme but `Dark` gets the bright set. The designated initialisers must keep the field order
// of `UiStyle`.
UiStyle MakeUiStyle(GameTheme theme) {
    if (theme == GameTheme::Dark)
        return {.panel = {0x26, 0x2A, 0x33},
                .text = {0xE8, 0xEA, 0xF0},
                .face = {0x3A, 0x40, 0x4D},
                .lip = {0x1B, 0x1E, 0x25},
                .row = {0x2E, 0x33, 0x3E},
                .selection = {0x9B, 0x8C, 0xFF},
                .shadowOpacity = 0.4};
    return {.panel = WHITE,
            .text = {0x2B, 0x2F, 0x3A},
            .face = WHITE,
            .lip = {0xD3, 0xD9, 0xE4},
            .row = WHITE,
            .selection = ACCENT,
            .shadowOpacity = 0.1};
}

}  // namespace ludo
