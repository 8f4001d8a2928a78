#pragma once

#include "Screen.h"

#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <vector>

// The category chooser: the ten built-in categories, then the player's own;
// a row opens its category's game on top of the chooser.
class CategoryChooserScreen : public Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made in C++")
    // Each row: picture, highscoreName (title), highscoreNameDesc (second line).
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged FINAL)
public:
    CategoryChooserScreen(AppContext &context, QVariant value);

    void initialize() override;
    void actionBarBack() override;

    QVariantList rows() const;

    // A tap on the row at index.
    Q_INVOKABLE void selectRow(int index);

signals:
    void rowsChanged();

private:
    struct Row
    {
        QString picture;
        QString highscoreName;
        QString highscoreNameDesc;
        QString builtInKey; // empty on a row of the player's own categories
    };

    std::vector<Row> m_rows;
};
