#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QStringList>

class QResizeEvent;
class QScreen;
class QPoint;
class QShortcut;
class QWidget;

// How large the lesson stands on the screen: the zoom keys (Ctrl+Plus,
// Ctrl+Minus, Ctrl+0), the zoom remembered in the user's settings or given
// on the command line (--zoom 150), full screen (F11, or the window
// manager's own request; F11 or Esc go back) and a window that always lies,
// frame included, inside its screen's work area.
class LessonView : public QObject
{
    Q_OBJECT

public:
    // The zoom steps, in percent.
    static const QList<int> &steps();
    // The zoom the user last chose, from the user's settings, else 0.
    static int rememberedZoom();
    // The entries of the page's menu (zoom in, zoom out, 100 %, full
    // screen), in the language shown, for the help to list.
    static QStringList menuTexts();

    // Takes charge of |window|, the main window, before it first shows, at
    // |zoomPercent|; at 0 (the first start, no zoom chosen yet), at the
    // largest step that leaves a margin of the work area round the window.
    LessonView(QWidget *window, int zoomPercent);

    // The zoom the user asked for, and the one the window is drawn at (lower
    // where the asked one does not fit the screen, the full screen's in full
    // screen).
    // Fits the zoom to the screen, centres the window and shows it.
    void showCentred();

    int askedZoom() const { return m_asked; }
    int shownZoom() const { return m_shown; }

    void zoomIn();
    void zoomOut();
    void zoomReset();
    void toggleFullScreen();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void tellNotSaved(const QString &fileName);
    void showZoomMenu(const QPoint &at);
    void ask(int percent);
    void tellZoom();
    int fitting(int upTo) const;
    void fit();
    QSize room(const QScreen *screen) const;
    bool fits(int percent, const QScreen *screen, const QSize &space) const;
    bool readable(int percent, const QScreen *screen) const;
    void show(int percent);
    void zoomAndPlace(int percent);
    void enterFullScreen();
    void leaveFullScreen();
    void rememberWindowedPlace();
    void placeAsBefore();
    void screenResized();
    void watchScreen();
    void screenChanged();
    void workAreaChanged();
    bool cutToSizeSteps(const QResizeEvent &resize) const;

    QWidget *m_window;
    QWidget *m_lesson;         // what fills the window's client area: the page control
    QSize m_formSize;          // the lesson's size, in form pixels
    QSize m_normalSize;        // the client area out of full screen and maximised
    QRect m_windowedPlace;     // the client area before full screen, in device pixels
    QMargins m_windowedFrame;  // the window manager's frame then, in device pixels
    QSize m_screenSize;        // the screen's, in device pixels
    int m_asked = 100;
    int m_shown = 100;
    bool m_firstStart = false;  // no zoom chosen yet: the largest that fits with a margin
    bool m_fullScreen = false;
    bool m_applying = false;  // a zoom being applied changes the screens' work areas too
    QShortcut *m_escape = nullptr;
    QScreen *m_watched = nullptr;
};
