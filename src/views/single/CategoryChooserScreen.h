#pragma once

#include "CategoryRow.h"
#include "Screen.h"

#include <QtQmlIntegration/qqmlintegration.h>

// The category chooser: the ten built-in categories, then the player's own;
// a row opens its category's game on top of the chooser.
class CategoryChooserScreen : public Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made in C++")
    Q_PROPERTY(QList<CategoryRow> rows READ rows NOTIFY rowsChanged FINAL)
public:
    CategoryChooserScreen(AppContext &context, QVariant value);

    void initialize() override;
    void actionBarBack() override;

    const CategoryRows &rows() const { return m_rows; }

    // A tap on the row at index.
    Q_INVOKABLE void choose(int index);

signals:
    void rowsChanged();

private:
    CategoryRows m_rows;
};
