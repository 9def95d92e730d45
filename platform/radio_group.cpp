// SPDX-License-Identifier: GPL-3.0-or-later
// The radio group.
#include "radio_group.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QImage>
#include <QPainter>
#include <QRadioButton>
#include <QSignalBlocker>
#include <qdrawutil.h>

#include <algorithm>

namespace farstride::platform {
namespace {

// Narrow side margins: item texts in the windows' large bold font need every pixel.
constexpr QMargins ItemMargins(6, 4, 2, 4);
constexpr int FrameLine = 1;

// Placing the items measures their texts, and the first text measured loads the fonts. The items
// are placed when the group is first painted, or when the focus first comes to one of them (the
// arrow keys move it by place), not when the group's window is shown: a window shown under the
// splash does not keep the splash waiting for the fonts.
void PlaceItemsOnce(QWidget& group) {
    QLayout* grid = group.layout();
    if (!grid->isEnabled()) {
        grid->setEnabled(true);
        grid->activate();
    }
}

// The frame as Fusion draws a group's: a faint rounded outline a few pixels below the top, a
// fainter line inside it and a faint shade within, the same on light and dark palettes. Drawn
// here, not by the style: Fusion reads its picture of the frame with format detection, which loads
// every image format plugin at the first painting, and places it differently from one Qt version
// to the next. As Fusion does, it is drawn from a small picture whose corners are kept and whose
// edges and middle are stretched: shading a large area directly blends it on Qt's thread pool.
constexpr int FrameCorner = 6;

const QImage& FramePicture() {
    static const QImage picture = [] {
        QImage image(2 * FrameCorner + 1, 2 * FrameCorner + 1, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        const QRectF outline = QRectF(image.rect()).adjusted(1.5, 1.5, -0.5, -0.5);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QColor(0, 0, 0, 4));
        painter.setBrush(QColor(0, 0, 0, 3));
        painter.drawRoundedRect(outline.adjusted(1, 1, -1, -1), 1, 1);
        painter.setPen(QColor(0x75, 0x75, 0x75, 50));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(outline, 2, 2);
        return image;
    }();
    return picture;
}

void DrawFrame(QPainter& painter, const QRect& area) {
    constexpr int TopMargin = 3;
    constexpr QMargins Corners(FrameCorner, FrameCorner, FrameCorner, FrameCorner);
    qDrawBorderPixmap(&painter, area.adjusted(0, TopMargin, 0, 0), Corners,
                      QPixmap::fromImage(FramePicture()));
}

// An item answers a click anywhere on its row, not only on its circle and text.
class RadioItem : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

    void focusInEvent(QFocusEvent* event) override {
        PlaceItemsOnce(*parentWidget());
        QRadioButton::focusInEvent(event);
    }
};

} // namespace

RadioGroup::RadioGroup(QWidget* parent)
    : QGroupBox(parent)
    , m_buttons(new QButtonGroup(this)) {
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(ItemMargins);
    layout->setSpacing(0);
    // Enabled by PlaceItemsOnce.
    layout->setEnabled(false);
    // Only user actions reach idClicked (toggling from code does not); picking the item that is
    // already selected changes nothing and is not reported.
    connect(m_buttons, &QButtonGroup::idClicked, this, [this](int id) {
        if (id != m_reported) {
            m_reported = id;
            emit Click();
        }
    });
    // Selected by the user or from code.
    connect(m_buttons, &QButtonGroup::buttonToggled, this, &RadioGroup::TabToSelectedItem);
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
    }
    PlaceItems();
    TabToSelectedItem();
    m_reported = -1;
}

int RadioGroup::Columns() const {
    return m_columns;
}

void RadioGroup::SetColumns(int columns) {
    m_columns = std::max(columns, 1);
    PlaceItems();
}

int RadioGroup::HeadingSpace() const {
    return m_headingSpace;
}

void RadioGroup::SetHeadingSpace(int pixels) {
    m_headingSpace = std::max(pixels, 0);
    SetItemMargins();
    update();
}

int RadioGroup::ItemsTop() const {
    return m_itemsTop;
}

void RadioGroup::SetItemsTop(int pixels) {
    const bool hadOwnMargins = m_itemsTop >= 0;
    m_itemsTop = std::max(pixels, -1);
    if (hadOwnMargins && m_itemsTop < 0) {
        // The group box takes its style's margins again as it does for a new style.
        QEvent restyled(QEvent::StyleChange);
        QGroupBox::changeEvent(&restyled);
    }
    SetItemMargins();
}

void RadioGroup::SetItemMargins() {
    if (m_itemsTop < 0) {
        layout()->setContentsMargins(ItemMargins + QMargins(0, m_headingSpace, 0, 0));
        return;
    }
    // Only the frame's line is kept clear. The group box gives itself its style's margins again
    // whenever the style or the font changes, so they are replaced each time.
    setContentsMargins(FrameLine, FrameLine, FrameLine, FrameLine);
    layout()->setContentsMargins(ItemMargins + QMargins(0, m_itemsTop, 0, 0));
}

void RadioGroup::showEvent(QShowEvent* event) {
    SetItemMargins();
    QGroupBox::showEvent(event);
}

void RadioGroup::changeEvent(QEvent* event) {
    QGroupBox::changeEvent(event);
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange)
        SetItemMargins();
}

void RadioGroup::paintEvent(QPaintEvent*) {
    PlaceItemsOnce(*this);
    QPainter painter(this);
    DrawFrame(painter, rect().adjusted(0, m_headingSpace, 0, 0));
}

// Qt leaves Tab to the item that last had the focus, and so to an item that is not selected once
// the selection is set from code; the other items keep the focus a click gives.
void RadioGroup::TabToSelectedItem() {
    const QList<QAbstractButton*> buttons = m_buttons->buttons();
    const QAbstractButton* selected = m_buttons->checkedButton();
    if (!selected && !buttons.isEmpty())
        selected = buttons.first();
    for (QAbstractButton* button : buttons)
        button->setFocusPolicy(button == selected ? Qt::StrongFocus : Qt::ClickFocus);
}

void RadioGroup::PlaceItems() {
    auto* grid = static_cast<QGridLayout*>(layout());
    const QList<QAbstractButton*> buttons = m_buttons->buttons();
    const auto count = static_cast<int>(buttons.size());
    const int rows = std::max((count + m_columns - 1) / m_columns, 1);
    for (int i = 0; i < count; ++i) {
        grid->removeWidget(buttons[i]);
        grid->addWidget(buttons[i], i % rows, i / rows);
    }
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
