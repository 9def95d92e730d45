// A drop-down list the user can only choose from, whose change event is the user's alone.
#pragma once

#include <QComboBox>

namespace farstride::platform {

// Selecting from code is silent; Change fires when the user picks another entry, by mouse or
// keyboard.
class FixedList : public QComboBox {
    Q_OBJECT
    Q_PROPERTY(int itemIndex READ ItemIndex WRITE SetItemIndex)

public:
    explicit FixedList(QWidget* parent = nullptr);

    // −1 when no entry is selected.
    int ItemIndex() const;
    void SetItemIndex(int index);

signals:
    void Change();

private:
    int m_reported = -1;
};

} // namespace farstride::platform
