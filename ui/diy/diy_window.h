// The do-it-yourself window: a journey for a speed and a distance the user types.
#pragma once

#include "platform/form.h"

#include <QLatin1StringView>
#include <QString>

#include <array>
#include <memory>
#include <optional>

class QLineEdit;
class QWidget;

namespace Ui {
class DiyWindow;
}

namespace farstride {

namespace platform {
class RadioGroup;
class StretchedPicture;
} // namespace platform

struct DiyJourneyTexts;

} // namespace farstride

namespace farstride::ui {

// Three kinds of speed, each with its input panel, unit choice and picture; a shared distance
// field and results area. Every field is checked as it changes, so that the calculation can
// read them all as numbers. The results stay on display until a choice or an emptied or zero
// field makes them stale, also while the window is closed.
class DiyWindow : public platform::Form {
    Q_OBJECT

public:
    DiyWindow();
    ~DiyWindow() override;

    void FormCreate() override;

protected:
    void FormShow() override;
    void FormClose() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What a kind of speed shows.
    struct Mode {
        QWidget* InputPanel;
        void (DiyWindow::*UnitClick)();
        platform::RadioGroup* UnitChoice;
        platform::StretchedPicture* Picture;
    };

    // What an edit field holds and how it is checked.
    struct PercentChecks {
        // The separator the bound message writes: none for the one in force.
        std::optional<QChar> BoundSeparator;
        QLatin1StringView DecimalsMessage;
    };
    struct InputField {
        QLineEdit* Edit;
        QLatin1StringView Noun;
        std::optional<PercentChecks> Percent;
    };

    // Modes and units (diy_window.cpp).
    void RadioGroup1Click();
    void RadioGroup2Click();
    void RadioGroup3Click();
    void UnitApplied(int item, int& lastItem);
    void HideResults();
    void HideResultsArea();
    void HideInputPanels();

    // Input checks (diy_input.cpp).
    void EditEnter(QLineEdit* edit);
    void EditChange(const InputField& field);
    bool StripPaste(QLineEdit* edit);
    std::optional<long double> CheckNumber(const QString& text, QLatin1StringView noun) const;
    bool CheckFiveDecimals(const QString& text) const;
    void Refuse(QLineEdit* edit, const QString& message);

    // The calculation (diy_calculation.cpp).
    void btnCalculateClick();
    void rgKorMClick();
    void ShowJourney(const DiyJourneyTexts& texts);

    std::unique_ptr<Ui::DiyWindow> ui;
    std::array<Mode, 3> m_modes;
    std::array<InputField, 5> m_fields;

    QString m_lastGoodText;
    // The field whose enter handler ran last, so that focus coming back to it from a message box
    // does not count as entering it again.
    QLineEdit* m_enteredEdit = nullptr;
    bool m_keepResults = false;
    bool m_modeApplied = false;
    int m_lastCurrentTechUnit = 0;
    int m_lastDistanceUnit = 0;
};

extern DiyWindow* Form4;

} // namespace farstride::ui
