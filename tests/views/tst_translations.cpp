// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtTranslations.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>

// Qt's own texts, those of the stock dialogs' and controls' buttons, come out
// in Spanish whatever the machine's language.
class tst_translations : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::English));
        QCOMPARE(installQtTranslations(*QCoreApplication::instance()), 2);
    }
    void stockButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("text");
        QTest::newRow("cancel") << "Cancel"
                                << "Cancelar";
        QTest::newRow("save") << "Save"
                              << "Guardar";
        QTest::newRow("open") << "Open"
                              << "Abrir";
    }
    // A Qt Quick Controls dialog's standard buttons, as Qt names them.
    void stockButtons()
    {
        QFETCH(QString, button);
        QFETCH(QString, text);
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQuick.Controls\nDialog { id: d; standardButtons: Dialog." + button.toUtf8()
                              + "\nfunction label() { return d.standardButton(Dialog." + button.toUtf8() + ").text } }",
                          QUrl());
        std::unique_ptr<QObject> dialog(component.create());
        QVERIFY2(dialog, qPrintable(component.errorString()));
        QVariant label;
        QVERIFY(QMetaObject::invokeMethod(dialog.get(), "label", Q_RETURN_ARG(QVariant, label)));
        QCOMPARE(label.toString().remove(u'&'), text);
    }
};

QTEST_MAIN(tst_translations)
#include "tst_translations.moc"
