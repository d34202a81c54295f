#include "ui/FindBar.h"

#include "pool/CQuorvaneDoc.h"
#include "sequence/IupacMotif.h"
#include "ui/CQuorvaneView.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>

#include <stdexcept>

FindBar::FindBar(const CQuorvaneDoc& document, CQuorvaneView& view, QWidget* parent)
    : QToolBar(tr("Find"), parent),
      m_Document(document),
      m_View(view),
      m_pText(new QLineEdit(this)),
      m_pResult(new QLabel(this))
{
    setObjectName(QStringLiteral("findBar"));
    setMovable(false);
    m_pText->setObjectName(QStringLiteral("findText"));
    m_pText->setPlaceholderText(tr("Sequence or motif: a c g t and IUPAC codes (n, r, y, ...)"));
    m_pText->setClearButtonEnabled(true);
    m_pResult->setObjectName(QStringLiteral("findResult"));
    addWidget(new QLabel(tr("Find:"), this));
    addWidget(m_pText);
    addWidget(m_pResult);
    connect(m_pText, &QLineEdit::returnPressed, this, &FindBar::findAll);
    hide();
}

void FindBar::open()
{
    show();
    m_pText->setFocus();
    m_pText->selectAll();
}

void FindBar::findAll()
{
    const QString text = m_pText->text().trimmed();
    if (text.isEmpty()) {
        m_pResult->clear();
        return;
    }
    try {
        const IupacMotif motif(text.toStdString());
        QList<int> found;
        const SYSVector<SYSDNA>& pool = m_Document.pool();
        for (SizeType i = 0; i < pool.size(); ++i)
            if (motif.occursIn(pool.content()[i].letters()))
                found << static_cast<int>(i);
        m_View.selectPoolRows(found);
        m_pResult->setText(found.size() == 1 ? tr("1 sequence holds %1").arg(text)
                                             : tr("%1 sequences hold %2").arg(QLocale().toString(found.size()), text));
    } catch (const std::invalid_argument& error) {
        m_pResult->setText(QString::fromStdString(error.what()));
    }
}

void FindBar::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        hide();
        m_View.setFocus();
        return;
    }
    QToolBar::keyPressEvent(event);
}
