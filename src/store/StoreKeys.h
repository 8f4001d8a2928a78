// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

// Every key of the persistent store, and how composed keys are built.
// No other file spells a key as a string literal.
namespace StoreKeys {

inline constexpr QStringView soundOn = u"soundAn";
inline constexpr QStringView ownCategoryNames = u"ownCategoryNames";
// The two play options of the settings screen, off unless "ja": lenient
// accents ("Tildes flexibles") and hints ("Pistas").
inline constexpr QStringView lenientAccents = u"tildenFlexibel";
inline constexpr QStringView hintsOn = u"hinweiseAn";

inline constexpr QStringView gamesPlayed = u"gespielteRundenInsgesamt";
inline constexpr QStringView gamesWon = u"gewonneneRundenInsgesamt";
inline constexpr QStringView gamesLost = u"verloreneRundenInsgesamt";

inline constexpr QStringView matchGames = u"insgesamteRundenMultiplayer";
inline constexpr QStringView matchWonPlayer1 = u"gewonneneSpieler1";
inline constexpr QStringView matchWonPlayer2 = u"gewonneneSpieler2";
inline constexpr QStringView matchTurn = u"SpieleranderReihe";

inline constexpr QStringView editSelectionList = u"ausgewaehlteEditKategorie";
inline constexpr QStringView editSelectionName = u"ausgewaehlteEditKategorieName";

// The word of the day: the last date played (2027-01-04), the days won in a
// row up to it, and the most ever won in a row.
inline constexpr QStringView dailyLastPlayed = u"tageswortZuletztGespielt";
inline constexpr QStringView dailyStreak = u"tageswortSerie";
inline constexpr QStringView dailyBestStreak = u"tageswortBesteSerie";

// The words lost at the tenth miss, newest first, each followed by the
// category it was played in (a category key or an own category's name).
inline constexpr QStringView lostWords = u"verloreneWoerter";

// Prefixes joined to a category key or a user category's name.
inline constexpr QStringView wordListPrefix = u"Woerter";
inline constexpr QStringView recordPrefix = u"aktuellerRekord";
inline constexpr QStringView usedWordsPrefix = u"succeeded";
// Joined to a date (2027-01-04): the misses of that day's word, 10 when it
// was not found.
inline constexpr QStringView dailyResultPrefix = u"tageswortErgebnis";
// Joined to a category key or an own category's name: its single-player
// games finished (won or lost) and won.
inline constexpr QStringView categoryPlayedPrefix = u"partienGespielt";
inline constexpr QStringView categoryWonPrefix = u"partienGewonnen";

// Values of the sound setting and of the play options.
inline constexpr QStringView soundOnValue = u"ja";
inline constexpr QStringView soundOffValue = u"nein";

inline QString wordList(QStringView categoryKey) { return wordListPrefix.toString().append(categoryKey); }
inline QString record(QStringView categoryOrName) { return recordPrefix.toString().append(categoryOrName); }
inline QString usedWords(QStringView categoryOrName) { return usedWordsPrefix.toString().append(categoryOrName); }
inline QString dailyResult(QStringView isoDate) { return dailyResultPrefix.toString().append(isoDate); }
inline QString categoryPlayed(QStringView categoryOrName) { return categoryPlayedPrefix.toString().append(categoryOrName); }
inline QString categoryWon(QStringView categoryOrName) { return categoryWonPrefix.toString().append(categoryOrName); }

// The fixed keys, for code that must keep user names from colliding with them.
inline constexpr QStringView fixedKeys[] = {
    soundOn,
    ownCategoryNames,
    lenientAccents,
    hintsOn,
    gamesPlayed,
    gamesWon,
    gamesLost,
    matchGames,
    matchWonPlayer1,
    matchWonPlayer2,
    matchTurn,
    editSelectionList,
    editSelectionName,
    dailyLastPlayed,
    dailyStreak,
    dailyBestStreak,
    lostWords,
};
inline constexpr QStringView prefixes[] = {wordListPrefix, recordPrefix, usedWordsPrefix, dailyResultPrefix,
                                           categoryPlayedPrefix, categoryWonPrefix};

} // namespace StoreKeys
