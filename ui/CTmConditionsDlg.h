#pragma once

#include "sequence/ConcentrationCheck.h"

#include <QDialog>

#include <optional>

class QButtonGroup;
class QLineEdit;

// The pool's conditions for melting temperatures: the estimation method and the sample, salt
// and formamide concentrations. The caller sets the fields, runs the dialog and, unless it was
// cancelled, reads them back.
class CTmConditionsDlg : public QDialog {
    Q_OBJECT

public:
    explicit CTmConditionsDlg(QWidget* parent = nullptr);

    // The index of the chosen method, its TmMethod code; -1 when none is chosen.
    int m_nMethod = -1;
    // Concentrations in mol/l; OK takes only those that a Tm estimate can use.
    double m_dSampleConc = 0;
    double m_dSaltConc = 0;
    double m_dFormamideConc = 0;

    // Closes the dialog only when every edit holds a number and every concentration that the
    // chosen method uses is one that the command-line tool accepts.
    void accept() override;

signals:
    // The Help button; the dialog has no help of its own.
    void helpRequested();

protected:
    void showEvent(QShowEvent* event) override;

private:
    enum class Exchange { ToControls, FromControls };

    void OnInitDialog();
    bool exchangeData(Exchange direction);
    // A concentration of the kind given is checked when it is taken.
    bool exchangeNumber(Exchange direction, QLineEdit& edit, double& value,
                        std::optional<ConcentrationCheck::Kind> checked);
    void exchangeMethod(Exchange direction);
    void enableSampleConc(int method);

    QButtonGroup* const m_pMethods;
    QLineEdit* const m_pSampleConc;
    QLineEdit* const m_pSaltConc;
    QLineEdit* const m_pFormamideConc;
};
