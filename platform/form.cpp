// SPDX-License-Identifier: GPL-3.0-or-later
// The base of the program's windows.
#include "form.h"

#include "accessibility.h"
#include "application.h"
#include "ink.h"
#include "timeline.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyle>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace farstride::platform {
namespace {

// As much of the design size as there is room for; a direction that scrolls takes the other's
// scroll bar too where there is room for it, so that it does not scroll that direction as well.
QSize ScrollingWindowSize(QSize design, QSize room, int scrollBarWidth) {
    QSize size = design.boundedTo(room);
    if (size.height() < design.height())
        size.setWidth(std::min(design.width() + scrollBarWidth, room.width()));
    if (size.width() < design.width())
        size.setHeight(std::min(design.height() + scrollBarWidth, room.height()));
    return size;
}

// Leaves the scrolling to the focus to the window, which shows a control larger than the view
// from its start, where QScrollArea would centre it.
class ScrollArea : public QScrollArea {
public:
    using QScrollArea::QScrollArea;

protected:
    bool focusNextPrevChild(bool next) override { return QWidget::focusNextPrevChild(next); }
};

QMargins FrameMargins(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

} // namespace

Form::Form(QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags | Qt::Window) {
    // Before any control of a window is asked for its interface, which Qt then keeps.
    InstallAccessibleInterfaces();
}

// The focus moves as the controls go with the window, after this part of it has gone.
Form::~Form() {
    disconnect(m_followFocus);
}

Form& Form::Built() {
    if (m_build) {
        std::exchange(m_build, {})();
        for (const auto& step : std::exchange(m_whenBuilt, {}))
            step();
        if (TimelineEnabled())
            MarkTimeline("controls built", qPrintable(objectName()));
    }
    return *this;
}

void Form::setVisible(bool visible) {
    if (visible)
        Built();
    QDialog::setVisible(visible);
}

void Form::BuildOnFirstShow(std::function<void()> build) {
    m_build = std::move(build);
}

void Form::WhenBuilt(std::function<void()> step) {
    if (m_build)
        m_whenBuilt.push_back(std::move(step));
    else
        step();
}

void Form::ReleaseNativeWindow() {
    Q_ASSERT(!isVisible());
    destroy();
}

QSize Form::DesignSize() const {
    return m_scrollArea ? m_scrollArea->widget()->size() : size();
}

void Form::SetDesignSize(QSize size) {
    if (m_scrollArea)
        m_scrollArea->widget()->setFixedSize(size);
    else if (minimumSize() == maximumSize())
        setFixedSize(size);
    else
        resize(size);
}

void Form::FitToScreen() {
    const QScreen* screen = this->screen();
    if (!screen)
        return;
    const QSize design = DesignSize();
    // Where a logical pixel is not one screen pixel, the screen's size and the frame's margins are
    // rounded to logical pixels, each by up to half a pixel: two to spare keep the frame on screen.
    const int rounding = screen->devicePixelRatio() == 1.0 ? 0 : 2;
    const QSize room = screen->availableGeometry().marginsRemoved(ExpectedFrameMargins()).size() -
                       QSize(rounding, rounding);
    if (!m_scrollArea && design.boundedTo(room) == design)
        return;
    if (!m_scrollArea)
        MoveControlsIntoScrollArea();
    const int scrollBarWidth = m_scrollArea->verticalScrollBar()->sizeHint().width();
    // Fixed also where the window was resizable: the window manager then frames it as it frames
    // the fixed main window, which it must lie exactly over, and larger it would not fit.
    setFixedSize(ScrollingWindowSize(design, room, scrollBarWidth));
}

// A window that is not framed yet, as one being shown for the first time, will most likely get
// a frame like the main window's; before any window is framed, a title bar is what there is.
QMargins Form::ExpectedFrameMargins() const {
    for (const QWidget* window :
         {static_cast<const QWidget*>(this), static_cast<const QWidget*>(App().MainForm())})
        if (window && window->frameGeometry() != window->geometry())
            return FrameMargins(*window);
    return {0, style()->pixelMetric(QStyle::PM_TitleBarHeight), 0, 0};
}

// The controls keep their geometry, their visibility, their place in the tab order and their
// names for findChild: they only get another parent, inside this window. A layout of the window's
// goes along with them.
void Form::MoveControlsIntoScrollArea() {
    const QList<QWidget*> controls = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    m_scrollArea = new ScrollArea(this);
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    // The controls take the focus, and the area scrolls to them.
    m_scrollArea->setFocusPolicy(Qt::NoFocus);
    auto* content = new QWidget;
    m_scrollArea->setWidget(content);
    content->setFixedSize(size());
    for (QWidget* control : controls)
        if (!control->isWindow())
            control->setParent(content);
    if (QLayout* layout = this->layout())
        content->setLayout(layout);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(m_scrollArea);
    // Once the controls are in: each shows again unless it was hidden.
    m_scrollArea->show();
    m_followFocus = connect(qApp, &QApplication::focusChanged, this,
                            [this](QWidget* /*previous*/, QWidget* now) { ScrollIntoView(now); });
}

// The whole control where the view has room for it, else its start, where reading begins. A
// little of what lies around it shows too, as its caption may.
void Form::ScrollIntoView(QWidget* focused) {
    const QWidget* content = m_scrollArea->widget();
    if (!focused || !content->isAncestorOf(focused))
        return;
    constexpr int Margin = 8;
    const QRect place(focused->mapTo(content, QPoint()), focused->size());
    m_scrollArea->ensureVisible(place.right(), place.bottom(), Margin, Margin);
    m_scrollArea->ensureVisible(place.left(), place.top(), Margin, Margin);
}

void Form::FollowScreen(QScreen* screen) {
    if (screen)
        connect(screen, &QScreen::availableGeometryChanged, this, &Form::FitToScreen,
                Qt::UniqueConnection);
    FitToScreen();
}

void Form::showEvent(QShowEvent* event) {
    if (TimelineEnabled())
        MarkTimeline("showing", qPrintable(objectName()));
    // A window coming back from being minimised gets a spontaneous show event: not a new showing.
    if (!event->spontaneous()) {
        FormShow();
        // A new native window comes with each showing after ReleaseNativeWindow.
        connect(windowHandle(), &QWindow::screenChanged, this, &Form::FollowScreen,
                Qt::UniqueConnection);
        FollowScreen(screen());
    }
    QDialog::showEvent(event);
}

void Form::paintEvent(QPaintEvent* event) {
    if (TimelineEnabled())
        MarkTimeline("painting", qPrintable(objectName()));
    QDialog::paintEvent(event);
}

// Not QDialog's close event, which would reject the window: the close query decides here, and the
// window hides once the event is accepted, which ends its modal loop.
void Form::closeEvent(QCloseEvent* event) {
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    event->accept();
    FormClose();
    if (App().MainForm() == this)
        App().Terminate();
}

bool Form::HasCloseButton() const {
    const Qt::WindowFlags flags = windowFlags();
    return !flags.testFlag(Qt::CustomizeWindowHint) || flags.testFlag(Qt::WindowCloseButtonHint);
}

void Form::reject() {
    if (App().MainForm() != this && HasCloseButton())
        close();
}

// The key reaches the window when the focused control leaves it: a button that is not a default
// button does not take Return. A field's Return goes on to the window too, and presses nothing.
void Form::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (auto* button = qobject_cast<QPushButton*>(focusWidget()); enter && plain && button) {
        button->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void Form::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange)
        ApplyInks(*this);
    QDialog::changeEvent(event);
}

} // namespace farstride::platform
