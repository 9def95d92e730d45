// SPDX-License-Identifier: GPL-3.0-or-later
// The stretched picture.
#include "stretched_picture.h"

#include "timeline.h"

#include <QFile>
#include <QHideEvent>
#include <QImageReader>
#include <QMetaMethod>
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
    if (m_pixmap.isNull() || m_decodedFor != ShownSize())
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

namespace {

// Sets the reader to decode at the fast fraction of the picture's size that covers `shown`, and
// returns the size it will decode at.
QSize DecodeAtFastSize(QImageReader& reader, const QSize& shown) {
    // Only readers that scale while decoding gain from it; others would decode in full anyway.
    if (reader.supportsOption(QImageIOHandler::ScaledSize) && reader.size().isValid())
        reader.setScaledSize(FastDecodingSize(reader.size(), shown));
    return reader.scaledSize().isValid() ? reader.scaledSize() : reader.size();
}

} // namespace

QSize StretchedPicture::ShownSize() const {
    return size() * devicePixelRatioF();
}

QString FileForDensity(const QString& resourcePath, qreal devicePixelRatio) {
    if (devicePixelRatio <= 1)
        return resourcePath;
    const qsizetype extension = resourcePath.lastIndexOf(u'.');
    const QString dense =
        resourcePath.left(extension) + QStringLiteral("@2x") + resourcePath.mid(extension);
    return QFile::exists(dense) ? dense : resourcePath;
}

QString StretchedPicture::Source() const {
    return FileForDensity(m_path, devicePixelRatioF());
}

void StretchedPicture::Decode() {
    if (TimelineEnabled())
        MarkTimeline("picture decoding", qPrintable(m_path));
    m_decodedFor = ShownSize();
    QImageReader reader(Source());
    DecodeAtFastSize(reader, m_decodedFor);
    // Kept at the decoded size: stretching it while drawing costs no more than scaling it once
    // here, and spares a second copy of the picture.
    m_pixmap = QPixmap::fromImageReader(&reader);
    if (TimelineEnabled())
        MarkTimeline("picture decoded", qPrintable(m_path));
}

void StretchedPicture::paintEvent(QPaintEvent* event) {
    if (m_path.isEmpty())
        return;
    QPainter painter(this);
    if (m_pixmap.isNull() && DrawWithoutKeeping(painter, event->region()))
        return;
    if (!IsLoaded())
        return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), m_pixmap);
}

bool StretchedPicture::DrawWithoutKeeping(QPainter& painter, const QRegion& painted) {
    QImageReader reader(Source());
    if (!(QRegion(rect()) - painted).isEmpty() ||
        DecodeAtFastSize(reader, ShownSize()) != ShownSize())
        return false;
    if (TimelineEnabled())
        MarkTimeline("picture decoding, not kept", qPrintable(m_path));
    const QImage picture = reader.read();
    if (picture.isNull())
        return false;
    painter.drawImage(rect(), picture);
    if (TimelineEnabled())
        MarkTimeline("picture decoded", qPrintable(m_path));
    return true;
}

void StretchedPicture::focusInEvent(QFocusEvent*) {}

void StretchedPicture::focusOutEvent(QFocusEvent*) {}

void StretchedPicture::hideEvent(QHideEvent* event) {
    // Let go only when the window closes, not when the control itself is hidden or the window
    // minimised; the picture is decoded again, quickly, if the window shows again. Handlers
    // switch the pictures of a showing window back and forth, so those keep theirs.
    if (!event->spontaneous() && !isHidden())
        m_pixmap = QPixmap();
    QWidget::hideEvent(event);
}

bool StretchedPicture::Clickable() const {
    return isSignalConnected(QMetaMethod::fromSignal(&StretchedPicture::Click));
}

void StretchedPicture::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Click();
    QWidget::mouseReleaseEvent(event);
}

} // namespace farstride::platform
