#include "ui/ScreenFittedPage.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>

void ScreenFittedPage::setContent(QWidget& page, QLayout* content)
{
    auto* controls = new QWidget;
    controls->setLayout(content);
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(controls);
    const QScreen* screen = page.screen() ? page.screen() : QGuiApplication::primaryScreen();
    // Room for the wizard's title, heading and buttons around the page.
    const QSize around(48, 180);
    const QSize room = screen ? screen->availableGeometry().size() - around : controls->sizeHint();
    scroll->setMinimumSize(controls->sizeHint().boundedTo(room));
    auto* layout = new QVBoxLayout(&page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
}
