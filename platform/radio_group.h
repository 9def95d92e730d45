// SPDX-License-Identifier: GPL-3.0-or-later
// A framed column of radio buttons with an item index and a click event.
#pragma once

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;

namespace farstride::platform {

// Items fill the columns one after the other, top to bottom, spread evenly over the group's
// height. Setting the index from code is silent; Click fires only when the user picks another
// item, by mouse or keyboard. Tab comes into the group on its selected item, or on its first
// while none is selected; the arrow keys move within it.
class RadioGroup : public QGroupBox {
    Q_OBJECT
    Q_PROPERTY(QStringList items READ Items WRITE SetItems)
    Q_PROPERTY(int itemIndex READ ItemIndex WRITE SetItemIndex)
    Q_PROPERTY(int columns READ Columns WRITE SetColumns)
    Q_PROPERTY(int headingSpace READ HeadingSpace WRITE SetHeadingSpace)
    Q_PROPERTY(int itemsTop READ ItemsTop WRITE SetItemsTop)

public:
    explicit RadioGroup(QWidget* parent = nullptr);

    QStringList Items() const;
    void SetItems(const QStringList& items);

    int Columns() const;
    void SetColumns(int columns);

    // Room at the top for a heading that the window places there: the frame and the items start
    // below it.
    int HeadingSpace() const;
    void SetHeadingSpace(int pixels);

    // For a group whose top lies under the control above it: the items keep this room above them
    // and their margins from the group's own edges, whatever margins the style gives a group, and
    // the frame stays at the top. −1, the default, leaves the items within the style's margins.
    int ItemsTop() const;
    void SetItemsTop(int pixels);

    // −1 when no item is selected.
    int ItemIndex() const;
    void SetItemIndex(int index);

signals:
    void Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void PlaceItems();
    void SetItemMargins();
    void TabToSelectedItem();

    QButtonGroup* m_buttons;
    int m_columns = 1;
    int m_headingSpace = 0;
    int m_itemsTop = -1;
    // The item selected when Click last fired or the index was last set.
    int m_reported = -1;
};

} // namespace farstride::platform
