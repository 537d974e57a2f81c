#pragma once

// Records every message written through Qt's logging while it lives (debug,
// info, warning and critical alike), in order, instead of printing it, so
// that a test can tell which messages came or that none did. Fatal messages
// still go to the handler before, which ends the program.

#include <QList>
#include <QMessageLogContext>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class MessageCapture
{
public:
    struct Message {
        QtMsgType type;
        QString text;
    };

    MessageCapture()
    {
        current() = this;
        previous = qInstallMessageHandler(record);
    }
    ~MessageCapture()
    {
        qInstallMessageHandler(previous);
        current() = nullptr;
    }
    MessageCapture(const MessageCapture &) = delete;
    MessageCapture &operator=(const MessageCapture &) = delete;

    // The texts of the messages of one type, in their order.
    QStringList texts(QtMsgType type) const
    {
        QStringList result;
        for (const Message &message : messages) {
            if (message.type == type)
                result << message.text;
        }
        return result;
    }

    // Every message with its type ("debug: text"), so that a comparison
    // with an empty list shows what was written.
    QStringList all() const
    {
        static const char *const typeNames[] = {"debug", "warning", "critical", "fatal", "info"};
        QStringList result;
        for (const Message &message : messages)
            result << QLatin1String(typeNames[message.type]) + QLatin1String(": ") + message.text;
        return result;
    }

    QList<Message> messages;

private:
    static MessageCapture *&current()
    {
        static MessageCapture *capture = nullptr;
        return capture;
    }

    static void record(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        MessageCapture *capture = current();
        if (!capture)
            return;
        if (type == QtFatalMsg) {
            if (capture->previous)
                capture->previous(type, context, text);
            return;
        }
        capture->messages.append({type, text});
    }

    QtMessageHandler previous = nullptr;
};
