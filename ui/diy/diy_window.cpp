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

TForm4* Form4 = nullptr;

// An ordinary title bar, on a dialog: the window is shown only modally over the main window.
TForm4::TForm4()
    : Form(nullptr, Qt::Dialog | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint)
    , ui(std::make_unique<Ui::TForm4>()) {
    ui->setupUi(this);
    platform::ApplyCharacterHeights(*this);
    platform::ApplyInks(*this);
    m_modes = {{
        {ui->pnlCurrentTechnology, &TForm4::RadioGroup2Click, ui->RadioGroup2, ui->imgCurrTech},
        {ui->pnlTheoretical, &TForm4::RadioGroup3Click, ui->RadioGroup3, ui->imgMillenium},
        {ui->pnlSF, &TForm4::RadioGroup3Click, ui->RadioGroup3, ui->imgWormhole},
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
    connect(ui->RadioGroup1, &platform::RadioGroup::Click, this, &TForm4::RadioGroup1Click);
    connect(ui->RadioGroup2, &platform::RadioGroup::Click, this, &TForm4::RadioGroup2Click);
    connect(ui->RadioGroup3, &platform::RadioGroup::Click, this, &TForm4::RadioGroup3Click);

    // Input fields: checked at every change of their text, typed or set by a handler.
    for (const InputField& field : m_fields) {
        connect(field.Edit, &QLineEdit::textChanged, this, [this, &field] { EditChange(field); });
        field.Edit->installEventFilter(this);
    }

    // Calculation and the unit of the reported speed.
    connect(ui->btnCalculate, &QPushButton::clicked, this, &TForm4::btnCalculateClick);
    connect(ui->rgKorM, &platform::RadioGroup::Click, this, &TForm4::rgKorMClick);
}

TForm4::~TForm4() = default;

void TForm4::FormCreate() {
    m_keepResults = false;
    m_modeApplied = false;
    HideResultsArea();
}

void TForm4::FormShow() {
    const QWidget* main = platform::App().MainForm();
    resize(main->width(), main->height());
    MoveToMainWindow(*this);
    m_keepResults = true;
    RadioGroup1Click();
}

void TForm4::FormClose() {
    m_modeApplied = false;
}

bool TForm4::eventFilter(QObject* watched, QEvent* event) {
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

void TForm4::RadioGroup1Click() {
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

void TForm4::RadioGroup2Click() {
    const int item = ui->RadioGroup2->ItemIndex();
    const auto unit = static_cast<DistanceUnit>(item);
    platform::SetValueText(*ui->lblCTSpeedUnits, QString::fromUtf8(SpeedWord(unit)));
    platform::SetValueText(*ui->lblDistanceUnit,
                           QString::fromUtf8(DistanceWord(JourneyUnitOf(unit))));
    UnitApplied(item, m_lastCurrentTechUnit);
}

void TForm4::RadioGroup3Click() {
    const int item = ui->RadioGroup3->ItemIndex();
    platform::SetValueText(*ui->lblDistanceUnit,
                           QString::fromUtf8(DistanceWord(static_cast<JourneyUnit>(item))));
    UnitApplied(item, m_lastDistanceUnit);
}

// Results computed in another unit are stale, unless the window is only being shown again.
void TForm4::UnitApplied(int item, int& lastItem) {
    if (!(m_keepResults && item == lastItem))
        HideResultsArea();
    lastItem = item;
}

void TForm4::HideResults() {
    HideResultsArea();
    m_keepResults = false;
}

void TForm4::HideResultsArea() {
    for (QWidget* control : std::initializer_list<QWidget*>{
             ui->lblResultTime, ui->lblJourneyTime, ui->lblResultPassengers, ui->lblPassengerTime,
             ui->pnlGens, ui->pnlSpeed})
        control->hide();
}

void TForm4::HideInputPanels() {
    ui->pnlCurrentTechnology->hide();
    ui->pnlTheoretical->hide();
    ui->pnlSF->hide();
}

} // namespace farstride::ui
