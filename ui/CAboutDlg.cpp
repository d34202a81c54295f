/*
 * Builds the About box as a column of centred lines with the program's texts, two links and an OK
 * button. The links are controls made at run time by a URLControlLoader from a map of stored
 * properties; when none is made, the caption appears as a plain label in its place.
 */
#include "ui/CAboutDlg.h"

#include "framework/ProgramInfo.h"
#include "hyperlink/URLControlFactory.h"
#include "ui/PropertyMap.h"
#include "ui/URLControlLoader.h"

#include <QDialogButtonBox>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QFont linkFont()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    font.setWeight(QFont::Normal);
    font.setUnderline(true);
    return font;
}

// Plain text format keeps Qt from reading a caption as markup. The label is created without a
// parent and gets one when it is added to the dialog's layout.
QLabel* centredLabel(const QString& text)
{
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignHCenter);
    return label;
}

} // namespace

// The temporary loader lives until the other constructor has finished, so nothing may keep a
// reference to it afterwards.
CAboutDlg::CAboutDlg(QWidget* parent) : CAboutDlg(URLControlLoader(), parent)
{
}

CAboutDlg::CAboutDlg(const URLControlLoader& loader, QWidget* parent) : QDialog(parent)
{
    const QString name = QString::fromLatin1(ProgramInfo::name);
    setWindowTitle(tr("About %1").arg(name));

    auto* layout = new QVBoxLayout(this);
    auto* title = centredLabel(tr("%1 Version %2").arg(name, QLatin1String(ProgramInfo::version)));
    QFont titleFont = title->font();
    titleFont.setBold(true);
    title->setFont(titleFont);
    layout->addWidget(title);
    layout->addWidget(centredLabel(tr("Copyright (C) The %1 developers").arg(name)));
    layout->addWidget(centredLabel(tr("Made for the design of DNA sequence pools")));
    layout->addSpacing(8);
    const QString homepage = QString::fromLatin1(ProgramInfo::homepage);
    layout->addWidget(createLink(loader, "homepageLink", homepage, homepage), 0, Qt::AlignHCenter);
    layout->addWidget(createLink(loader, "contactLink", QString::fromLatin1(ProgramInfo::contactCaption),
                                 QString::fromLatin1(ProgramInfo::contactAddress)),
                      0, Qt::AlignHCenter);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &CAboutDlg::accept);
    layout->addWidget(buttons);
    // Ties the dialog to its size hint, so the user can't resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// The stored properties hold no alignment, so the control centres its caption.
QWidget* CAboutDlg::createLink(const URLControlLoader& loader, const char* objectName, const QString& caption,
                               const QString& address)
{
    const PropertyMap stored{{QStringLiteral("Caption"), caption},
                             {QStringLiteral("URL"), address},
                             {QStringLiteral("ForeColor"), URLColor::navyBlue},
                             {QStringLiteral("Font"), QVariant::fromValue(linkFont())}};
    QWidget* link = loader.create(URLClassId, stored, this);
    // Pins the control to the size it was created with; the layout could otherwise change it.
    if (link)
        link->setFixedSize(link->size());
    else
        link = centredLabel(caption);
    // The name is set on the control and on the label alike, so the link is found under it in both
    // cases.
    link->setObjectName(QString::fromLatin1(objectName));
    return link;
}
