/*
 * Works the sequence wizard through its real buttons and edits, so that its own handlers run.
 * Apart from sheetOf, which turns a dialog into the wizard, the steps act on the wizard's buttons
 * or its current page, so the right page has to be shown first. A wrong dialog or a missing named
 * child throws instead of giving a null pointer.
 */
#include "tests/ui/WizardSteps.h"

#include "ui/CSeqWizSheet.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

template <class Widget>
Widget& childOf(const QWidget& parent, const char* name)
{
    auto* child = parent.findChild<Widget*>(QString::fromLatin1(name));
    if (!child)
        throw std::runtime_error(std::string("no child ") + name);
    return *child;
}

} // namespace

CSeqWizSheet& WizardSteps::sheetOf(QWidget& dialog)
{
    auto* sheet = qobject_cast<CSeqWizSheet*>(&dialog);
    if (!sheet)
        throw std::runtime_error(std::string("expected the wizard, got ") + dialog.metaObject()->className());
    return *sheet;
}

void WizardSteps::chooseAction(CSeqWizSheet& sheet, int action)
{
    // The action is the index, from 0, among the page's radio buttons; at() requires it to be in
    // range.
    sheet.currentPage()->findChildren<QRadioButton*>().at(action)->click();
}

void WizardSteps::next(CSeqWizSheet& sheet)
{
    // A click on a disabled button does nothing, so an incomplete page simply stays current.
    sheet.button(QWizard::NextButton)->click();
}

void WizardSteps::back(CSeqWizSheet& sheet)
{
    sheet.button(QWizard::BackButton)->click();
}

void WizardSteps::finish(CSeqWizSheet& sheet)
{
    sheet.button(QWizard::FinishButton)->click();
}

QLineEdit& WizardSteps::edit(const CSeqWizSheet& sheet, const char* name)
{
    return childOf<QLineEdit>(*sheet.currentPage(), name);
}

void WizardSteps::setField(const CSeqWizSheet& sheet, const char* name, const QString& text)
{
    edit(sheet, name).setText(text);
}

void WizardSteps::addSequence(const CSeqWizSheet& sheet, const QString& text)
{
    childOf<QPlainTextEdit>(*sheet.currentPage(), "newSequence").setPlainText(text);
    childOf<QPushButton>(*sheet.currentPage(), "addSequence").click();
}
