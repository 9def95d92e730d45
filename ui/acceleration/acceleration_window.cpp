// SPDX-License-Identifier: GPL-3.0-or-later
// The constant-acceleration window: its controls, read into the presentation model's state at
// every change, and the model's view applied to them.
#include "acceleration_window.h"

#include "ui_acceleration_window.h"

#include "platform/accessibility.h"
#include "platform/application.h"
#include "platform/character_height.h"
#include "platform/ink.h"
#include "platform/tab_order.h"
#include "present/choices.h"
#include "ui/auxiliary/acceleration_notes_window.h"
#include "ui/cover_main_window.h"
#include "ui/field_blanks.h"
#include "ui/widget_text.h"

#include <QSignalBlocker>
#include <QStringList>

#include <chrono>
#include <utility>

namespace farstride::ui {

AccelerationWindow* FormAcceleration = nullptr;

namespace {

QStringList ItemsOf(const std::vector<std::string_view>& texts) {
    QStringList items;
    for (const std::string_view text : texts)
        items << QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    return items;
}

// Long enough for the next keystroke of a number typed, short enough to answer the last one.
constexpr std::chrono::milliseconds NewsPause{700};

} // namespace

// Closing is all the title bar offers, as for the notes: the window keeps the main window's size.
// A dialog, as it is shown only modally over the main window.
AccelerationWindow::AccelerationWindow()
    : Form(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    BuildOnFirstShow([this] { BuildControls(); });
}

void AccelerationWindow::BuildControls() {
    ui = std::make_unique<Ui::AccelerationWindow>();
    ui->setupUi(this);
    platform::ApplyCharacterHeights(*this);
    platform::ApplyInks(*this);
    setFixedSize(size());

    // The destinations' and engines' texts come from their catalogues, written in one place only.
    ui->cbDestination->SetItems(ItemsOf(present::AccelerationDestinationTexts()));
    ui->cbEngine->SetItems(ItemsOf(present::AccelerationEngineTexts()));
    ui->cbEngine->SetItemIndex(0);

    // After the items exist: Tab goes through a radio group's items, and from the pages' tabs
    // into the page shown.
    platform::SetTabOrder({ui->edtAcceleration, ui->cbDestination, ui->edtDistance,
                           ui->rgDistanceUnit, ui->rgProfile, ui->cbRoundTrip, ui->cbTopSpeed,
                           ui->edtTopSpeed, ui->btnAccelerationNotes, ui->tabResults,
                           ui->edtShipYears, ui->btnUseAcceleration, ui->cbEngine,
                           ui->edtExhaustSpeed, ui->edtPayload});

    // Every input recomputes the window: typed fields at each change of their text, choices when
    // the user makes them.
    m_edits = {ui->edtAcceleration, ui->edtDistance,     ui->edtShipYears,
               ui->edtTopSpeed,     ui->edtExhaustSpeed, ui->edtPayload};
    for (std::size_t i = 0; i < m_edits.size(); ++i) {
        m_keptTexts[i] = m_edits[i]->text();
        const auto field = static_cast<present::AccelerationField>(i);
        connect(m_edits[i], &QLineEdit::textChanged, this, [this, field] { FieldChange(field); });
    }
    connect(ui->cbDestination, &platform::FixedList::Change, this,
            &AccelerationWindow::DestinationChange);
    connect(ui->cbEngine, &platform::FixedList::Change, this, &AccelerationWindow::InputChange);
    for (platform::RadioGroup* group : {ui->rgDistanceUnit, ui->rgProfile})
        connect(group, &platform::RadioGroup::Click, this, &AccelerationWindow::InputChange);
    for (QCheckBox* box : {ui->cbRoundTrip, ui->cbTopSpeed})
        connect(box, &QCheckBox::toggled, this, &AccelerationWindow::InputChange);

    connect(ui->btnUseAcceleration, &QPushButton::clicked, this,
            &AccelerationWindow::btnUseAccelerationClick);
    connect(ui->btnAccelerationNotes, &QPushButton::clicked, this,
            &AccelerationWindow::btnAccelerationNotesClick);

    // What changed is told once the user pauses, not at each keystroke.
    m_newsPause.setSingleShot(true);
    m_newsPause.setInterval(NewsPause);
    connect(&m_newsPause, &QTimer::timeout, this, &AccelerationWindow::TellNews);
}

AccelerationWindow::~AccelerationWindow() = default;

// The window opens on the first destination, braking at halfway, at 1 g, with the photon rocket;
// later showings keep what the user left.
void AccelerationWindow::FormCreate() {
    WhenBuilt([this] {
        ui->cbDestination->SetItemIndex(0);
        InputChange();
        m_toldView = m_shownView;
    });
}

void AccelerationWindow::FormShow() {
    CoverMainWindow(*this);
}

// What is not yet told when the window closes is no news when it opens again.
void AccelerationWindow::FormClose() {
    m_newsPause.stop();
    m_toldView = m_shownView;
}

void AccelerationWindow::FieldChange(present::AccelerationField field) {
    QLineEdit* edit = m_edits.at(static_cast<std::size_t>(field));
    QString& kept = m_keptTexts.at(static_cast<std::size_t>(field));
    // The stripped text changes the field again and comes back through here.
    if (DropUnseenBlanks(*edit, kept))
        return;
    if (edit->text().size() > present::MostTypedCharacters) {
        m_tooLong = field;
        const QSignalBlocker quiet(edit);
        edit->setText(kept);
    } else {
        kept = edit->text();
    }
    InputChange();
}

void AccelerationWindow::InputChange() {
    present::AccelerationState state;
    state.Acceleration = ui->edtAcceleration->text().toStdString();
    state.Destination = ui->cbDestination->ItemIndex();
    state.Distance = ui->edtDistance->text().toStdString();
    // The groups always hold a choice; without one, the state's own stands.
    state.DistanceUnit =
        present::SpaceUnitAt(ui->rgDistanceUnit->ItemIndex()).value_or(state.DistanceUnit);
    state.Plan = present::FlightPlanAt(ui->rgProfile->ItemIndex()).value_or(state.Plan);
    state.RoundTrip = ui->cbRoundTrip->isChecked();
    state.StopsAtTopSpeed = ui->cbTopSpeed->isChecked();
    state.TopSpeed = ui->edtTopSpeed->text().toStdString();
    state.Engine = ui->cbEngine->ItemIndex();
    state.ExhaustSpeed = ui->edtExhaustSpeed->text().toStdString();
    state.Payload = ui->edtPayload->text().toStdString();
    state.ShipYears = ui->edtShipYears->text().toStdString();
    state.TooLong = std::exchange(m_tooLong, std::nullopt);
    m_shownView = present::ShowAcceleration(state);
    ShowView(m_shownView);
    m_newsPause.start();
}

void AccelerationWindow::DestinationChange() {
    InputChange();
    m_newsPause.stop();
    m_toldView = m_shownView;
}

void AccelerationWindow::btnUseAccelerationClick() {
    ui->edtAcceleration->setText(QString::fromStdString(m_shownView.UsableAcceleration));
}

void AccelerationWindow::btnAccelerationNotesClick() {
    platform::App().ShowModal(FormAccelerationNotes);
}

void AccelerationWindow::ShowView(const present::AccelerationView& view) {
    for (QWidget* control :
         {static_cast<QWidget*>(ui->lblDistanceCaption), static_cast<QWidget*>(ui->edtDistance),
          static_cast<QWidget*>(ui->rgDistanceUnit)})
        control->setEnabled(view.OtherDistance);
    ui->cbRoundTrip->setEnabled(view.RoundTripOffered);
    {
        const QSignalBlocker quiet(ui->cbRoundTrip);
        ui->cbRoundTrip->setChecked(view.RoundTrip);
    }
    ui->lblRoundTripNote->setVisible(!view.RoundTripOffered);
    ui->edtTopSpeed->setEnabled(view.TopSpeedOn);
    ui->edtExhaustSpeed->setEnabled(view.ExhaustSpeedOn);
    SetText(ui->lblInputProblem, view.InputProblem);
    SetText(ui->lblEarthTime, view.EarthTime, view.SpokenEarthTime);
    SetText(ui->lblShipTime, view.ShipTime, view.SpokenShipTime);
    SetText(ui->lblPeakSpeed, view.PeakSpeed);
    SetText(ui->lblPeakFactor, view.PeakFactor);
    SetText(ui->lblEarthGenerations, view.EarthGenerations);
    SetText(ui->lblShipGenerations, view.ShipGenerations);
    SetText(ui->lblTopSpeedNote, view.TopSpeedNote);
    SetText(ui->lblFuel, view.Fuel);
    SetText(ui->lblFuelNote, view.FuelNote);
    SetText(ui->lblFuelMass, view.FuelMass);
    SetText(ui->lblNewtonTime, view.NewtonTime, view.SpokenNewtonTime);
    SetText(ui->lblAgeDifference, view.AgeDifference);
    SetText(ui->lblNeededAcceleration, view.NeededAcceleration);
    ui->btnUseAcceleration->setEnabled(!view.UsableAcceleration.empty());
    SetText(ui->lblReachableDistance, view.ReachableDistance);
    // The destination list tells a screen reader the times its choice gives.
    platform::SpeakFiguresWithLists({ui->cbDestination}, {ui->lblShipTime, ui->lblEarthTime});
}

void AccelerationWindow::TellNews() {
    using enum present::AccelerationFigure;
    const std::vector<std::pair<present::AccelerationFigure, const QLabel*>> labels{
        {InputProblem, ui->lblInputProblem},
        {ShipTime, ui->lblShipTime},
        {EarthTime, ui->lblEarthTime},
        {PeakSpeed, ui->lblPeakSpeed},
        {PeakFactor, ui->lblPeakFactor},
        {EarthGenerations, ui->lblEarthGenerations},
        {ShipGenerations, ui->lblShipGenerations},
        {Fuel, ui->lblFuel},
        {NeededAcceleration, ui->lblNeededAcceleration},
        {TopSpeedNote, ui->lblTopSpeedNote},
        {FuelNote, ui->lblFuelNote},
        {FuelMass, ui->lblFuelMass},
        {NewtonTime, ui->lblNewtonTime},
        {AgeDifference, ui->lblAgeDifference},
        {ReachableDistance, ui->lblReachableDistance}};
    platform::SpeakFigures(*this,
                           LabelsOf(labels, present::FiguresToTell(m_toldView, m_shownView)));
    m_toldView = m_shownView;
}

} // namespace farstride::ui
