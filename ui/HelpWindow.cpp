#include "ui/HelpWindow.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {

const QString contents = QStringLiteral("index");

QUrl pageOf(const QString& topic)
{
    return QUrl(QStringLiteral("qrc:/help/%1.html").arg(topic));
}

} // namespace

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window), m_pBrowser(new QTextBrowser), m_pHome(parent)
{
    setWindowTitle(tr("Quorvane Help"));
    m_pBrowser->setOpenExternalLinks(true);

    auto* back = new QPushButton(tr("&Back"));
    auto* forward = new QPushButton(tr("&Forward"));
    auto* home = new QPushButton(tr("&Contents"));
    auto* close = new QPushButton(tr("Close"));
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(back, &QPushButton::clicked, m_pBrowser, &QTextBrowser::backward);
    connect(forward, &QPushButton::clicked, m_pBrowser, &QTextBrowser::forward);
    connect(home, &QPushButton::clicked, this, [this] { m_pBrowser->setSource(pageOf(contents)); });
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    connect(m_pBrowser, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(m_pBrowser, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back);
    buttons->addWidget(forward);
    buttons->addWidget(home);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(m_pBrowser);
    resize(640, 560);
}

void HelpWindow::showTopic(const QString& topic)
{
    const bool known = !topic.isEmpty() && QFile::exists(QStringLiteral(":/help/%1.html").arg(topic));
    m_pBrowser->setSource(pageOf(known ? topic : contents));
    show();
    raise();
    activateWindow();
}

void HelpWindow::lendTo(QDialog& dialog)
{
    if (parentWidget() == &dialog)
        return;
    moveTo(dialog);
    const auto giveBack = [this] {
        if (m_pHome)
            moveTo(*m_pHome);
    };
    connect(&dialog, &QDialog::finished, this, giveBack, Qt::SingleShotConnection);
}

// Closed by the user, the window is hidden; hidden only with the dialog, it is shown again.
void HelpWindow::moveTo(QWidget& owner)
{
    const bool open = !isHidden();
    const QRect frame = geometry();
    setParent(&owner, Qt::Window);
    setGeometry(frame);
    if (open)
        show();
}
