// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive technology learns about our controls: names, roles and the figures shown.
#include "accessibility.h"

#include "application.h"
#include "fixed_list.h"
#include "form.h"
#include "panel.h"
#include "stretched_picture.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QLabel>

namespace farstride::platform {
namespace {

// Where a figure label keeps the words it is read out in.
constexpr char SpokenProperty[] = "farstrideSpokenText";

// A figure label's words, or what it shows where it was given none.
QString SpokenWords(const QLabel& label) {
    const QVariant spoken = label.property(SpokenProperty);
    return spoken.isValid() ? spoken.toString() : label.text();
}

// A list's entry, then the figures it gives.
QString SpokenText(const FixedList& list) {
    if (list.SpokenFigures().isEmpty())
        return list.currentText();
    return list.currentText() + QStringLiteral(". ") + list.SpokenFigures();
}

// A control whose shown text screen readers on Linux read through the text interface; the bridge
// passes a value on only for numeric values. The text can be read, not changed or scrolled.
class ShownTextAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    ShownTextAccessible(QWidget* widget, QAccessible::Role role)
        : QAccessibleWidget(widget, role) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value)
            return ShownText();
        return QAccessibleWidget::text(kind);
    }

    QString text(int startOffset, int endOffset) const override {
        return ShownText().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(ShownText().size()); }

    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = WhollySelected() ? characterCount() : 0;
    }
    int selectionCount() const override { return WhollySelected() ? 1 : 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

protected:
    virtual QString ShownText() const = 0;
    virtual bool WhollySelected() const { return false; }
};

// A label with a name shows a figure: it is read as its meaning and its figure, such as "Time to
// travel one light year: 100 years", and gives the figure alone as its value and text.
class ValueLabelAccessible : public ShownTextAccessible {
public:
    explicit ValueLabelAccessible(QLabel* label)
        : ShownTextAccessible(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name)
            return SpokenFigure(*Label());
        return ShownTextAccessible::text(kind);
    }
    using ShownTextAccessible::text;

protected:
    QString ShownText() const override { return Label()->text(); }

private:
    const QLabel* Label() const { return static_cast<const QLabel*>(widget()); }
};

// A drop-down list named for what it chooses, with its current entry as its value and its pop-up
// list as its one child. Its text, what a screen reader reads out after the name, is the entry and
// the figures the choice gives. The text counts as selected, as in a list with an entry field:
// a screen reader then reads out a new text at once.
class FixedListAccessible : public ShownTextAccessible {
public:
    explicit FixedListAccessible(FixedList* list)
        : ShownTextAccessible(list, QAccessible::ComboBox) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value)
            return List()->currentText();
        return ShownTextAccessible::text(kind);
    }
    using ShownTextAccessible::text;

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = List()->view()->isVisible();
        return state;
    }

    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(List()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && child->object() == List()->view() ? 0 : -1;
    }

    QStringList actionNames() const override {
        return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == showMenuAction())
            List()->showPopup();
        else
            QAccessibleWidget::doAction(action);
    }

protected:
    QString ShownText() const override { return SpokenText(*List()); }
    bool WhollySelected() const override { return true; }

private:
    FixedList* List() const { return static_cast<FixedList*>(widget()); }
};

// An action is answered at once and carried out afterwards, as Qt's buttons do theirs: what it
// starts may wait for the user, as a close confirmation does, and would hold the answer back.
template <typename Object, typename Method>
void Later(Object* object, Method method) {
    QMetaObject::invokeMethod(object, method, Qt::QueuedConnection);
}

// A picture that does something when clicked offers the click as its press action.
class PictureAccessible : public QAccessibleWidget {
public:
    explicit PictureAccessible(StretchedPicture* picture)
        : QAccessibleWidget(picture, QAccessible::Graphic) {}

    QStringList actionNames() const override {
        const QStringList own = Picture()->Clickable() ? QStringList{pressAction()} : QStringList{};
        return own + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == pressAction() && Picture()->Clickable())
            Later(Picture(), &StretchedPicture::Click);
        else
            QAccessibleWidget::doAction(action);
    }

private:
    StretchedPicture* Picture() const { return static_cast<StretchedPicture*>(widget()); }
};

// The main window is a window; the others are only ever shown over it, as dialogs, modal while
// they are up. Qt would report every top-level widget as a bare client area, where a screen
// reader finds no window to follow. A window whose title bar has a close button offers closing as
// an action, as the button does; where the window system draws no title bar of its own, as on
// Wayland, this is the way that assistive technology has to it.
class FormAccessible : public QAccessibleWidget {
public:
    explicit FormAccessible(Form* form)
        : QAccessibleWidget(form) {}

    // Asked each time, not fixed at creation: Qt may make the interface while the window is being
    // built, before it is known to be the main window.
    QAccessible::Role role() const override {
        return IsMainWindow(widget()) ? QAccessible::Window : QAccessible::Dialog;
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.modal = widget()->isModal();
        return state;
    }

    QStringList actionNames() const override {
        const QStringList own = Closable() ? QStringList{CloseAction()} : QStringList{};
        return own + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == CloseAction() && Closable())
            Later(widget(), &QWidget::close);
        else
            QAccessibleWidget::doAction(action);
    }

private:
    static bool IsMainWindow(const QWidget* form) { return form == App().MainForm(); }
    static QString CloseAction() { return QStringLiteral("Close"); }
    bool Closable() const { return static_cast<const Form*>(widget())->HasCloseButton(); }
};

// Screen readers that take a changed text of a list without an entry field for no news, as Orca 48
// does, say an announcement. Qt has announcements from 6.8 on; Orca 43 reads the changed text.
void Announce([[maybe_unused]] QObject* source, [[maybe_unused]] const QString& message) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(source, message);
    QAccessible::updateAccessibility(&event);
#endif
}

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
// Without announcements, news is a notification that appears: Orca 43 reads out a notification as
// it is shown. The window's one notice has no size, so nothing appears on screen.
QString NoticeName() {
    return QStringLiteral("screenReaderNotice");
}

// A notification tells its text alone. Within its window, Orca 43 would first tell the window
// with every text in it, as when the window opens; a notice of the application tells no more.
class NoticeAccessible : public QAccessibleWidget {
public:
    explicit NoticeAccessible(QWidget* notice)
        : QAccessibleWidget(notice, QAccessible::Notification) {}

    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(qApp);
    }
};

QWidget* NoticeOf(QWidget& window) {
    auto* notice = window.findChild<QWidget*>(NoticeName(), Qt::FindDirectChildrenOnly);
    if (!notice) {
        notice = new QWidget(&window);
        notice->setObjectName(NoticeName());
        notice->setGeometry(0, 0, 0, 0);
        notice->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    return notice;
}
#endif

void Speak(QWidget& control, const QString& text) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    Announce(&control, text);
#else
    QWidget* notice = NoticeOf(*control.window());
    notice->hide();
    notice->setAccessibleName(text);
    notice->show();
#endif
}

// Qt tells a control's appearing as its showing alone, never as its being visible, and libatspi
// keeps the states a screen reader last read: a control first read while hidden stays invisible
// to it for good, and Orca's flat review skips it and all it holds. A control that appears is
// given a new accessible object, whose states are read afresh. Controls that take the focus keep
// theirs, as the screen reader follows them by it.
class FreshStatesOnShow : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType() && QAccessible::isActive()) {
            const auto* widget = static_cast<QWidget*>(watched);
            if (!widget->isWindow() && widget->focusPolicy() == Qt::NoFocus)
                if (QAccessibleInterface* accessible =
                        QAccessible::queryAccessibleInterface(watched))
                    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(accessible));
        }
        return QObject::eventFilter(watched, event);
    }
};

bool IsClass(const QString& key, const QMetaObject& metaObject) {
    return key == QLatin1StringView(metaObject.className());
}

QAccessibleInterface* CreateInterface(const QString& key, QObject* object) {
    if (IsClass(key, FixedList::staticMetaObject))
        return new FixedListAccessible(static_cast<FixedList*>(object));
    // A bevelled panel groups controls; reported as a frame, it reads as a window of its own.
    if (IsClass(key, Panel::staticMetaObject))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Grouping);
    if (IsClass(key, Form::staticMetaObject))
        return new FormAccessible(static_cast<Form*>(object));
    if (IsClass(key, StretchedPicture::staticMetaObject))
        return new PictureAccessible(static_cast<StretchedPicture*>(object));
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    if (object->objectName() == NoticeName())
        return new NoticeAccessible(static_cast<QWidget*>(object));
#endif
    // Labels without a name are headings and captions: Qt's own interface reads them out.
    if (IsClass(key, QLabel::staticMetaObject)) {
        auto* label = static_cast<QLabel*>(object);
        if (!label->accessibleName().isEmpty())
            return new ValueLabelAccessible(label);
    }
    return nullptr;
}

} // namespace

void InstallAccessibleInterfaces() {
    static const bool installed = [] {
        QAccessible::installFactory(CreateInterface);
        qApp->installEventFilter(new FreshStatesOnShow(qApp));
        return true;
    }();
    Q_UNUSED(installed);
}

QString SpokenFigure(const QLabel& label) {
    const QString words = SpokenWords(label);
    if (words.isEmpty())
        return label.accessibleName();
    return label.accessibleName() + QStringLiteral(": ") + words;
}

void SpeakFiguresWithLists(const QList<FixedList*>& lists, const QList<const QLabel*>& figures) {
    QStringList spoken;
    for (const QLabel* figure : figures)
        if (figure->isVisible())
            spoken << SpokenFigure(*figure);
    const QString joined = spoken.join(QStringLiteral(". "));
    for (FixedList* list : lists) {
        const QString previous = SpokenText(*list);
        list->SetSpokenFigures(joined);
        // The list in use says its new choice and figures at once.
        if (list->hasFocus() && SpokenText(*list) != previous) {
            QAccessibleTextUpdateEvent event(list, 0, previous, SpokenText(*list));
            QAccessible::updateAccessibility(&event);
            Announce(list, SpokenText(*list));
        }
    }
}

void SetValueText(QLabel& label, const QString& text) {
    SetValueText(label, text, text);
}

void SetValueText(QLabel& label, const QString& text, const QString& spoken) {
    const QString previous = label.text();
    const QString previousName = SpokenFigure(label);
    label.setText(text);
    label.setProperty(SpokenProperty, spoken);
    if (label.accessibleName().isEmpty())
        return;
    if (previous != text) {
        QAccessibleTextUpdateEvent event(&label, 0, previous, text);
        QAccessible::updateAccessibility(&event);
    }
    if (SpokenFigure(label) != previousName) {
        QAccessibleEvent event(&label, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void SpeakFigures(QWidget& control, const QList<const QLabel*>& figures) {
    QStringList spoken;
    for (const QLabel* figure : figures)
        spoken << SpokenFigure(*figure);
    if (!spoken.isEmpty())
        Speak(control, spoken.join(QStringLiteral(". ")));
}

} // namespace farstride::platform
