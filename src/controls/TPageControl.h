#pragma once

#include <QTabWidget>

class QTabBar;

// The page control: a row of flat-button tabs above the pages, no frame.
// Change is emitted only when the user chooses a page (a tab clicked,
// Ctrl+Tab, Ctrl+Shift+Tab, wrapping at both ends, or the arrow keys on the
// focused tab row; never the mouse wheel); a page made active by code is
// silent.
class TPageControl : public QTabWidget
{
    Q_OBJECT

public:
    static constexpr int TabRowHeight = 27;  // from the top edge to the pages
    static constexpr int Margin = 4;         // around the pages

    explicit TPageControl(QWidget *parent = nullptr);
    ~TPageControl() override;

    int activePageIndex() const { return currentIndex(); }
    void setActivePageIndex(int index);

signals:
    void Change(QObject *sender);

private:
    void pageShown();
    bool m_byCode = false;
    class PageStyle;
    PageStyle *m_style;
};
