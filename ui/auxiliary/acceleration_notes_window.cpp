// SPDX-License-Identifier: GPL-3.0-or-later
// The «How it works» window: its text set block by block from the notes' one table.
#include "acceleration_notes_window.h"

#include "acceleration_notes_texts.h"
#include "platform/character_height.h"
#include "ui/cover_main_window.h"
#include "ui_acceleration_notes_window.h"

#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>

namespace farstride::ui {

AccelerationNotesWindow* FormAccelerationNotes = nullptr;

namespace {

// Headings stand out by size and weight; the paragraphs read in the plain face; a formula gets a
// line of its own, set in from the left.
constexpr double kHeadingScale = 1.2;
constexpr int kFormulaIndent = 1;
constexpr int kBlockGap = 8;
// Room between the text and the box's edges.
constexpr int kMargin = 14;

QTextBlockFormat BlockFormatOf(NotesBlockKind kind) {
    QTextBlockFormat format;
    format.setBottomMargin(kBlockGap);
    if (kind == NotesBlockKind::Heading) {
        format.setHeadingLevel(2);
        format.setTopMargin(kBlockGap);
    }
    if (kind == NotesBlockKind::Formula)
        format.setIndent(kFormulaIndent);
    return format;
}

QTextCharFormat CharFormatOf(NotesBlockKind kind, const QFont& face) {
    QTextCharFormat format;
    QFont font = face;
    font.setBold(kind == NotesBlockKind::Heading);
    if (kind == NotesBlockKind::Heading)
        font.setPixelSize(static_cast<int>(face.pixelSize() * kHeadingScale));
    format.setFont(font);
    return format;
}

// Writes the blocks into the text box's document, replacing what it held.
void WriteBlocks(QTextEdit& box) {
    box.clear();
    box.document()->setDocumentMargin(kMargin);
    QTextCursor cursor(box.document());
    bool first = true;
    for (const NotesBlock& block : AccelerationNotesTexts()) {
        if (first)
            cursor.setBlockFormat(BlockFormatOf(block.kind));
        else
            cursor.insertBlock(BlockFormatOf(block.kind));
        first = false;
        cursor.insertText(QStringView(block.text).toString(), CharFormatOf(block.kind, box.font()));
    }
    box.moveCursor(QTextCursor::Start);
}

} // namespace

// Closing is all the title bar offers, as for the notes: the window keeps the main window's size.
// A dialog, as it is shown only modally over the acceleration window.
AccelerationNotesWindow::AccelerationNotesWindow()
    : Form(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    BuildOnFirstShow([this] { BuildControls(); });
}

void AccelerationNotesWindow::BuildControls() {
    ui = std::make_unique<Ui::AccelerationNotesWindow>();
    ui->setupUi(this);
    platform::ApplyCharacterHeights(*this);
    setFixedSize(size());
    WriteBlocks(*ui->memNotes);
}

AccelerationNotesWindow::~AccelerationNotesWindow() = default;

void AccelerationNotesWindow::FormShow() {
    CoverMainWindow(*this);
}

} // namespace farstride::ui
