#pragma once

#include <QString>
#include <QVariant>

// The host's store of a control's saved properties, read and written by name. The host chooses
// how the values are kept; the control only asks for names. The URL control keeps:
//   "Caption"      QString   the text shown
//   "ForeColor"    quint32   the text colour, a colour code (below)
//   "Enabled"      bool      see URL::UserControl_ReadProperties
//   "Font"         QFont     the text font
//   "BorderStyle"  qint16    0 none, 1 fixed single line
//   "URL"          QString   the target address
//   "Alignment"    qint16    0 left, 1 right, 2 centred
class URLPropertyStore {
public:
    virtual ~URLPropertyStore() = default;

    // An invalid QVariant when the store holds no entry of that name.
    virtual QVariant readProperty(const QString& name) const = 0;
    // A second write of the same name replaces the first.
    virtual void writeProperty(const QString& name, const QVariant& value) = 0;
};

// Colour codes: 0x00RRGGBB for an RGB value, or systemFlag plus the index of a colour of the
// system palette (the indices the platform's colour table uses, 13 for the highlight colour).
namespace URLColor {
inline constexpr quint32 systemFlag = 0x80000000;
inline constexpr quint32 highlight = systemFlag | 0x0D;
inline constexpr quint32 navyBlue = 0x000080;
} // namespace URLColor
