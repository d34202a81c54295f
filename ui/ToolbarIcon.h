#pragma once

#include <QIcon>

class QPalette;

// The toolbar's images, painted in 16 x 16 units: outlines in the palette's text colour and
// fills in the palette's base colour or in colours that read on light and dark palettes alike, so
// that they look right whatever palette the desktop uses. No icon theme is needed.
class ToolbarIcon {
public:
    enum Kind { New, Open, Save, Cut, Copy, Paste, Start, Cancel, TmConditions, Exit, Print, About };

    // The image at 16 and 32 pixels, with a faded form for disabled buttons.
    static QIcon make(Kind kind, const QPalette& palette);
};
