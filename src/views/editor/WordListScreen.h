#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

#include "Screen.h"

// One row of the word list: its text, and its place in the category's list
// (-1 for the add row). The add row also carries a second text, which the
// list does not show.
struct WordRow
{
    Q_GADGET
    QML_VALUE_TYPE(wordRow)
    Q_PROPERTY(QString text MEMBER text FINAL)

public:
    QString text;
    int index = -1;
    QString hint;

    // The chosen row as the word change screen is handed it: its deutsch and index.
    QVariantMap handedOn() const;

    friend bool operator==(const WordRow &, const WordRow &) = default;
};

// The words of the category chosen in the editor, below a row that adds one.
class WordListScreen : public Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made in C++")
    Q_PROPERTY(QList<WordRow> rows READ rows NOTIFY rowsChanged FINAL)
public:
    WordListScreen(AppContext &context, QVariant value);

    void initialize() override;
    void actionBarBack() override;

    const QList<WordRow> &rows() const { return m_rows; }

    // The player chose the row at index.
    Q_INVOKABLE void choose(int index);

signals:
    void rowsChanged();

private:
    QList<WordRow> m_rows;
};
