// SPDX-License-Identifier: GPL-3.0-or-later
// The constant-acceleration window: a journey as a real starship would fly it, forwards from an
// acceleration and backwards from the crew's time.
#pragma once

#include "platform/form.h"

#include <memory>

namespace Ui {
class AccelerationWindow;
}

#include "present/acceleration_model.h"

#include <QString>
#include <QTimer>

#include <array>
#include <optional>

class QLineEdit;

namespace farstride::ui {

// Every change of an input recomputes the whole window through its presentation model, so there
// is no Calculate button and nothing to remember but what the controls hold; a refused field
// keeps what the user typed and says why under the inputs. Each showing covers the main window.
class AccelerationWindow : public platform::Form {
    Q_OBJECT

public:
    AccelerationWindow();
    ~AccelerationWindow() override;

    void FormCreate() override;

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void BuildControls();
    // A typed field changed: unseen blanks are dropped, and a text longer than a field takes is
    // refused, the field getting its last text back; then the window is recomputed.
    void FieldChange(present::AccelerationField field);
    // Any input changed: the controls are read into the model's state and its view applied.
    void InputChange();
    // A destination chosen: its list tells the times it gives at once.
    void DestinationChange();
    // The needed acceleration goes into the acceleration field, as if typed.
    void btnUseAccelerationClick();
    void btnAccelerationNotesClick();
    void ShowView(const present::AccelerationView& view);
    // Tells a screen reader what changed since it was last told, once the user pauses.
    void TellNews();

    std::unique_ptr<Ui::AccelerationWindow> ui;
    // In the order of the fields.
    std::array<QLineEdit*, 6> m_edits{};
    // What each field held after its last accepted change.
    std::array<QString, 6> m_keptTexts;
    // A refusal for length, told by the next recomputation only.
    std::optional<present::AccelerationField> m_tooLong;
    // The view on screen, and the one a screen reader was last told of.
    present::AccelerationView m_shownView;
    present::AccelerationView m_toldView;
    QTimer m_newsPause;
};

extern AccelerationWindow* FormAcceleration;

} // namespace farstride::ui
