// The stretched picture.
#include "stretched_picture.h"

#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>

namespace farstride::platform {

StretchedPicture::StretchedPicture(QWidget* parent)
    : QWidget(parent) {}

QString StretchedPicture::Picture() const {
    return m_path;
}

void StretchedPicture::SetPicture(const QString& resourcePath) {
    m_path = resourcePath;
    m_pixmap = QPixmap();
    update();
}

bool StretchedPicture::IsLoaded() {
    if (m_pixmap.isNull() || m_pixmap.size() != size() * devicePixelRatioF())
        Decode();
    return !m_pixmap.isNull();
}

void StretchedPicture::Decode() {
    QImageReader reader(m_path);
    // JPEGs are scaled while decoding, which is far cheaper than decoding in full and scaling.
    reader.setScaledSize(size() * devicePixelRatioF());
    m_pixmap = QPixmap::fromImageReader(&reader);
    m_pixmap.setDevicePixelRatio(devicePixelRatioF());
}

void StretchedPicture::paintEvent(QPaintEvent*) {
    if (m_path.isEmpty() || !IsLoaded())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), m_pixmap);
}

void StretchedPicture::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Click();
    QWidget::mouseReleaseEvent(event);
}

} // namespace farstride::platform
