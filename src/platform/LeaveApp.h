#pragma once

// What the device's back key does on the last screen: on a phone the game
// goes to the background as other apps do; on the desktop it stays.
void leaveToBackground();
