#pragma once

#include <QString>

class CSeqWizSheet;
class QLineEdit;
class QWidget;

// Works the sequence wizard as a user would: radio buttons, edits and the wizard's buttons.
namespace WizardSteps {

CSeqWizSheet& sheetOf(QWidget& dialog);
void chooseAction(CSeqWizSheet& sheet, int action);
void next(CSeqWizSheet& sheet);
void back(CSeqWizSheet& sheet);
void finish(CSeqWizSheet& sheet);
// An edit of the current page by its object name.
QLineEdit& edit(const CSeqWizSheet& sheet, const char* name);
void setField(const CSeqWizSheet& sheet, const char* name, const QString& text);
// Types the sequence into the current list page and adds it.
void addSequence(const CSeqWizSheet& sheet, const QString& text);

} // namespace WizardSteps
