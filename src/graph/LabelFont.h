#pragma once

#include <QFont>
#include <QWidget>

#include <algorithm>

// A plot's labels: the window's own font at the plot's usual size and
// under it, larger as the plot grows past it, in step with it. On a
// classroom screen the student enlarges the window to read the graph from
// afar; a window made smaller to stay off the page's sliders keeps them at
// the window's own size.
inline QFont grownLabelFont(const QWidget &plot)
{
    const QSize usual = plot.sizeHint();
    const double grown = std::min(double(plot.width()) / usual.width(), double(plot.height()) / usual.height());
    QFont label = plot.font();
    if (grown <= 1)
        return label;
    if (label.pixelSize() > 0)
        label.setPixelSize(qRound(label.pixelSize() * grown));
    else
        label.setPointSizeF(label.pointSizeF() * grown);
    return label;
}
