// SPDX-License-Identifier: GPL-3.0-or-later
// The do-it-yourself window: a journey for a speed and a distance the user types.
#pragma once

#include "platform/form.h"
#include "present/diy_window_model.h"

#include <QString>

#include <array>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QLineEdit;
class QWidget;

namespace Ui {
class DiyWindow;
}

namespace farstride::platform {
class RadioGroup;
} // namespace farstride::platform

namespace farstride::ui {

// Three kinds of speed, each with its input panel, unit choice and picture; a shared distance
// field and results area. Every field is checked as it changes, so that the calculation can
// read them all as numbers. The model decides; the window reads its controls and applies.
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
    void BuildControls();

    // What a kind of speed shows.
    struct Mode {
        TransportClass Kind;
        QWidget* InputPanel;
        QWidget* Picture;
    };
    struct InputField {
        QLineEdit* Edit;
        present::DiyField Field;
    };

    // Modes and units (diy_window.cpp).
    void RadioGroup1Click();
    void RadioGroup2Click();
    void RadioGroup3Click();
    bool ReadSelections();
    // Shows what the model's state says: every text and visibility of the window.
    void ShowView();
    void ShowJourney(const present::DiyWindowView& view);

    // Input checks (diy_input.cpp).
    void EditEnter(QLineEdit* edit);
    void EditChange(const InputField& field);
    void ShowRefusal();

    // The calculation (diy_calculation.cpp).
    void btnCalculateClick();
    void rgKorMClick();
    void TellResults();

    std::unique_ptr<Ui::DiyWindow> ui;
    // In the order of the kinds of speed.
    std::array<Mode, 3> m_modes;
    std::array<InputField, 5> m_fields;
    present::DiyWindowState m_state;

    QString m_lastGoodText;
    // A refused text waits for its message until the field's change has been handled; anything
    // the user does next shows it first, so that nothing comes between a refusal and the text put
    // back.
    struct Refusal {
        QLineEdit* Edit;
        QString Message;
        QString LastGoodText;
    };
    std::optional<Refusal> m_refusal;
    // The field whose enter handler ran last, so that focus coming back to it from a message box
    // does not count as entering it again.
    QLineEdit* m_enteredEdit = nullptr;
};

extern DiyWindow* Form4;

} // namespace farstride::ui
