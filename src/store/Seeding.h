#pragma once

class PersistentStore;

// Puts the built-in word lists, the sound setting and the empty list of user
// categories into the store where they are missing. Only sets; never saves.
void setWords(PersistentStore &store);
