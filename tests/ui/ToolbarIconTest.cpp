/*
 * Draws each kind of toolbar icon on the window colour of a light and a dark palette and counts
 * the pixels that stand out from it. Of the 256 pixels at least 48 must do so in the normal state
 * and 16 when disabled.
 */
#include "ui/ToolbarIcon.h"

#include "tests/guitest/WidgetTest.h"

#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QPixmap>

#include <gtest/gtest.h>

namespace {

QPalette paletteOf(QColor window, QColor text, QColor base)
{
    QPalette palette;
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, base);
    return palette;
}

const QPalette light = paletteOf(QColor(0xef, 0xef, 0xef), Qt::black, Qt::white);
const QPalette dark = paletteOf(QColor(0x2d, 0x2d, 0x2d), Qt::white, QColor(0x1e, 0x1e, 0x1e));

// Pixels of the image, laid on the window colour, whose lightness is far from the window's.
int contrastingPixels(ToolbarIcon::Kind kind, const QPalette& palette, QIcon::Mode mode)
{
    // The format has no alpha, so transparent parts of the icon take the window colour and count
    // as background.
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(palette.color(QPalette::Window));
    // The temporary painter ends with this statement, before the pixels are read.
    QPainter(&image).drawPixmap(0, 0, ToolbarIcon::make(kind, palette).pixmap(QSize(16, 16), 1.0, mode));
    // The light window has lightness 239, so pixels of 179 or less count; the dark one has 45, so
    // those of 105 or more do.
    const int background = palette.color(QPalette::Window).lightness();
    int count = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            count += std::abs(image.pixelColor(x, y).lightness() - background) >= 60 ? 1 : 0;
    return count;
}

class ToolbarIconTest : public WidgetTest, public ::testing::WithParamInterface<ToolbarIcon::Kind> {};

// An outline that stays dark on a dark palette, or a disabled image that fades away, shows here.
TEST_P(ToolbarIconTest, ImageStandsOutOnLightAndDarkPalettesAlsoWhenDisabled)
{
    for (const QPalette* palette : {&light, &dark}) {
        SCOPED_TRACE(palette == &light ? "light" : "dark");
        EXPECT_GE(contrastingPixels(GetParam(), *palette, QIcon::Normal), 48);
        EXPECT_GE(contrastingPixels(GetParam(), *palette, QIcon::Disabled), 16);
    }
}

// Range leaves out its end, so About + 1 makes About the last kind tested.
INSTANTIATE_TEST_SUITE_P(Kinds, ToolbarIconTest,
                         ::testing::Range(ToolbarIcon::New, static_cast<ToolbarIcon::Kind>(ToolbarIcon::About + 1)));

} // namespace
