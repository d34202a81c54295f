#include "ui/DialogPlacer.h"

#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>

#include <algorithm>

bool DialogPlacer::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show) {
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (dialog && dialog->isWindow() && !dialog->property("placed").toBool()) {
            dialog->setProperty("placed", true);
            place(*dialog);
        }
    }
    return QObject::eventFilter(watched, event);
}

void DialogPlacer::place(QWidget& dialog)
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
    const QPoint centre = owner && owner->isVisible() ? owner->frameGeometry().center() : free.center();
    QRect placed(QPoint(), dialog.size() + frame);
    placed.moveCenter(centre);
    placed.moveLeft(std::clamp(placed.left(), free.left(), std::max(free.left(), free.right() - placed.width() + 1)));
    placed.moveTop(std::clamp(placed.top(), free.top(), std::max(free.top(), free.bottom() - placed.height() + 1)));
    dialog.move(placed.topLeft());
}
