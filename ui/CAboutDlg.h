#pragma once

#include <QDialog>

class URLControlLoader;

// The About box: the program's name and version, its makers, and links to its home page and
// to its authors by mail. The links are hyperlink controls from the runtime-loaded library;
// without the library they are shown as plain text.
class CAboutDlg : public QDialog {
    Q_OBJECT

public:
    explicit CAboutDlg(QWidget* parent = nullptr);
    // Takes the links from the library where the loader finds it.
    explicit CAboutDlg(const URLControlLoader& loader, QWidget* parent = nullptr);

private:
    QWidget* createLink(const URLControlLoader& loader, const char* objectName, const QString& caption,
                        const QString& address);
};
