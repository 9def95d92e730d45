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
        {TransportClass::CurrentTechnology, ui->pnlCurrentTechnology, ui->imgCurrTech},
        {TransportClass::Theoretical, ui->pnlTheoretical, ui->imgMillenium},
        {TransportClass::ScienceFiction, ui->pnlSF, ui->imgWormhole},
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

    // Input fields: checked at every change of their text, typed or set by a handler; Return in
    // any of them calculates, as the button does.
    for (const InputField& field : m_fields) {
        connect(field.Edit, &QLineEdit::textChanged, this, [this, &field] { EditChange(field); });
        connect(field.Edit, &QLineEdit::returnPressed, this, &DiyWindow::btnCalculateClick);
        field.Edit->installEventFilter(this);
    }

    // Calculation and the unit of the reported speed.
    connect(ui->btnCalculate, &QPushButton::clicked, this, &DiyWindow::btnCalculateClick);
    connect(ui->rgKorM, &platform::RadioGroup::Click, this, &DiyWindow::rgKorMClick);
}

DiyWindow::~DiyWindow() = default;

void DiyWindow::FormCreate() {
    present::WindowCreated(m_state);
    WhenBuilt([this] { ShowView(); });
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
    ShowRefusal();
    if (!ReadSelections())
        return;
    present::KindChosen(m_state);
    ShowView();
}

void DiyWindow::RadioGroup2Click() {
    ShowRefusal();
    if (!ReadSelections())
        return;
    present::UnitChosen(m_state, present::UnitChoice::CurrentTechnology);
    ShowView();
}

void DiyWindow::RadioGroup3Click() {
    ShowRefusal();
    if (!ReadSelections())
        return;
    present::UnitChosen(m_state, present::UnitChoice::Distance);
    ShowView();
}

// The groups always have an item chosen; false for none, which leaves the state as it was.
bool DiyWindow::ReadSelections() {
    const auto kind = present::TransportClassAt(ui->RadioGroup1->ItemIndex());
    const auto currentTechnologyUnit = present::DistanceUnitAt(ui->RadioGroup2->ItemIndex());
    const auto distanceUnit = present::JourneyUnitAt(ui->RadioGroup3->ItemIndex());
    const auto reportedSpeedUnit = present::DistanceUnitAt(ui->rgKorM->ItemIndex());
    if (!kind || !currentTechnologyUnit || !distanceUnit || !reportedSpeedUnit)
        return false;
    m_state.Kind = *kind;
    m_state.CurrentTechnologyUnit = *currentTechnologyUnit;
    m_state.JourneyDistanceUnit = *distanceUnit;
    m_state.ReportedSpeedUnit = *reportedSpeedUnit;
    return true;
}

void DiyWindow::ShowView() {
    const present::DiyWindowView view = present::ViewOf(m_state);
    for (const Mode& mode : m_modes) {
        mode.InputPanel->setVisible(mode.Kind == view.Kind);
        mode.Picture->setVisible(mode.Kind == view.Kind);
    }
    ui->RadioGroup2->setVisible(view.Units == present::UnitChoice::CurrentTechnology);
    ui->RadioGroup3->setVisible(view.Units == present::UnitChoice::Distance);
    SetText(ui->lblCTSpeedUnits, view.Words.Speed);
    SetText(ui->lblDistanceUnit, view.Words.Distance);
    ShowJourney(view);
}

void DiyWindow::ShowJourney(const present::DiyWindowView& view) {
    if (view.Journey) {
        SetText(ui->lblResultTime, view.Journey->Sentence);
        SetText(ui->lblJourneyTime, view.Journey->JourneyTime, view.Journey->SpokenJourneyTime);
        SetText(ui->lblJourneyGens, view.Journey->JourneyGenerations);
        // The passengers' time and the speed belong to the fast kinds only.
        if (view.Journey->Fast) {
            SetText(ui->lblPassengerTime, view.Journey->Fast->PassengerTime,
                    view.Journey->Fast->SpokenPassengerTime);
            SetText(ui->lblPassengerGens, view.Journey->Fast->PassengerGenerations);
            SetText(ui->lblSpeed, view.Journey->Fast->Speed);
        }
        SetText(ui->lblWormholeLength, view.Journey->WormholeLength);
    }
    SetVisible({ui->stLength, ui->lblWormholeLength}, view.WormholeLengthShown);
    SetVisible({ui->lblResultTime, ui->lblJourneyTime, ui->lblJourneyGens, ui->pnlGens},
               view.JourneyShown);
    SetVisible({ui->lblResultPassengers, ui->lblPassengerTime, ui->lblPassengerGens, ui->pnlSpeed},
               view.FastShown);
}

} // namespace farstride::ui
