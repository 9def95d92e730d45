// SPDX-License-Identifier: GPL-3.0-or-later
// The notes window.
#include "notes_window.h"

#include "notes_texts.h"
#include "platform/character_height.h"
#include "platform/tab_order.h"
#include "ui/cover_main_window.h"
#include "ui_notes_window.h"

#include <QStringList>

#include <iterator>

namespace farstride::ui {

NotesWindow* Form3 = nullptr;

namespace {

// Each tab names the page it shows.
struct NotesTab {
    std::u16string_view text;
    platform::Panel* Ui::NotesWindow::*panel;
};

constexpr NotesTab kTabs[] = {
    {u"General", &Ui::NotesWindow::Panel1},       {u" Time Dilation", &Ui::NotesWindow::pnlGeneral},
    {u" Warp Drive ", &Ui::NotesWindow::pnlWarp}, {u" Hyper Drive", &Ui::NotesWindow::pnlHyper},
    {u" Precision", &Ui::NotesWindow::pnlUnits},
};

QString JoinedLines(std::span<const std::u16string_view> lines) {
    QStringList joined;
    for (const std::u16string_view line : lines)
        joined << QStringView(line).toString();
    return joined.join(u'\n');
}

} // namespace

// Closing is all the title bar offers: the window has nothing to minimise and keeps the size it
// is given. A dialog, as it is shown only modally over the main window.
NotesWindow::NotesWindow()
    : Form(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    BuildOnFirstShow([this] { BuildControls(); });
}

void NotesWindow::BuildControls() {
    ui = std::make_unique<Ui::NotesWindow>();
    ui->setupUi(this);
    platform::ApplyCharacterHeights(*this);
    setFixedSize(size());

    for (const NotesTab& tab : kTabs)
        ui->TabControl1->addTab(QStringView(tab.text).toString());
    for (const MemoText& text : NotesTexts()) {
        auto* memo = findChild<QTextEdit*>(QStringView(text.memo).toString());
        Q_ASSERT(memo);
        memo->setPlainText(JoinedLines(text.lines));
    }

    // From the tab strip Tab goes through the texts in reading order, whatever order the panels
    // were defined in; the formula between the texts above and below it, so that a screen reader
    // reaches it and reads it out.
    platform::SetTabOrder({ui->TabControl1, ui->Memo6, ui->Memo1, ui->Image1, ui->Memo2, ui->Memo3,
                           ui->Memo4, ui->Memo5, ui->Memo7});

    // Tab strip: turns the pages below it.
    connect(ui->TabControl1, &QTabBar::currentChanged, this, &NotesWindow::TabControl1Change);
}

NotesWindow::~NotesWindow() = default;

void NotesWindow::FormShow() {
    CoverMainWindow(*this);
    TabControl1Change();
}

void NotesWindow::TabControl1Change() {
    const int index = ui->TabControl1->currentIndex();
    if (index >= 0 && index < std::ssize(kTabs))
        ui->stkPages->setCurrentWidget(ui.get()->*kTabs[index].panel);
}

} // namespace farstride::ui
