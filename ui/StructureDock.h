#pragma once

#include <QDockWidget>

class CQuorvaneView;
class StructureView;

// "Sequence structure": a panel with the structure of the list's current sequence.
class StructureDock : public QDockWidget {
    Q_OBJECT

public:
    explicit StructureDock(QWidget* parent = nullptr);

    StructureView& structure() const { return *m_pStructure; }
    // Shows the sequence of the list's current row, and nothing once the list is rebuilt.
    void follow(const CQuorvaneView& list);

private:
    StructureView* const m_pStructure;
};
