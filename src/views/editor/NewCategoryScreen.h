#pragma once

#include "EditorInput.h"
#include "StoreValue.h"

// Creates a category of the player's own, with one word to start from.
class NewCategoryScreen : public EditorInputScreen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made in C++")
public:
    // The longest name the input takes.
    static constexpr int nameLength = 30;

    NewCategoryScreen(AppContext &context, QVariant value);
    void actionBarBack() override;

    // Whether name would be refused as already there: another category of
    // the player's, a category's title, or a key the game uses itself.
    bool taken(const QString &name) const;

protected:
    void submit(const QString &name) override;

private:
    StoredList m_names;
};
