#pragma once

#include "sequence/StructureSites.h"

#include <QString>
#include <QWidget>

// The structure of one sequence: its letters, and under them where the longest hairpin stem,
// palindrome, most stable self-dimer and reverse-complement repeat lie, each as a bar of its
// own colour, its partner stretch as an outlined bar of that colour joined to it by a line.
class StructureView : public QWidget {
    Q_OBJECT

public:
    explicit StructureView(QWidget* parent = nullptr);

    // number: the sequence's number in the pool, as the list shows it.
    void showSequence(int number, const QString& letters);
    void clear();

    int number() const { return m_nNumber; }
    const QString& letters() const { return m_strLetters; }
    const StructureSites& sites() const { return m_Sites; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Track {
        QString name;
        QColor colour;
        Site site;
        Site partner;
    };

    QList<Track> tracks() const;
    int letterWidth() const;
    int labelWidth() const;
    int rowHeight() const;
    QRect barRect(const Site& site, int row) const;

    int m_nNumber = -1;
    QString m_strLetters;
    StructureSites m_Sites;
};
