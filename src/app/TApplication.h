#pragma once

#include <QApplication>
#include <QList>

// The application object: before any form exists it sets the classic style,
// maps the fonts the forms name onto installed ones, reads the user's
// decimal separator and gives the program its icon. The first form created
// becomes the main window; closing it ends the run.
class TApplication : public QApplication
{
    Q_OBJECT

public:
    TApplication(int &argc, char **argv);
    ~TApplication() override;

    void setTitle(const QString &title);

    template <class Form> void CreateForm(Form *&reference)
    {
        reference = new Form();
        adopt(reference);
    }

    QWidget *mainForm() const { return m_forms.isEmpty() ? nullptr : m_forms.first(); }
    // Shows the main window centred on the screen.
    void showMainForm();
    // Shows the main window and dispatches events until it closes; the forms
    // are destroyed with the application.
    int Run();

    static QIcon programIcon();

    // Qt's painter never draws at less than one device pixel per logical
    // pixel: asked for a display scale under 1, every control would paint at
    // full size into a window laid out at the smaller size, cut and strewn
    // over what lay there before. Such a scale is raised to 1, before the
    // application reads it. Returns |argc|, so the constructor can call it
    // ahead of its base.
    static int &withDisplayScaleAtLeastOne(int &argc);

protected:
    bool event(QEvent *event) override;

private:
    void adopt(QWidget *form);
    QList<QWidget *> m_forms;
};
