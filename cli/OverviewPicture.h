#pragma once

#include "generator/GenerationConstraints.h"
#include "pool/PoolHistograms.h"

#include <QString>

class QPaintDevice;

// The pool overview as one picture for reports: the six histograms of the desktop program's
// overview panel in a grid of three by two, with the run's GC and Tm bounds as dashed lines where
// they are limits. Painted with QPainter, so one drawing serves SVG and PNG; it needs a
// QGuiApplication for its text.
class OverviewPicture {
public:
    static constexpr int width = 960;
    static constexpr int height = 620;

    OverviewPicture(const PoolHistograms& histograms, const GenerationConstraints& bounds, QString title);

    void paint(QPaintDevice& device) const;

private:
    const PoolHistograms& m_Histograms;
    GenerationConstraints m_Bounds;
    QString m_strTitle;
};
