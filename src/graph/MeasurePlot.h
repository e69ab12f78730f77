#pragma once

#include "MeasureChart.h"
#include "MeasurePicture.h"

#include <QPixmap>
#include <QWidget>

#include <memory>
#include <vector>

class NotebookTable;

// A lesson page's graph on the screen, above its notebook's table. It
// paints from the table's rows and the row the table's cursor is on, and
// nothing else; the frame (axes, levels, title, fitted lines) is kept in a
// picture made again only when the span, the lines, the size or the font
// change, so a row taken within the span and on the lines repaints its own
// marks, copied from stamps.
class MeasurePlot : public QWidget
{
    Q_OBJECT

public:
    MeasurePlot(const NotebookTable &table, const MeasureChart &chart, QWidget *parent = nullptr);

    const MeasureChart &chart() const { return m_chart; }
    // The row ringed on the graph, or -1.
    int cursorRow() const { return m_cursorRow; }
    void setCursorRow(int row);

    QSize sizeHint() const override { return {520, 300}; }
    QSize minimumSizeHint() const override { return {260, 150}; }
    QFont labelFont() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void rowsInserted(int first, int last);
    // The layout for the rows, size and font of now: made again only after
    // one of them changed, since measuring the ticks' texts costs more than
    // drawing a row.
    const MeasurePicture &picture();
    void rowsChanged() { m_pictureStale = true; }
    // What the frame is drawn from: equal, the frame is the same picture.
    struct FrameKey
    {
        QSize size;
        qreal ratio = 0;
        MeasurePicture::Scale scale;
        std::vector<QLineF> lines;
        QChar separator;
        bool operator==(const FrameKey &) const = default;
    };
    FrameKey frameKeyOf(const MeasurePicture &picture) const;

    const NotebookTable &m_table;
    MeasureChart m_chart;
    int m_cursorRow = -1;
    QPixmap m_frame;
    FrameKey m_frameKey;
    bool m_frameStale = true;
    std::unique_ptr<MeasurePicture> m_picture;
    bool m_pictureStale = true;
    MeasurePicture::Stamps m_stamps;
};
