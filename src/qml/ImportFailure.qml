import QtQuick
import Ahorcado

// Why a word list was not taken in; nothing was stored.
NoticeDialog {
    name: "importFailure"
    title: "No se pudo importar"
    message: App.imports.failure
    onDismissed: App.imports.dismissFailure()
}
