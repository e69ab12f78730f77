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

protected:
    bool event(QEvent *event) override;

private:
    void adopt(QWidget *form);
    QList<QWidget *> m_forms;
};
