// SPDX-License-Identifier: GPL-3.0-or-later
// The do-it-yourself window: its controls, the three kinds of speed and their units, and when
// the results are hidden.
#include "diy_window.h"

#include "ui_diy_window.h"

#include "platform/accessibility.h"
#include "platform/application.h"
#include "platform/character_height.h"
#include "platform/ink.h"
#include "platform/tab_order.h"
#include "present/choices.h"
#include "ui/cover_main_window.h"
#include "ui/widget_text.h"

#include <QFocusEvent>

namespace farstride::ui {

DiyWindow* Form4 = nullptr;

// An ordinary title bar, on a dialog: the window is shown only modally over the main window.
DiyWindow::DiyWindow()
    : Form(nullptr, Qt::Dialog | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint) {
    BuildOnFirstShow([this] { BuildControls(); });
}

void DiyWindow::BuildControls() {
    ui = std::make_unique<Ui::DiyWindow>();
    ui->setupUi(this);
    platform::ApplyCharacterHeights(*this);
    platform::ApplyInks(*this);
    m_modes = {{
        {ui->pnlCurrentTechnology, &DiyWindow::RadioGroup2Click, ui->RadioGroup2, ui->imgCurrTech},
        {ui->pnlTheoretical, &DiyWindow::RadioGroup3Click, ui->RadioGroup3, ui->imgMillenium},
        {ui->pnlSF, &DiyWindow::RadioGroup3Click, ui->RadioGroup3, ui->imgWormhole},
    }};
    m_fields = {{
        {ui->Edit1, present::DiyField::Speed},
        {ui->Edit2, present::DiyField::Percentage},
        {ui->Edit3, present::DiyField::Multiple},
        {ui->Edit4, present::DiyField::FictionPercentage},
        {ui->Edit5, present::DiyField::Distance},
    }};

    platform::SetTabOrder({ui->Edit1, ui->Edit5, ui->btnCalculate, ui->RadioGroup1, ui->RadioGroup2,
                           ui->Edit2, ui->Edit3, ui->Edit4, ui->RadioGroup3, ui->rgKorM});

    // Kind of speed and units.
    connect(ui->RadioGroup1, &platform::RadioGroup::Click, this, &DiyWindow::RadioGroup1Click);
    connect(ui->RadioGroup2, &platform::RadioGroup::Click, this, &DiyWindow::RadioGroup2Click);
    connect(ui->RadioGroup3, &platform::RadioGroup::Click, this, &DiyWindow::RadioGroup3Click);

    // Input fields: checked at every change of their text, typed or set by a handler.
    for (const InputField& field : m_fields) {
        connect(field.Edit, &QLineEdit::textChanged, this, [this, &field] { EditChange(field); });
        field.Edit->installEventFilter(this);
    }

    // Calculation and the unit of the reported speed.
    connect(ui->btnCalculate, &QPushButton::clicked, this, &DiyWindow::btnCalculateClick);
    connect(ui->rgKorM, &platform::RadioGroup::Click, this, &DiyWindow::rgKorMClick);
}

DiyWindow::~DiyWindow() = default;

void DiyWindow::FormCreate() {
    present::WindowCreated(m_state);
    WhenBuilt([this] { HideResultsArea(); });
}

void DiyWindow::FormShow() {
    SetDesignSize(platform::App().MainForm()->DesignSize());
    MoveToMainWindow(*this);
    present::WindowShown(m_state);
    RadioGroup1Click();
}

void DiyWindow::FormClose() {
    present::WindowClosed(m_state);
}

bool DiyWindow::eventFilter(QObject* watched, QEvent* event) {
    // Only the input fields are watched.
    if (event->type() == QEvent::FocusIn) {
        auto* edit = static_cast<QLineEdit*>(watched);
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        const bool windowRegained =
            reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
        if (!windowRegained || edit != m_enteredEdit)
            EditEnter(edit);
    }
    return platform::Form::eventFilter(watched, event);
}

void DiyWindow::RadioGroup1Click() {
    const auto kind = present::TransportClassAt(ui->RadioGroup1->ItemIndex());
    if (!kind)
        return;
    m_state.Kind = *kind;
    const Mode& mode = m_modes.at(static_cast<std::size_t>(*kind));
    for (const Mode& other : m_modes) {
        other.InputPanel->setVisible(&other == &mode);
        other.Picture->setVisible(&other == &mode);
        other.UnitChoice->setVisible(other.UnitChoice == mode.UnitChoice);
    }
    (this->*mode.UnitClick)();

    // The pass that showing the window makes keeps the last results; a real change of kind
    // makes them stale.
    if (present::KindMakesResultsStale(m_state))
        HideResults();
}

void DiyWindow::RadioGroup2Click() {
    const int item = ui->RadioGroup2->ItemIndex();
    ShowUnitWords(present::CurrentTechnologyUnitWords(item));
    if (present::UnitMakesResultsStale(m_state, present::UnitChoice::CurrentTechnology, item))
        HideResultsArea();
}

void DiyWindow::RadioGroup3Click() {
    const int item = ui->RadioGroup3->ItemIndex();
    ShowUnitWords(present::DistanceUnitWords(item));
    if (present::UnitMakesResultsStale(m_state, present::UnitChoice::Distance, item))
        HideResultsArea();
}

void DiyWindow::ShowUnitWords(const present::UnitWords& words) {
    SetText(ui->lblCTSpeedUnits, words.Speed);
    SetText(ui->lblDistanceUnit, words.Distance);
}

void DiyWindow::HideResults() {
    HideResultsArea();
    present::ResultsHidden(m_state);
}

void DiyWindow::HideResultsArea() {
    SetVisible({ui->lblResultTime, ui->lblJourneyTime, ui->lblResultPassengers,
                ui->lblPassengerTime, ui->pnlGens, ui->pnlSpeed},
               false);
}

} // namespace farstride::ui
