#pragma once

#include <QPointer>
#include <QWidget>

class QDialog;
class QTextBrowser;

// The program's help: pages for lab users, shipped in the program, shown in a window of its own
// with the usual browsing buttons.
class HelpWindow : public QWidget {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows the page of that topic ("tm", "adding", ...; a page under :/help), the contents for an empty or unknown
    // one, and brings the window to the top.
    void showTopic(const QString& topic);

    // A modal dialog blocks every window but its own: while it is open the help window belongs to
    // it, and comes back to the window it was made for, still open, when the dialog is done.
    void lendTo(QDialog& dialog);

    QTextBrowser& browser() const { return *m_pBrowser; }

private:
    void moveTo(QWidget& owner);

    QTextBrowser* const m_pBrowser;
    const QPointer<QWidget> m_pHome;
};
