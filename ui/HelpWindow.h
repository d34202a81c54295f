#pragma once

#include <QWidget>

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

    QTextBrowser& browser() const { return *m_pBrowser; }

private:
    QTextBrowser* const m_pBrowser;
};
