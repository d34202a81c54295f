#pragma once

#include "ui/ToolbarIcon.h"

#include <optional>
#include <span>

// The program's commands with their numbers, menu texts, keys, prompts and tool tips. The menu
// text holds the keys after a tab; the prompt is shown in the status bar while the item or its
// toolbar button is highlighted.
namespace CommandTable {

enum Id {
    FileNew = 57600,
    FileOpen = 57601,
    FileSave = 57603,
    FileSaveAs = 57604,
    FilePrintSetup = 57606,
    FilePrint = 57607,
    FilePrintPreview = 57609,
    FileMruFirst = 57616,
    AppExit = 57665,
    EditCopy = 57634,
    EditCut = 57635,
    EditPaste = 57637,
    EditUndo = 57643,
    ViewToolbar = 59392,
    ViewStatusBar = 59393,
    GeneratorStart = 32774,
    GeneratorCancel = 32779,
    PoolTmConditions = 32781,
    // Added beside the commands above.
    PoolCheckUniqueness = 32782,
    FileImport = 32783,
    FileExport = 32784,
    ViewPoolOverview = 32785,
    ViewStructure = 32786,
    PoolUndo = 32787,
    PoolRedo = 32788,
    PoolDeleteRows = 32789,
    PoolFind = 32790,
    AppAbout = 57664,
    HelpFinder = 57667,
    ContextHelp = 57669,
    Help = 57670,
};

struct Command {
    Id id;
    const char* text;
    const char* keys; // QKeySequence::listFromString's form; empty: none
    const char* prompt;
    const char* toolTip;
    std::optional<ToolbarIcon::Kind> icon;
};

// Every command, in menu order; the last two have keys and no menu item.
std::span<const Command> commands();

constexpr int recentFileCount = 4;
inline constexpr char recentFilePrompt[] = "Open this pool";

} // namespace CommandTable
