#pragma once

#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

#include "Screen.h"

// The words of the category chosen in the editor, below a row that adds one.
class WordListScreen : public Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made in C++")
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged FINAL)
public:
    WordListScreen(AppContext &context, QVariant value);

    void initialize() override;
    void actionBarBack() override;

    // Each row: deutsch (its text) and index (its place in the list, -1 for
    // the add row); the add row also carries englisch, which is not shown.
    QVariantList rows() const { return m_rows; }

    // The player chose the row at index.
    Q_INVOKABLE void choose(int index);

signals:
    void rowsChanged();

private:
    QVariantList m_rows;
};
