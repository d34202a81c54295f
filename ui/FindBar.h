#pragma once

#include <QToolBar>

class CQuorvaneView;
class CQuorvaneDoc;
class QLabel;
class QLineEdit;

// Pool > Find: a bar under the list where a sequence or a motif in IUPAC codes is typed; Enter
// selects every row whose sequence holds it as written, and the bar says how many; Escape closes
// the bar.
class FindBar : public QToolBar {
    Q_OBJECT

public:
    FindBar(const CQuorvaneDoc& document, CQuorvaneView& view, QWidget* parent = nullptr);

    // Shows the bar with the text selected for typing.
    void open();
    void findAll();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    const CQuorvaneDoc& m_Document;
    CQuorvaneView& m_View;
    QLineEdit* m_pText;
    QLabel* m_pResult;
};
