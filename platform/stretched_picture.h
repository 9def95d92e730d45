// SPDX-License-Identifier: GPL-3.0-or-later
// A picture stretched to its control's size, decoded when first shown.
#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

class QPainter;
class QRegion;

namespace farstride::platform {

// The size to decode a picture stored at `stored` to, for showing it at `shown`: the smallest of
// its half, quarter and eighth that still covers `shown`, or the stored size. libjpeg decodes
// fast only at those fractions; any other scale goes through its slow general path.
QSize FastDecodingSize(const QSize& stored, const QSize& shown);

// The file to read a picture from on a screen of `devicePixelRatio`: on one denser than the plain
// one, the picture's version for twice the density, named as Qt names them ("Image1@2x.jpg" beside
// "Image1.jpg"), where it has one.
QString FileForDensity(const QString& resourcePath, qreal devicePixelRatio);

// The picture fills the control in both directions without keeping its proportions. It is read
// from its resource only when the control is first painted, at the fast fraction of its size
// that covers the control, and stretched the rest of the way as it is drawn; so hidden pictures
// cost nothing at start. A picture whose fast fraction is the control's size is decoded and drawn
// whenever it is painted whole, with no copy kept: the splash would otherwise keep 2 MB it shows
// once. A window that is closed lets go of its decoded pictures. On a dense screen the picture's
// dense version is read instead, where it has one.
class StretchedPicture : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString picture READ Picture WRITE SetPicture)

public:
    explicit StretchedPicture(QWidget* parent = nullptr);

    QString Picture() const;
    void SetPicture(const QString& resourcePath);

    // Whether the picture's resource decodes; reads it if needed.
    bool IsLoaded();

    // Whether anything listens for a click.
    bool Clickable() const;

signals:
    void Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    // The picture shows no focus: the focus coming or going does not repaint it.
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The size the picture is shown at, in device pixels.
    QSize ShownSize() const;
    // The file that the picture is read from for this control's screen.
    QString Source() const;
    void Decode();
    // Decodes the picture and draws it, keeping no copy, when its fast fraction is exactly the
    // control's size and `painted` covers the control. False, with nothing painted, when that
    // cannot be done.
    bool DrawWithoutKeeping(QPainter& painter, const QRegion& painted);

    QString m_path;
    QPixmap m_pixmap;
    // The shown size that m_pixmap was decoded for.
    QSize m_decodedFor;
};

} // namespace farstride::platform
