#include "ui/DialogPlacer.h"

#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>

#include <algorithm>

// A dialog is centred when it is first shown; one that grows later (a wizard whose next page is
// larger) is moved back onto the screen.
bool DialogPlacer::eventFilter(QObject* watched, QEvent* event)
{
    auto* dialog = qobject_cast<QDialog*>(watched);
    if (!dialog || !dialog->isWindow())
        return QObject::eventFilter(watched, event);
    const bool placed = dialog->property("placed").toBool();
    if (event->type() == QEvent::Show && !placed) {
        dialog->setProperty("placed", true);
        place(*dialog, Centre::OnOwner);
    } else if (event->type() == QEvent::Resize && placed && dialog->isVisible()) {
        place(*dialog, Centre::Kept);
    }
    return QObject::eventFilter(watched, event);
}

void DialogPlacer::place(QWidget& dialog, Centre centre)
{
    const QWidget* owner = dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr;
    QScreen* screen = owner ? owner->screen() : dialog.screen();
    if (!screen)
        return;
    const QRect free = screen->availableGeometry();
    // The frame adds the title bar and the borders, which must fit too; before the window manager
    // has framed the dialog, a title bar's height stands for it.
    QSize frame = dialog.frameGeometry().size() - dialog.geometry().size();
    if (frame.isEmpty())
        frame = QSize(0, dialog.style()->pixelMetric(QStyle::PM_TitleBarHeight));
    const QSize most = free.size() - frame;
    if (dialog.width() > most.width() || dialog.height() > most.height())
        dialog.resize(std::min(dialog.width(), most.width()), std::min(dialog.height(), most.height()));
    QRect placed(dialog.pos(), dialog.size() + frame);
    if (centre == Centre::OnOwner)
        placed.moveCenter(owner && owner->isVisible() ? owner->frameGeometry().center() : free.center());
    placed.moveLeft(std::clamp(placed.left(), free.left(), std::max(free.left(), free.right() - placed.width() + 1)));
    placed.moveTop(std::clamp(placed.top(), free.top(), std::max(free.top(), free.bottom() - placed.height() + 1)));
    if (placed.topLeft() != dialog.pos())
        dialog.move(placed.topLeft());
}
