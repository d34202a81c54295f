/*
 * Shows a hyperlink as one child label and turns a left-button release on it into a call to a
 * hyperlink service. The control's state lives in URLPrivate and in the label itself: caption,
 * font and the clickable state are read back from the label, while the codes for colour, alignment
 * and border are kept next to what they produce on it. Property setters change that state and then
 * emit propertyChanged; loading from a store changes the same state without the signal. A click
 * arrives through the event filter that the constructor installs on the label.
 */
#include "hyperlink/URL.h"

#include "hyperlink/DesktopHyperlinkService.h"
#include "hyperlink/SystemColor.h"
#include "hyperlink/URLPropertyStore.h"

#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>

namespace {

// Sizes are designed in twips; a device-independent pixel is 1/96 inch, 15 twips.
constexpr int twipsPerPixel = 15;
// Integer division drops the fraction: 3960 / 15 is 264 and 336 / 15 = 22.4 becomes 22, so a new
// control is 264 by 22 pixels and its label, from the next line, 260 by 20.
constexpr QSize controlDesignSize{3960 / twipsPerPixel, 336 / twipsPerPixel};
constexpr QSize labelDesignSize{3912 / twipsPerPixel, 312 / twipsPerPixel};

// Serves as caption and target of a new instance and also as the stored default of the target, so
// a target left at this value is not written to the store.
const QString newTarget = QStringLiteral("http://");

// Stored defaults, which are not those of a new instance.
constexpr qint16 storedAlignment = 2;
constexpr qint16 storedBorderStyle = 0;

// Codes other than 1 and 2 fall back to left, so a stray stored value still gives a usable layout.
Qt::Alignment horizontalAlignment(qint16 alignment)
{
    switch (alignment) {
    case 1:
        return Qt::AlignRight;
    case 2:
        return Qt::AlignHCenter;
    default:
        return Qt::AlignLeft;
    }
}

QFont newInstanceFont()
{
    // Where the family is not installed the font system falls back to a similar face; size and
    // underline are kept.
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(7.8);
    font.setUnderline(true);
    return font;
}

// Only a missing entry yields the fallback. An entry that cannot be converted to T yields a
// default-constructed T instead.
template <class T>
T readOr(const URLPropertyStore& store, const QString& name, const T& fallback)
{
    const QVariant value = store.readProperty(name);
    return value.isValid() ? value.value<T>() : fallback;
}

// A value equal to its default leaves no entry, so reading must use the same fallback as writing;
// changing one alone would alter controls that are already stored.
template <class T>
void writeUnlessDefault(URLPropertyStore& store, const QString& name, const T& value, const T& fallback)
{
    if (value != fallback)
        store.writeProperty(name, QVariant::fromValue(value));
}

} // namespace

class URLPrivate {
public:
    explicit URLPrivate(URL* control);

    void applyForeColor(quint32 code);
    void applyAlignment(qint16 alignment);
    void applyBorderStyle(qint16 borderStyle);

    // The label is a child of the control, which deletes it through Qt's parent ownership; this
    // class must not.
    URL* const m_pControl;
    QLabel* const m_pLabel;
    QString m_strURL = newTarget;
    bool m_bEnabled = false;
    quint32 m_nForeColor = URLColor::navyBlue;
    qint16 m_nAlignment = 0;
    qint16 m_nBorderStyle = 0;
    DesktopHyperlinkService m_desktopService;
    // Never null: it starts at the built-in service, and setHyperlinkService returns to that one
    // when given nullptr, so a click needs no check.
    URLHyperlinkService* m_pService = &m_desktopService;
};

URLPrivate::URLPrivate(URL* control) : m_pControl(control), m_pLabel(new QLabel(newTarget, control))
{
    m_pLabel->setObjectName(QStringLiteral("labURL"));
    // Keeps a caption that contains markup from being rendered as rich text.
    m_pLabel->setTextFormat(Qt::PlainText);
    m_pLabel->setFont(newInstanceFont());
    m_pLabel->setGeometry(QRect(QPoint(0, 0), labelDesignSize));
    applyForeColor(m_nForeColor);
    applyAlignment(m_nAlignment);
    applyBorderStyle(m_nBorderStyle);
}

// Only the active and inactive text colours: a disabled label keeps the palette's grey.
void URLPrivate::applyForeColor(quint32 code)
{
    // The code is kept rather than the resolved colour, so a system colour is stored as such and
    // is looked up again in the palette in force when it is next applied.
    m_nForeColor = code;
    const QColor color = colorFromCode(code, m_pControl->palette());
    QPalette palette = m_pLabel->palette();
    palette.setColor(QPalette::Active, QPalette::WindowText, color);
    palette.setColor(QPalette::Inactive, QPalette::WindowText, color);
    m_pLabel->setPalette(palette);
}

void URLPrivate::applyAlignment(qint16 alignment)
{
    // Kept as given, even when unknown: 5 shows as left but is read back and stored as 5.
    m_nAlignment = alignment;
    m_pLabel->setAlignment(horizontalAlignment(alignment) | Qt::AlignVCenter);
}

void URLPrivate::applyBorderStyle(qint16 borderStyle)
{
    m_nBorderStyle = borderStyle;
    m_pLabel->setFrameShape(borderStyle == 1 ? QFrame::Box : QFrame::NoFrame);
}

// URLPrivate already uses the control's palette and makes the label its child, which works because
// the QWidget base is complete before the member is built.
URL::URL(QWidget* parent) : QWidget(parent), m_pPrivate(std::make_unique<URLPrivate>(this))
{
    resize(controlDesignSize);
    m_pPrivate->m_pLabel->installEventFilter(this);
}

// Defined here, where URLPrivate is a complete type, as the unique_ptr needs that to delete it.
URL::~URL() = default;

QString URL::caption() const
{
    return m_pPrivate->m_pLabel->text();
}

void URL::setCaption(const QString& caption)
{
    m_pPrivate->m_pLabel->setText(caption);
    // Emitted after the change, so a slot that reads the property back gets the new value.
    emit propertyChanged(QStringLiteral("Caption"));
}

QString URL::url() const
{
    return m_pPrivate->m_strURL;
}

void URL::setUrl(const QString& url)
{
    m_pPrivate->m_strURL = url;
    emit propertyChanged(QStringLiteral("URL"));
}

quint32 URL::foreColor() const
{
    return m_pPrivate->m_nForeColor;
}

void URL::setForeColor(quint32 code)
{
    m_pPrivate->applyForeColor(code);
    emit propertyChanged(QStringLiteral("ForeColor"));
}

QFont URL::textFont() const
{
    return m_pPrivate->m_pLabel->font();
}

void URL::setTextFont(const QFont& font)
{
    m_pPrivate->m_pLabel->setFont(font);
    emit propertyChanged(QStringLiteral("Font"));
}

qint16 URL::alignment() const
{
    return m_pPrivate->m_nAlignment;
}

void URL::setAlignment(qint16 alignment)
{
    m_pPrivate->applyAlignment(alignment);
    emit propertyChanged(QStringLiteral("Alignment"));
}

qint16 URL::borderStyle() const
{
    return m_pPrivate->m_nBorderStyle;
}

void URL::setBorderStyle(qint16 borderStyle)
{
    m_pPrivate->applyBorderStyle(borderStyle);
    emit propertyChanged(QStringLiteral("BorderStyle"));
}

bool URL::enabledFlag() const
{
    return m_pPrivate->m_bEnabled;
}

void URL::setEnabledFlag(bool enabled)
{
    m_pPrivate->m_bEnabled = enabled;
    emit propertyChanged(QStringLiteral("Enabled"));
}

void URL::setHyperlinkService(URLHyperlinkService* service)
{
    m_pPrivate->m_pService = service ? service : &m_pPrivate->m_desktopService;
}

void URL::UserControl_InitProperties()
{
    m_pPrivate->m_strURL = newTarget;
    m_pPrivate->m_bEnabled = false;
}

void URL::UserControl_ReadProperties(const URLPropertyStore& store)
{
    URLPrivate& d = *m_pPrivate;
    d.m_pLabel->setText(readOr(store, QStringLiteral("Caption"), QString()));
    d.applyForeColor(readOr(store, QStringLiteral("ForeColor"), URLColor::highlight));
    d.m_pLabel->setEnabled(readOr(store, QStringLiteral("Enabled"), true));
    // The fallback is the control's own font, which setTextFont leaves alone because it changes
    // only the label's.
    d.m_pLabel->setFont(readOr(store, QStringLiteral("Font"), font()));
    d.applyBorderStyle(readOr(store, QStringLiteral("BorderStyle"), storedBorderStyle));
    d.m_strURL = readOr(store, QStringLiteral("URL"), newTarget);
    d.m_bEnabled = readOr(store, QStringLiteral("Enabled"), false);
    d.applyAlignment(readOr(store, QStringLiteral("Alignment"), storedAlignment));
}

void URL::UserControl_WriteProperties(URLPropertyStore& store) const
{
    const URLPrivate& d = *m_pPrivate;
    writeUnlessDefault(store, QStringLiteral("Caption"), d.m_pLabel->text(), QString());
    // A new instance starts with navyBlue, not this default, so its colour is written even if
    // nobody has changed it; the same holds for its alignment, 0 against a stored default of 2.
    writeUnlessDefault(store, QStringLiteral("ForeColor"), d.m_nForeColor, URLColor::highlight);
    writeUnlessDefault(store, QStringLiteral("Enabled"), d.m_pLabel->isEnabled(), true);
    writeUnlessDefault(store, QStringLiteral("Font"), d.m_pLabel->font(), font());
    writeUnlessDefault(store, QStringLiteral("BorderStyle"), d.m_nBorderStyle, storedBorderStyle);
    writeUnlessDefault(store, QStringLiteral("URL"), d.m_strURL, newTarget);
    writeUnlessDefault(store, QStringLiteral("Enabled"), d.m_bEnabled, false);
    writeUnlessDefault(store, QStringLiteral("Alignment"), d.m_nAlignment, storedAlignment);
}

void URL::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    UserControl_Resize();
}

// The label's enabled state decides whether a click counts; the Enabled property does not.
bool URL::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pPrivate->m_pLabel && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // The release must fall inside the label, so pressing the button and dragging off before
        // letting go cancels the click.
        if (mouse->button() == Qt::LeftButton && m_pPrivate->m_pLabel->isEnabled() &&
            m_pPrivate->m_pLabel->rect().contains(mouse->position().toPoint())) {
            labURL_Click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void URL::UserControl_Resize()
{
    // The label stays at the origin, so taking the control's size is enough to cover it and make
    // its whole area clickable.
    m_pPrivate->m_pLabel->resize(size());
}

void URL::labURL_Click()
{
    // The service reports failure by returning false, as the desktop one does for an empty,
    // invalid or relative address, and the user is then told.
    if (!m_pPrivate->m_pService->navigate(m_pPrivate->m_strURL, QString(), QString()))
        QMessageBox::warning(this, QString(), tr("Invalid or empty URL"));
}
