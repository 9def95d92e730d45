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

QSize FastDecodingSize(const QSize& stored, const QSize& shown) {
    QSize decoded = stored;
    for (int halving = 0; halving < 3; ++halving) {
        // Rounded down, so that the decoder's scale factor is not taken for less than a half.
        const QSize half(decoded.width() / 2, decoded.height() / 2);
        if (half.width() < shown.width() || half.height() < shown.height())
            break;
        decoded = half;
    }
    return decoded;
}

void StretchedPicture::Decode() {
    QImageReader reader(m_path);
    const QSize shown = size() * devicePixelRatioF();
    // Only readers that scale while decoding gain from it; others would decode in full anyway.
    if (reader.supportsOption(QImageIOHandler::ScaledSize) && reader.size().isValid())
        reader.setScaledSize(FastDecodingSize(reader.size(), shown));
    QImage image = reader.read();
    if (!image.isNull() && !shown.isEmpty() && image.size() != shown)
        image = image.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    m_pixmap = QPixmap::fromImage(std::move(image));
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
