#pragma once

#include "StaircasePicture.h"
#include "TransferPoints.h"

#include <QPixmap>
#include <QWidget>

#include <optional>

// The transfer curve on the screen. It paints from the points it is given
// and nothing else; the axes, thresholds and ideal staircase are kept in a
// picture made again only when they change, so a point the student adds
// repaints the two dots that changed. Left and Right move a reading cursor
// from point to point for keyboard and screen-reader users.
class TransferPlot : public QWidget
{
    Q_OBJECT

public:
    explicit TransferPlot(const TransferPoints &points, QWidget *parent = nullptr);

    bool idealShown() const { return m_ideal; }
    void setIdealShown(bool shown);

    // The page showed |previous| and now shows the points' current point.
    void pointMoved(TransferPoints::Point previous, bool added);
    // Points cleared or a new reference: everything is drawn again.
    void pointsReset();

    // The visited point the reading cursor is on, as a row of the points.
    int cursorRow() const { return m_cursorRow; }
    void setCursorRow(int row);

    const TransferPoints &points() const { return m_points; }
    QSize sizeHint() const override { return {560, 360}; }
    QSize minimumSizeHint() const override { return {280, 160}; }
    // The labels' font: the window's own at the plot's usual size and
    // under it, larger as the plot grows past it, in step with it.
    QFont labelFont() const;

signals:
    void cursorMoved(int row);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void makeFrame();
    const StaircasePicture &picture();

    const TransferPoints &m_points;
    bool m_ideal = false;
    int m_cursorRow = -1;
    QPixmap m_frame;
    std::optional<StaircasePicture> m_picture;
    StaircasePicture::Stamps m_stamps;  // the layout for the frame's size and font
    struct FrameKey
    {
        QSize size;
        qreal ratio = 0;
        int reference = 0;
        bool ideal = false;
        QChar separator;
        bool operator==(const FrameKey &) const = default;
    } m_frameKey;
    bool m_frameStale = true;
};
