#pragma once

// Shared by the generator tests: the window's members reached through the
// friend accessor, and a table-driven way to set widgets and members.

#include "pagoraappaccess.h"
#include "pagora.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QTest>
#include <QTextEdit>
#include <QVariantMap>

#include <utility>

// The members that collectString() normally sets, and the ones the dialogs
// fill, set directly so that each generator can be tried on its own.
using Access = PagoraAppTestAccess;
using Options = QVariantMap;

// Sets widgets (by object name) and members (by member name) of the window.
// A combo box takes an index, or a text that becomes its only item.
inline void apply(PagoraApp &app, const Options &options)
{
    for (auto it = options.cbegin(); it != options.cend(); ++it) {
        const QString &name = it.key();
        const QVariant &value = it.value();
        if (Access::setMember(app, name, value))
            continue;
        QObject *widget = app.findChild<QObject *>(name);
        QVERIFY2(widget, qPrintable(QStringLiteral("no widget ") + name));
        if (auto *combo = qobject_cast<QComboBox *>(widget)) {
            if (value.typeId() == QMetaType::QString) {
                combo->clear();
                combo->addItem(value.toString());
            } else {
                QVERIFY2(value.toInt() < combo->count(), qPrintable(name));
                combo->setCurrentIndex(value.toInt());
            }
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            button->setChecked(value.toBool());
        } else if (auto *spin = qobject_cast<QSpinBox *>(widget)) {
            spin->setValue(value.toInt());
            QCOMPARE(spin->value(), value.toInt());
        } else if (auto *line = qobject_cast<QLineEdit *>(widget)) {
            line->setText(value.toString());
        } else if (auto *edit = qobject_cast<QTextEdit *>(widget)) {
            edit->setPlainText(value.toString());
        } else if (auto *dateEdit = qobject_cast<QDateEdit *>(widget)) {
            dateEdit->setDate(value.toDate());
        } else if (auto *list = qobject_cast<QListWidget *>(widget)) {
            list->clear();
            list->addItems(value.toStringList());
        } else {
            QFAIL(qPrintable(QStringLiteral("cannot set ") + name));
        }
    }
}
