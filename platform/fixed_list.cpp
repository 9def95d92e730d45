// The fixed drop-down list.
#include "fixed_list.h"

#include <QAbstractItemView>

namespace farstride::platform {

FixedList::FixedList(QWidget* parent)
    : QComboBox(parent) {
    setEditable(false);
    // QComboBox emits activated only for the user's choices.
    connect(this, &QComboBox::activated, this, [this](int index) {
        if (index != m_reported) {
            m_reported = index;
            emit Change();
        }
    });
}

int FixedList::ItemIndex() const {
    return currentIndex();
}

void FixedList::SetItemIndex(int index) {
    setCurrentIndex(index);
    m_reported = currentIndex();
}

} // namespace farstride::platform
