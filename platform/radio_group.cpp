// The radio group.
#include "radio_group.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace farstride::platform {
namespace {

// An item answers a click anywhere on its row, not only on its circle and text.
class RadioItem : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

} // namespace

RadioGroup::RadioGroup(QWidget* parent)
    : QGroupBox(parent)
    , m_buttons(new QButtonGroup(this)) {
    auto* layout = new QVBoxLayout(this);
    // Narrow side margins: item texts in the windows' large bold font need every pixel.
    layout->setContentsMargins(6, 4, 2, 4);
    layout->setSpacing(0);
    // Only user actions reach idClicked (toggling from code does not); picking the item that is
    // already selected changes nothing and is not reported.
    connect(m_buttons, &QButtonGroup::idClicked, this, [this](int id) {
        if (id != m_reported) {
            m_reported = id;
            emit Click();
        }
    });
}

QStringList RadioGroup::Items() const {
    QStringList items;
    for (QAbstractButton* button : m_buttons->buttons())
        items << button->text();
    return items;
}

void RadioGroup::SetItems(const QStringList& items) {
    for (QAbstractButton* button : m_buttons->buttons()) {
        m_buttons->removeButton(button);
        delete button;
    }
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new RadioItem(items[i], this);
        button->setObjectName(objectName() + QStringLiteral("_item%1").arg(i));
        m_buttons->addButton(button, i);
        layout()->addWidget(button);
    }
    m_reported = -1;
}

int RadioGroup::ItemIndex() const {
    return m_buttons->checkedId();
}

void RadioGroup::SetItemIndex(int index) {
    QAbstractButton* button = m_buttons->button(index);
    m_reported = button ? index : -1;
    if (button) {
        button->setChecked(true);
        return;
    }
    // An exclusive group cannot uncheck its last button without dropping exclusivity a moment.
    if (QAbstractButton* checked = m_buttons->checkedButton()) {
        m_buttons->setExclusive(false);
        checked->setChecked(false);
        m_buttons->setExclusive(true);
    }
}

} // namespace farstride::platform
