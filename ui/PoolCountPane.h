#pragma once

#include <QLabel>

class CQuorvaneView;

// A pane of the status bar that counts the list's rows and its selection: "1,000 sequences, 12
// selected". It follows every rebuild of the rows and every change of the selection.
class PoolCountPane : public QLabel {
    Q_OBJECT

public:
    explicit PoolCountPane(const CQuorvaneView& view, QWidget* parent = nullptr);

private:
    void showCount();

    const CQuorvaneView& m_View;
};
