#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

// Stands in for the user's mail program: registered as the shell's handler
// for a scheme, it records every target the program asks it to open.
class MailCatcher : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> asked;

public slots:
    void open(const QUrl &url) { asked.append(url); }
};
