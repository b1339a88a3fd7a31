// Catching the Qt messages (qDebug, qCDebug, qWarning...) a test causes, whatever the
// platform's logging would do with them.
#pragma once

#include <QLoggingCategory>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace testutil {

// Keeps every Qt message written while it lives, in order, instead of printing it.
class MessageCapture
{
public:
    MessageCapture() : m_previous(qInstallMessageHandler(&Handler)) { Lines().clear(); }
    ~MessageCapture() { qInstallMessageHandler(m_previous); }
    MessageCapture(const MessageCapture&) = delete;
    MessageCapture& operator=(const MessageCapture&) = delete;

    QStringList Take()
    {
        const QStringList lines = Lines();
        Lines().clear();
        return lines;
    }

private:
    static QStringList& Lines()
    {
        static QStringList lines;
        return lines;
    }
    static void Handler(QtMsgType, const QMessageLogContext&, const QString& message)
    {
        Lines().append(message);
    }

    QtMessageHandler m_previous;
};

// Turns on the debug messages of one logging category while it lives.
class CategoryOn
{
public:
    explicit CategoryOn(const char* category)
    {
        QLoggingCategory::setFilterRules(QString::fromLatin1(category) + QStringLiteral(".debug=true"));
    }
    ~CategoryOn() { QLoggingCategory::setFilterRules(QString()); }
    CategoryOn(const CategoryOn&) = delete;
    CategoryOn& operator=(const CategoryOn&) = delete;
};

}  // namespace testutil
