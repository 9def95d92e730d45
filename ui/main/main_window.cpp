// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: construction, start, close, buttons, and the groups of overlapping controls.
#include "main_window.h"

#include "messages.h"

#include "assets/picture_credits.h"
#include "format/number_format.h"
#include "platform/accessibility.h"
#include "platform/application.h"
#include "platform/character_height.h"
#include "platform/deferred_call.h"
#include "platform/ink.h"
#include "platform/message_box.h"
#include "platform/paint_order.h"
#include "platform/tab_order.h"
#include "ui/acceleration/acceleration_window.h"
#include "ui/auxiliary/notes_window.h"
#include "ui/auxiliary/splash_window.h"
#include "ui/diy/diy_window.h"
#include "ui/widget_text.h"

#include "ui_main_window.h"

#include <QLabel>
#include <QStringList>

#include <utility>
#include <vector>

namespace farstride::ui {

MainWindow* Form1 = nullptr;

namespace {

QStringList ToStringList(const std::vector<std::string_view>& texts) {
    QStringList list;
    for (const std::string_view text : texts)
        list << QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    return list;
}

} // namespace

// Fixed size: title bar with system menu, minimise and close, no maximise.
MainWindow::MainWindow()
    : Form(nullptr, Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                        Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , ui(std::make_unique<Ui::MainWindow>()) {
    ui->setupUi(this);
    platform::ApplyCharacterHeights(*this);
    platform::ApplyInks(*this);

    // The catalogues' texts fill the choices, so each text is written in one place only.
    QStringList classes;
    for (const TransportClass transportClass : AllTransportClasses)
        classes << ToStringList({TransportClassText(transportClass)});
    ui->rgCurrent->SetItems(classes);
    ui->cbCurrentTech->SetItems(
        ToStringList(TransportListTexts(TransportClass::CurrentTechnology)));
    ui->cbTheoretical->SetItems(ToStringList(TransportListTexts(TransportClass::Theoretical)));
    ui->cbSF->SetItems(ToStringList(TransportListTexts(TransportClass::ScienceFiction)));
    QStringList destinationKinds;
    for (const DestinationKind kind : AllDestinationKinds)
        destinationKinds << ToStringList({DestinationKindText(kind)});
    ui->rgSolarOrOuter->SetItems(destinationKinds);
    ui->cbSolar->SetItems(ToStringList(DestinationListTexts(DestinationKind::SolarSystem)));
    ui->cbOuter->SetItems(ToStringList(DestinationListTexts(DestinationKind::OuterSpace)));
    // After the items exist: Tab goes through a radio group's items. The panels top to bottom,
    // each as it reads, and the buttons last, in their row.
    platform::SetTabOrder({ui->rgKmOrM, ui->cbShort, ui->rgCurrent, ui->cbCurrentTech,
                           ui->cbTheoretical, ui->cbSF, ui->rgSolarOrOuter, ui->cbSolar,
                           ui->cbOuter, ui->Button1, ui->Button2, ui->btnDIY, ui->btnAcceleration});

    // Light-year panel
    connect(ui->rgKmOrM, &platform::RadioGroup::Click, this, &MainWindow::rgKmOrMClick);
    connect(ui->cbShort, &QCheckBox::toggled, this, &MainWindow::cbShortChange);

    // Transport panel
    connect(ui->rgCurrent, &platform::RadioGroup::Click, this, &MainWindow::rgCurrentClick);
    connect(ui->cbCurrentTech, &platform::FixedList::Change, this,
            &MainWindow::cbCurrentTechChange);
    connect(ui->cbTheoretical, &platform::FixedList::Change, this,
            &MainWindow::cbTheoreticalChange);
    connect(ui->cbSF, &platform::FixedList::Change, this, &MainWindow::cbSFChange);

    // Destination panel and its buttons
    connect(ui->rgSolarOrOuter, &platform::RadioGroup::Click, this,
            &MainWindow::rgSolarOrOuterClick);
    connect(ui->cbSolar, &platform::FixedList::Change, this, &MainWindow::cbSolarChange);
    connect(ui->cbOuter, &platform::FixedList::Change, this, &MainWindow::cbOuterChange);
    connect(ui->Button1, &QPushButton::clicked, this, &MainWindow::Button1Click);
    connect(ui->Button2, &QPushButton::clicked, this, &MainWindow::Button2Click);
    connect(ui->btnDIY, &QPushButton::clicked, this, &MainWindow::btnDIYClick);
    connect(ui->btnAcceleration, &QPushButton::clicked, this, &MainWindow::btnAccelerationClick);
}

MainWindow::~MainWindow() = default;

void MainWindow::FormCreate() {
    if (ReadsDecimalSeparator())
        return;
    platform::ShowMessage(platform::MessageType::Error, messages::NoDecimalSeparator);
    platform::App().Terminate();
}

void MainWindow::FormShow() {
    ui->rgKmOrM->SetItemIndex(0);
    ui->rgCurrent->SetItemIndex(0);
    for (platform::FixedList* list : Lists())
        list->SetItemIndex(0);
    ui->rgSolarOrOuter->SetItemIndex(0);

    ReadSelections();
    ShowView();

    // The show handler runs before the window is on screen. The splash goes over the main
    // window once that is there, so that both appear together; the call comes right after the
    // showing's own events, so no input reaches the main window before the splash is up, and the
    // main window is painted once before the splash.
    platform::CallAfterPostedEvents(*this, [this] { ShowSplash(); });
}

QList<platform::FixedList*> MainWindow::Lists() const {
    return {ui->cbOuter, ui->cbSolar, ui->cbCurrentTech, ui->cbTheoretical, ui->cbSF};
}

QList<const QLabel*>
MainWindow::FigureLabels(const std::vector<present::SpokenFigure>& figures) const {
    using enum present::SpokenFigure;
    return LabelsOf<present::SpokenFigure>({{PerLightYearTime, ui->lblTime},
                                            {PerLightYearPassengerTime, ui->lblTimeDilated},
                                            {JourneyTime, ui->lblTravelTime},
                                            {JourneyPassengerTime, ui->lblTravelTimeDilated},
                                            {LightYearLength, ui->lblDistance}},
                                           figures);
}

// The panels top to bottom, and then what a screen reader tells, which reads the figures just
// written and whether they are on screen: each list the figures with its choice, also after a
// choice of class or kind of destination has changed them, and the news of the change.
void MainWindow::ShowView() {
    const present::MainWindowView view = present::Update(m_state, CurrentNumberFormat());
    ShowLightYear(view.LightYear);
    ShowTransport(view.Transport);
    ShowJourney(view.Journey);
    platform::SpeakFiguresWithLists(Lists(), FigureLabels(view.Spoken));
    platform::SpeakFigures(*this, FigureLabels(present::FiguresToTell(m_view, view)));
    m_view = view;
}

void MainWindow::ShowSplash() {
    // The splash covers the main window: the main window is painted once the splash is up, and
    // as Qt paints no window that is wholly covered, when the splash goes.
    platform::PaintAfter(*this, *Form2);
    platform::App().ShowModal(Form2);
    // Ending the run, the splash was never shown: nothing to follow.
    if (platform::App().Terminated())
        return;
    // The user may have dragged the splash: the main window stands where it was left. Client
    // areas are compared, as the window manager places those; the two frames are alike.
    setGeometry(QRect(Form2->geometry().topLeft(), size()));
    // The first control shows its focus, as after a Tab: the window is the keyboard's as much as
    // the mouse's from the start.
    setAttribute(Qt::WA_KeyboardFocusChange);
}

bool MainWindow::FormCloseQuery() {
    return platform::ShowMessage(platform::MessageType::Confirmation, messages::ConfirmClose,
                                 platform::MessageButtons::YesNo) != platform::MessageButton::No;
}

void MainWindow::Button1Click() {
    platform::ShowMessage(platform::MessageType::Information,
                          QString::fromStdString(ImageCreditsText()));
}

void MainWindow::Button2Click() {
    platform::App().ShowModal(Form3);
}

void MainWindow::btnDIYClick() {
    platform::App().ShowModal(Form4);
}

void MainWindow::btnAccelerationClick() {
    platform::App().ShowModal(FormAcceleration);
}

void MainWindow::ReadSelections() {
    m_state.Unit = present::DistanceUnitAt(ui->rgKmOrM->ItemIndex());
    m_state.InWords = ui->cbShort->isChecked();
    const auto travel = present::TransportClassAt(ui->rgCurrent->ItemIndex());
    m_state = present::ChooseTravel(m_state, travel, EntryOf(travel));
    const auto kind = present::DestinationKindAt(ui->rgSolarOrOuter->ItemIndex());
    m_state = present::ChooseDestination(m_state, kind, EntryOf(kind));
}

int MainWindow::EntryOf(const std::optional<TransportClass>& transportClass) const {
    return transportClass ? TransportList(*transportClass)->ItemIndex() : -1;
}

int MainWindow::EntryOf(const std::optional<DestinationKind>& kind) const {
    return kind ? DestinationList(*kind)->ItemIndex() : -1;
}

platform::FixedList* MainWindow::TransportList(TransportClass transportClass) const {
    switch (transportClass) {
    case TransportClass::CurrentTechnology:
        break;
    case TransportClass::Theoretical:
        return ui->cbTheoretical;
    case TransportClass::ScienceFiction:
        return ui->cbSF;
    }
    return ui->cbCurrentTech;
}

platform::FixedList* MainWindow::DestinationList(DestinationKind kind) const {
    return kind == DestinationKind::SolarSystem ? ui->cbSolar : ui->cbOuter;
}

QList<QWidget*> MainWindow::PassengerPerLightYear() const {
    return {ui->lblTimeDilated, ui->stAsterix1, ui->stPassengerTime, ui->lblGenerationsDilated,
            ui->stAsterix2};
}

QList<QWidget*> MainWindow::PassengerJourney() const {
    return {ui->lblTravelTimeDilated, ui->stAsterix3, ui->lblFarGenerationsDilated, ui->stAsterix4};
}

MainWindow::PictureControls MainWindow::TransportPictures() const {
    return {{PictureId::Car, ui->imgCar},
            {PictureId::Plane, ui->imgPlane},
            {PictureId::MoonRocket, ui->imgRocket},
            {PictureId::Voyager, ui->imgVoyager},
            {PictureId::ParkerSolarProbe, ui->imgParkerSolarProbe},
            {PictureId::Spaceship, ui->imgSpaceship},
            {PictureId::WarpDrive, ui->imgWarp},
            {PictureId::Wormhole, ui->imgWormhole}};
}

MainWindow::PictureControls MainWindow::DestinationPictures() const {
    return {{PictureId::Moon, ui->imgMoon},
            {PictureId::Saturn, ui->imgSaturn},
            {PictureId::Pluto, ui->imgPluto},
            {PictureId::AlphaCentauri, ui->imgAlpha},
            {PictureId::OrionNebula, ui->imgOrion},
            {PictureId::LagoonNebula, ui->imgLagoon},
            {PictureId::MilkyWayCentre, ui->imgCentre},
            {PictureId::LargeMagellanicCloud, ui->imgLMC},
            {PictureId::Andromeda, ui->imgAndromeda},
            {PictureId::Whirlpool, ui->imgWhirlpool}};
}

} // namespace farstride::ui
