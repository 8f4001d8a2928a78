import Ahorcado

ScreenPage {}
