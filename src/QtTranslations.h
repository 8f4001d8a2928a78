// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QCoreApplication;

// Qt's own Spanish texts (the stock dialogs' and controls' buttons and
// labels), from Qt's translations folder, or, where Qt has none (Android),
// from those built into the game. Returns how many catalogues were loaded.
int installQtTranslations(QCoreApplication &app);
