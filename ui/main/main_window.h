// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: the light-year, transport and destination panels.
#pragma once

#include "platform/form.h"
#include "present/main_window_model.h"

#include <QList>

#include <memory>
#include <utility>
#include <vector>

class QLabel;

namespace farstride::platform {
class FixedList;
class StretchedPicture;
} // namespace farstride::platform

namespace Ui {
class MainWindow;
}

namespace farstride::ui {

// Each handler reads its controls into the model's state and then shows the whole window anew
// from the model's one view of that state: the three panels and the figures a screen reader
// tells. No panel refreshes another; the figures for one light year that the journey scales are
// kept in the state when a way of travelling is chosen.
class MainWindow : public platform::Form {
    Q_OBJECT

public:
    MainWindow();
    ~MainWindow() override;

    // Makes sure numbers can be read in the user's format; otherwise says so and ends the run.
    void FormCreate() override;

protected:
    // The first-show sequence: selections and the three panels; the credits splash follows
    // once the window is on screen.
    void FormShow() override;
    // Asks the user to confirm; only No keeps the window open.
    bool FormCloseQuery() override;

private:
    // The end of the first-show sequence: the splash over the main window, modally, and then
    // the main window where the splash was left.
    void ShowSplash();

    // The five drop-down lists, and the labels of the figures a screen reader tells.
    QList<platform::FixedList*> Lists() const;
    QList<const QLabel*> FigureLabels(const std::vector<present::SpokenFigure>& figures) const;

    // The model's view of the state, applied to the whole window.
    void ShowView();

    // Light-year panel (light_year_panel.cpp)
    void rgKmOrMClick();
    void cbShortChange();
    void ShowLightYear(const present::LightYearView& view);

    // Transport panel (transport_panel.cpp)
    void rgCurrentClick();
    void cbCurrentTechChange();
    void cbTheoreticalChange();
    void cbSFChange();
    void ShowTransport(const present::TransportView& view);

    // Destination panel (destination_panel.cpp)
    void rgSolarOrOuterClick();
    void cbSolarChange();
    void cbOuterChange();
    void ShowJourney(const present::JourneyView& view);

    // Buttons
    void Button1Click();
    void Button2Click();
    void btnDIYClick();
    void btnAccelerationClick();

    // Every selection, into the model's state, as the window first shows.
    void ReadSelections();
    // The entry chosen in the list of a class or kind; −1 for none.
    int EntryOf(const std::optional<TransportClass>& transportClass) const;
    int EntryOf(const std::optional<DestinationKind>& kind) const;
    platform::FixedList* TransportList(TransportClass transportClass) const;
    platform::FixedList* DestinationList(DestinationKind kind) const;
    // The passengers' figures of each panel, shown and hidden together.
    QList<QWidget*> PassengerPerLightYear() const;
    QList<QWidget*> PassengerJourney() const;

    // The picture controls of the catalogues' pictures, per panel.
    using PictureControls = std::vector<std::pair<PictureId, platform::StretchedPicture*>>;
    PictureControls TransportPictures() const;
    PictureControls DestinationPictures() const;

    std::unique_ptr<Ui::MainWindow> ui;
    // The selections and the figures kept for one light year; all zero at start.
    present::MainWindowState m_state;
    // The view last applied, against which the next tells its news.
    present::MainWindowView m_view;
};

extern MainWindow* Form1;

} // namespace farstride::ui
