#include "WordListScreen.h"

#include "Categories.h"
#include "PersistentStore.h"
#include "ScreenStack.h"
#include "StoreKeys.h"

#include <QVariantMap>

WordListScreen::WordListScreen(AppContext &context, QVariant value)
    : Screen(context, std::move(value), {ScreenId::WordList, QStringLiteral("Palabras"), true, ScaleRule::ListWidth})
{
}

void WordListScreen::initialize()
{
    Screen::initialize();

    m_rows.clear();
    m_rows.append(QVariantMap{
        {QStringLiteral("deutsch"), QStringLiteral("Añadir nueva palabra")},
        {QStringLiteral("englisch"), QStringLiteral("Añada fácilmente sus propias palabras!")},
        {QStringLiteral("index"), -1},
    });
    const QString key = store().get(StoreKeys::editSelectionName).text();
    if (const StoredList words = Categories::wordList(store(), key)) {
        for (qsizetype i = 0; i < words->size(); ++i)
            m_rows.append(QVariantMap{{QStringLiteral("deutsch"), words->at(i)}, {QStringLiteral("index"), int(i)}});
    } else {
        // A key without a list still shows a word to start from.
        m_rows.append(QVariantMap{{QStringLiteral("deutsch"), QStringLiteral("Ejemplo")}, {QStringLiteral("index"), 0}});
    }
    emit rowsChanged();
}

void WordListScreen::choose(int index)
{
    if (index < 0 || index >= m_rows.size())
        return;
    if (index == 0)
        stack().open(ScreenId::NewWord);
    else
        stack().open(ScreenId::WordChange, m_rows.at(index));
}

void WordListScreen::actionBarBack()
{
    stack().replace(ScreenId::CategoryEditor);
}
