// A picture stretched to its control's size, decoded at that size when first shown.
#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

namespace farstride::platform {

// The size to decode a picture stored at `stored` to, for showing it at `shown`: the smallest of
// its half, quarter and eighth that still covers `shown`, or the stored size. libjpeg decodes
// fast only at those fractions; any other scale goes through its slow general path, so the
// picture is decoded at one of them and then scaled once to the size shown.
QSize FastDecodingSize(const QSize& stored, const QSize& shown);

// The picture fills the control in both directions without keeping its proportions. It is read
// from its resource only when the control is first painted, and at the size it is shown at, so
// hidden pictures cost nothing at start.
class StretchedPicture : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString picture READ Picture WRITE SetPicture)

public:
    explicit StretchedPicture(QWidget* parent = nullptr);

    QString Picture() const;
    void SetPicture(const QString& resourcePath);

    // Whether the picture's resource decodes; reads it if needed.
    bool IsLoaded();

signals:
    void Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Decode();

    QString m_path;
    QPixmap m_pixmap;
};

} // namespace farstride::platform
