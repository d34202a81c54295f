/*
 * Paints one sequence as a row of letters with four rows of bars below it, which mark where its
 * hairpin, palindrome, MSD and RC repeat lie. showSequence computes the sites once and stores
 * them, and painting only reads them, by way of tracks. Letters and bars are placed with the same
 * labelWidth and letterWidth, so a site counted in letters lands under the letters it covers. A
 * negative m_nNumber means that no sequence is shown.
 */
#include "ui/StructureView.h"

#include <QFontDatabase>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int margin = 8;

} // namespace

StructureView::StructureView(QWidget* parent) : QWidget(parent)
{
    QFont letters = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    letters.setPointSizeF(letters.pointSizeF() * 1.3);
    setFont(letters);
    // paintEvent draws no background of its own; with autofill on, Qt fills the widget in this
    // colour first.
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

void StructureView::showSequence(int number, const QString& letters)
{
    m_nNumber = number;
    m_strLetters = letters;
    // SYSDNA drops characters that are not its letters, so the sites fit the shown text only if it
    // has none of those.
    m_Sites = StructureSites::of(SYSDNA(letters.toLatin1().constData()));
    // The size hint grows with the number of letters, so the surrounding layout has to ask for it
    // again.
    updateGeometry();
    update();
}

void StructureView::clear()
{
    m_nNumber = -1;
    m_strLetters.clear();
    m_Sites = {};
    updateGeometry();
    update();
}

QList<StructureView::Track> StructureView::tracks() const
{
    return {
        {tr("Hairpin"), QColor(31, 119, 180), m_Sites.hairpin, m_Sites.hairpinPartner},
        {tr("Palindrome"), QColor(44, 160, 44), m_Sites.palindrome, {}},
        {tr("MSD"), QColor(255, 127, 14), m_Sites.dimer, m_Sites.dimerPartner},
        {tr("RC repeat"), QColor(148, 103, 189), m_Sites.rcRepeat, m_Sites.rcRepeatPartner},
    };
}

int StructureView::letterWidth() const
{
    // One width serves for each letter, since the constructor sets a fixed-pitch font; the 2
    // pixels keep them apart.
    return fontMetrics().horizontalAdvance(QLatin1Char('g')) + 2;
}

int StructureView::labelWidth() const
{
    // Measures wide sample numbers instead of the current ones, so the letters do not shift
    // sideways from one sequence to the next.
    int width = fontMetrics().horizontalAdvance(tr("No. %1").arg(99999));
    for (const Track& track : tracks())
        width = std::max(width, fontMetrics().horizontalAdvance(track.name + QStringLiteral(" 999")));
    return width + 2 * margin;
}

int StructureView::rowHeight() const
{
    return fontMetrics().height() + 10;
}

QSize StructureView::sizeHint() const
{
    // Short sequences still get the room of 20 letters.
    const int letters = std::max<int>(20, static_cast<int>(m_strLetters.size()));
    return {labelWidth() + letters * letterWidth() + margin, margin + 5 * rowHeight() + margin};
}

QSize StructureView::minimumSizeHint() const
{
    return sizeHint();
}

// Row 0 holds the letters, rows 1 to 4 the tracks.
QRect StructureView::barRect(const Site& site, int row) const
{
    // Leaves 4 pixels free above and below the bar. With letters 12 pixels wide, a site with start
    // 3 and length 4 begins 36 pixels after the labels and is 4 * 12 - 1 = 47 wide.
    const int top = margin + row * rowHeight() + 4;
    return {labelWidth() + static_cast<int>(site.start) * letterWidth(), top,
            static_cast<int>(site.length) * letterWidth() - 1, rowHeight() - 8};
}

void StructureView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(event->rect());
    const QPalette& colours = palette();
    // drawText at a point takes the baseline, so half the ascent is added to the middle of the row
    // to centre the text.
    const int textBase = margin + rowHeight() / 2 + fontMetrics().ascent() / 2 - 1;
    if (m_nNumber < 0) {
        painter.setPen(colours.color(QPalette::PlaceholderText));
        painter.drawText(margin, textBase, tr("Select a row to see where its structures lie."));
        return;
    }
    painter.setPen(colours.color(QPalette::Text));
    painter.drawText(margin, textBase, tr("No. %1").arg(m_nNumber));
    // Measured once: each label width measures every track's name.
    const int lettersLeft = labelWidth();
    const int step = letterWidth();
    const int cellHeight = rowHeight();
    for (qsizetype i = 0; i < m_strLetters.size(); ++i)
        painter.drawText(QRect(lettersLeft + static_cast<int>(i) * step, margin, step, cellHeight), Qt::AlignCenter,
                         m_strLetters.mid(i, 1));

    const QList<Track> all = tracks();
    for (int row = 1; row <= all.size(); ++row) {
        const Track& track = all[row - 1];
        painter.setPen(colours.color(QPalette::Text));
        painter.drawText(margin, margin + row * rowHeight() + rowHeight() / 2 + fontMetrics().ascent() / 2 - 1,
                         QStringLiteral("%1 %2").arg(track.name).arg(track.site.length));
        // Length 0 means there is nothing to mark; the label with its 0 has been drawn already.
        if (track.site.length == 0)
            continue;
        const QRect stretch = barRect(track.site, row);
        painter.setPen(Qt::NoPen);
        painter.setBrush(track.colour);
        painter.drawRoundedRect(stretch, 3, 3);
        if (track.partner.length == 0)
            continue;
        const QRect partner = barRect(track.partner, row);
        // The partner is outlined in the track's colour, which tells it from the filled bar of the
        // site itself.
        painter.setPen(QPen(track.colour, 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(partner, 3, 3);
        // Bars that overlap get no connecting line. Otherwise first is the left one, whichever of
        // the two that is, and the line bridges the gap with 2 pixels free at each end.
        if (partner.left() > stretch.right() || partner.right() < stretch.left()) {
            const QRect& first = partner.left() > stretch.right() ? stretch : partner;
            const QRect& second = partner.left() > stretch.right() ? partner : stretch;
            const double middle = first.center().y();
            painter.drawLine(QPointF(first.right() + 2, middle), QPointF(second.left() - 2, middle));
        }
    }
}
