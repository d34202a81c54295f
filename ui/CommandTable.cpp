#include "ui/CommandTable.h"

namespace CommandTable {

namespace {

using Icon = ToolbarIcon;

const Command table[] = {
    {FileNew, "&New\tCtrl+N", "Ctrl+N", "Create a new pool", "New", Icon::New},
    {FileOpen, "&Open...\tCtrl+O", "Ctrl+O", "Open an existing pool", "Open", Icon::Open},
    {FileSave, "&Save\tCtrl+S", "Ctrl+S", "Save the active pool", "Save", Icon::Save},
    {FileSaveAs, "Save &As...", "", "Save the active pool with a new name", "Save As", {}},
    {FileImport,
     "&Import...",
     "",
     "Add the sequences of a FASTA file, a sequence list or a file of one sequence a line",
     "Import",
     {}},
    {FileExport, "&Export...", "", "Write the pool as FASTA, CSV, a sequence list or an order sheet", "Export", {}},
    {FilePrint, "&Print...\tCtrl+P", "Ctrl+P", "Print the active pool", "Print", Icon::Print},
    {FilePrintPreview, "Print Pre&view", "", "Display full pages", "Print Preview", {}},
    {FilePrintSetup, "P&rint Setup...", "", "Change the printer and printing options", "Print Setup", {}},
    {AppExit, "E&xit", "", "Quit the application; prompts to save documents", "Exit", Icon::Exit},
    {EditUndo, "&Undo\tCtrl+Z", "Ctrl+Z; Alt+Backspace", "Undo the last action", "Undo", {}},
    {EditCut, "Cu&t\tCtrl+X", "Ctrl+X; Shift+Del", "Cut the selection and put it on the Clipboard", "Cut", Icon::Cut},
    {EditCopy, "&Copy\tCtrl+C", "Ctrl+C; Ctrl+Ins", "Copy the selection and put it on the Clipboard", "Copy",
     Icon::Copy},
    {EditPaste, "&Paste\tCtrl+V", "Ctrl+V; Shift+Ins", "Insert Clipboard contents", "Paste", Icon::Paste},
    {ViewToolbar, "&Toolbar", "", "Show or hide the toolbar", "Toggle ToolBar", {}},
    {ViewStatusBar, "&Status Bar", "", "Show or hide the status bar", "Toggle StatusBar", {}},
    {ViewPoolOverview, "Pool &Overview", "", "Show or hide the pool overview", "Toggle Pool Overview", {}},
    {ViewStructure,
     "Structure &View",
     "",
     "Show or hide where the structures of the selected sequence lie",
     "Toggle Structure View",
     {}},
    {GeneratorStart, "&Start", "", "Starts the sequence generator", "Start generator", Icon::Start},
    {GeneratorCancel, "&Cancel", "", "Cancel current run of generator", "Cancel", Icon::Cancel},
    {PoolTmConditions, "Set &Tm Conditions...", "", "Set parameters for melting temperature estimation",
     "Tm Conditions", Icon::TmConditions},
    {PoolCheckUniqueness,
     "Check &Uniqueness...",
     "",
     "List the base strands that occur more than once in the pool",
     "Check Uniqueness",
     {}},
    {PoolUndo,
     "U&ndo Pool Change\tCtrl+Alt+Z",
     "Ctrl+Alt+Z",
     "Undo the last change to the pool",
     "Undo Pool Change",
     {}},
    {PoolRedo,
     "&Redo Pool Change\tCtrl+Alt+Y",
     "Ctrl+Alt+Y",
     "Make the change to the pool last undone again",
     "Redo Pool Change",
     {}},
    {PoolDeleteRows, "&Delete Rows\tDel", "Del", "Delete the selected rows from the pool", "Delete Rows", {}},
    {PoolFind, "&Find...\tCtrl+F", "Ctrl+F", "Select the sequences that hold a sequence or an IUPAC motif", "Find", {}},
    {HelpFinder, "&Help Topics", "", "List Help topics", "Help Topics", {}},
    {AppAbout, "&About Quorvane...", "", "Display program information, version number and copyright", "About",
     Icon::About},
    {Help, "", "F1", "Display help for current task or command", "", {}},
    {ContextHelp, "", "Shift+F1", "Display help for clicked on buttons, menus and windows", "", {}},
};

} // namespace

std::span<const Command> commands()
{
    // The span takes its length from the array, so a new row needs no count elsewhere; the array
    // is static, so the span stays valid for the whole run.
    return table;
}

} // namespace CommandTable
