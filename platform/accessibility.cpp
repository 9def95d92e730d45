// What assistive technology learns about our controls: names, roles and the figures shown.
#include "accessibility.h"

#include "fixed_list.h"
#include "form.h"
#include "stretched_picture.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>

namespace farstride::platform {
namespace {

// A label that says what it shows by its name and the figure itself as its value and its text.
// Screen readers on Linux read the figure through the text: the bridge passes a value on only
// for numeric values.
class ValueLabelAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ValueLabelAccessible(QLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value)
            return Figure();
        return QAccessibleWidget::text(kind);
    }

    QString text(int startOffset, int endOffset) const override {
        return Figure().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Figure().size()); }

    // A figure cannot be selected, has no cursor and is never scrolled.
    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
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

private:
    QString Figure() const { return static_cast<const QLabel*>(widget())->text(); }
};

// A drop-down list named for what it chooses, with its current entry as its value and its
// pop-up list as its one child.
class FixedListAccessible : public QAccessibleWidget {
public:
    explicit FixedListAccessible(FixedList* list)
        : QAccessibleWidget(list, QAccessible::ComboBox) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value)
            return List()->currentText();
        return QAccessibleWidget::text(kind);
    }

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

// A window whose title bar has a close button offers closing as an action, as the button does;
// where the window system draws no title bar of its own, as on Wayland, this is the way that
// assistive technology has to it.
class FormAccessible : public QAccessibleWidget {
public:
    explicit FormAccessible(Form* form)
        : QAccessibleWidget(form) {}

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
    static QString CloseAction() { return QStringLiteral("Close"); }
    bool Closable() const { return widget()->windowFlags().testFlag(Qt::WindowCloseButtonHint); }
};

bool IsClass(const QString& key, const QMetaObject& metaObject) {
    return key == QLatin1StringView(metaObject.className());
}

QAccessibleInterface* CreateInterface(const QString& key, QObject* object) {
    if (IsClass(key, FixedList::staticMetaObject))
        return new FixedListAccessible(static_cast<FixedList*>(object));
    if (IsClass(key, StretchedPicture::staticMetaObject))
        return new PictureAccessible(static_cast<StretchedPicture*>(object));
    if (IsClass(key, Form::staticMetaObject))
        return new FormAccessible(static_cast<Form*>(object));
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
        return true;
    }();
    Q_UNUSED(installed);
}

void SetValueText(QLabel& label, const QString& text) {
    if (label.text() == text)
        return;
    label.setText(text);
    if (!label.accessibleName().isEmpty()) {
        QAccessibleValueChangeEvent event(&label, text);
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace farstride::platform
