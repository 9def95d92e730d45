// The do-it-yourself window: its controls, the three kinds of speed and their units, and when
// the results are hidden.
#include "diy_window.h"

#include "ui_diy_window.h"

#include "diy_messages.h"
#include "format/diy_journey_text.h"
#include "platform/accessibility.h"
#include "platform/application.h"
#include "platform/character_height.h"
#include "platform/ink.h"
#include "platform/tab_order.h"
#include "ui/cover_main_window.h"

#include <QFocusEvent>

namespace farstride::ui {

DiyWindow* Form4 = nullptr;

// An ordinary title bar, on a dialog: the window is shown only modally over the main window.
DiyWindow::DiyWindow()
    : Form(nullptr, Qt::Dialog | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint)
    , ui(std::make_unique<Ui::DiyWindow>()) {
    ui->setupUi(this);
    platform::ApplyCharacterHeights(*this);
    platform::ApplyInks(*this);
    m_modes = {{
        {ui->pnlCurrentTechnology, &DiyWindow::RadioGroup2Click, ui->RadioGroup2, ui->imgCurrTech},
        {ui->pnlTheoretical, &DiyWindow::RadioGroup3Click, ui->RadioGroup3, ui->imgMillenium},
        {ui->pnlSF, &DiyWindow::RadioGroup3Click, ui->RadioGroup3, ui->imgWormhole},
    }};
    m_fields = {{
        {ui->Edit1, diy::RequiredSpeedNoun, std::nullopt},
        {ui->Edit2, diy::RequiredSpeedNoun, PercentChecks{std::nullopt, diy::SpeedDecimalsMessage}},
        {ui->Edit3, diy::MultipleNoun, std::nullopt},
        {ui->Edit4, diy::PercentageNoun,
         PercentChecks{QLatin1Char('.'), diy::PercentageDecimalsMessage}},
        {ui->Edit5, diy::JourneyDistanceNoun, std::nullopt},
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
    m_keepResults = false;
    m_modeApplied = false;
    HideResultsArea();
}

void DiyWindow::FormShow() {
    const QWidget* main = platform::App().MainForm();
    resize(main->width(), main->height());
    MoveToMainWindow(*this);
    m_keepResults = true;
    RadioGroup1Click();
}

void DiyWindow::FormClose() {
    m_modeApplied = false;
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
    HideInputPanels();
    for (QWidget* control : std::initializer_list<QWidget*>{
             ui->RadioGroup2, ui->RadioGroup3, ui->imgCurrTech, ui->imgMillenium, ui->imgWormhole})
        control->hide();

    const Mode& mode = m_modes.at(static_cast<std::size_t>(ui->RadioGroup1->ItemIndex()));
    mode.InputPanel->show();
    (this->*mode.UnitClick)();
    mode.UnitChoice->show();
    mode.Picture->show();

    // The pass that showing the window makes keeps the last results; a real change of kind
    // makes them stale.
    if (!m_keepResults || m_modeApplied)
        HideResults();
    m_modeApplied = true;
}

void DiyWindow::RadioGroup2Click() {
    const int item = ui->RadioGroup2->ItemIndex();
    const auto unit = static_cast<DistanceUnit>(item);
    platform::SetValueText(*ui->lblCTSpeedUnits, QString::fromUtf8(SpeedWord(unit)));
    platform::SetValueText(*ui->lblDistanceUnit,
                           QString::fromUtf8(DistanceWord(JourneyUnitOf(unit))));
    UnitApplied(item, m_lastCurrentTechUnit);
}

void DiyWindow::RadioGroup3Click() {
    const int item = ui->RadioGroup3->ItemIndex();
    platform::SetValueText(*ui->lblDistanceUnit,
                           QString::fromUtf8(DistanceWord(static_cast<JourneyUnit>(item))));
    UnitApplied(item, m_lastDistanceUnit);
}

// Results computed in another unit are stale, unless the window is only being shown again.
void DiyWindow::UnitApplied(int item, int& lastItem) {
    if (!(m_keepResults && item == lastItem))
        HideResultsArea();
    lastItem = item;
}

void DiyWindow::HideResults() {
    HideResultsArea();
    m_keepResults = false;
}

void DiyWindow::HideResultsArea() {
    for (QWidget* control : std::initializer_list<QWidget*>{
             ui->lblResultTime, ui->lblJourneyTime, ui->lblResultPassengers, ui->lblPassengerTime,
             ui->pnlGens, ui->pnlSpeed})
        control->hide();
}

void DiyWindow::HideInputPanels() {
    ui->pnlCurrentTechnology->hide();
    ui->pnlTheoretical->hide();
    ui->pnlSF->hide();
}

} // namespace farstride::ui
