#pragma once

#include <QObject>

class QWidget;

// Places every dialog as it is shown: centred on the window it belongs to (or on the screen),
// and kept on the screen, made smaller where it is larger than the screen's free area, so that
// its buttons and its title bar can be reached also at a large scale factor. Installed on the
// application, it sees the dialogs of Qt's own classes too.
class DialogPlacer : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    enum class Centre { OnOwner, Kept };

    bool eventFilter(QObject* watched, QEvent* event) override;
    // Centred on its owner, or where it is, and within the screen.
    static void place(QWidget& dialog, Centre centre);
};
