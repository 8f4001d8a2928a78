#include "WordListScreen.h"

#include "PersistentStore.h"
#include "ScreenStack.h"
#include "StoreKeys.h"

QVariantMap WordRow::handedOn() const
{
    return {{QStringLiteral("deutsch"), text}, {QStringLiteral("index"), index}};
}

WordListScreen::WordListScreen(AppContext &context, QVariant value)
    : Screen(context, std::move(value), {ScreenId::WordList, QStringLiteral("Palabras"), true, ScaleRule::ListWidth})
{
}

void WordListScreen::initialize()
{
    Screen::initialize();

    m_rows.clear();
    m_rows.append({QStringLiteral("Añadir nueva palabra"), -1, QStringLiteral("Añada fácilmente sus propias palabras!")});
    const QString key = store().get(StoreKeys::editSelectionName).text();
    if (const StoredList words = store().get(key).list()) {
        for (qsizetype i = 0; i < words->size(); ++i)
            m_rows.append({words->at(i), int(i), {}});
    } else {
        // A key without a list still shows a word to start from.
        m_rows.append({QStringLiteral("Ejemplo"), 0, {}});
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
        stack().open(ScreenId::WordChange, m_rows.at(index).handedOn());
}

void WordListScreen::actionBarBack()
{
    stack().replace(ScreenId::CategoryEditor);
}
