// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Sharing.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStandardPaths>

#if defined(Q_OS_ANDROID)
#include <QCoreApplication>
#include <QFile>
#include <QJniObject>
#endif

#if defined(Q_OS_ANDROID)
namespace {

QJniObject javaString(const QString &text)
{
    return QJniObject::fromString(text);
}

// The list as a file in the cache, which Qt's file provider hands out.
QJniObject cachedFileUri(const QJniObject &context, const QString &fileName, const QByteArray &text)
{
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/shared");
    QDir().mkpath(dir);
    const QString path = QDir(dir).filePath(fileName);
    if (!DataFile::replace(path, text))
        return {};
    const QString authority
        = context.callObjectMethod("getPackageName", "()Ljava/lang/String;").toString() + QStringLiteral(".qtprovider");
    QJniObject file("java/io/File", "(Ljava/lang/String;)V", javaString(path).object<jstring>());
    return QJniObject::callStaticObjectMethod(
        "androidx/core/content/FileProvider", "getUriForFile",
        "(Landroid/content/Context;Ljava/lang/String;Ljava/io/File;)Landroid/net/Uri;", context.object(),
        javaString(authority).object<jstring>(), file.object());
}

} // namespace

void SystemSharing::share(const QString &title, const QString &fileName, const QByteArray &text)
{
    QJniObject context(QNativeInterface::QAndroidApplication::context());
    if (!context.isValid())
        return;
    QNativeInterface::QAndroidApplication::runOnAndroidMainThread([context, title, fileName, text] {
        QJniObject intent("android/content/Intent", "(Ljava/lang/String;)V",
                          javaString(QStringLiteral("android.intent.action.SEND")).object<jstring>());
        intent.callObjectMethod("setType", "(Ljava/lang/String;)Landroid/content/Intent;",
                                javaString(QStringLiteral("text/plain")).object<jstring>());
        intent.callObjectMethod("putExtra", "(Ljava/lang/String;Ljava/lang/String;)Landroid/content/Intent;",
                                javaString(QStringLiteral("android.intent.extra.TEXT")).object<jstring>(),
                                javaString(QString::fromUtf8(text)).object<jstring>());
        intent.callObjectMethod("putExtra", "(Ljava/lang/String;Ljava/lang/String;)Landroid/content/Intent;",
                                javaString(QStringLiteral("android.intent.extra.SUBJECT")).object<jstring>(),
                                javaString(title).object<jstring>());
        const QJniObject uri = fileName.isEmpty() ? QJniObject() : cachedFileUri(context, fileName, text);
        if (uri.isValid()) {
            intent.callObjectMethod("putExtra", "(Ljava/lang/String;Landroid/os/Parcelable;)Landroid/content/Intent;",
                                    javaString(QStringLiteral("android.intent.extra.STREAM")).object<jstring>(),
                                    uri.object());
            intent.callObjectMethod("addFlags", "(I)Landroid/content/Intent;", jint(1)); // FLAG_GRANT_READ_URI_PERMISSION
        }
        const QJniObject chooser = QJniObject::callStaticObjectMethod(
            "android/content/Intent", "createChooser",
            "(Landroid/content/Intent;Ljava/lang/CharSequence;)Landroid/content/Intent;", intent.object(),
            javaString(title).object<jstring>());
        context.callMethod<void>("startActivity", "(Landroid/content/Intent;)V", chooser.object());
    });
}

bool SystemSharing::offersSaving() const
{
    return false; // the share sheet offers the places to keep it
}

QString SystemSharing::sharedNotice() const
{
    return {};
}
#else
void SystemSharing::share(const QString &, const QString &, const QByteArray &text)
{
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(QString::fromUtf8(text));
}

bool SystemSharing::offersSaving() const
{
    return true;
}

QString SystemSharing::sharedNotice() const
{
    return QStringLiteral("Lista copiada al portapapeles");
}
#endif

bool SystemSharing::picksFilesItself() const
{
#if defined(Q_OS_ANDROID)
    return true; // the documents of other apps and the cloud are reached only there
#else
    return false;
#endif
}

QString SystemSharing::clipboardText() const
{
    // Android's clipboard too: Qt reads its primary clip as text.
    const QClipboard *clipboard = QGuiApplication::clipboard();
    return clipboard ? clipboard->text() : QString();
}

namespace PickedFile {

DataFile::ReadResult read(const QUrl &file, qint64 maxBytes)
{
    if (file.isLocalFile())
        return DataFile::readRegular(file.toLocalFile(), maxBytes);
#if defined(Q_OS_ANDROID)
    // A document of the picker: Qt opens content:// addresses as files.
    DataFile::ReadResult result;
    if (file.scheme() != u"content") {
        result.status = DataFile::ReadStatus::Missing;
        return result;
    }
    QFile document(file.toString());
    if (!document.open(QIODevice::ReadOnly)) {
        result.status = DataFile::ReadStatus::Failed;
        return result;
    }
    result.bytes = document.read(maxBytes + 1);
    result.status = result.bytes.size() > maxBytes ? DataFile::ReadStatus::TooLarge : DataFile::ReadStatus::Read;
    if (result.status != DataFile::ReadStatus::Read)
        result.bytes.clear();
    return result;
#else
    // Only files of this machine: nothing is fetched from a network.
    DataFile::ReadResult result;
    result.status = DataFile::ReadStatus::Missing;
    return result;
#endif
}

bool write(const QUrl &file, const QByteArray &bytes, QString *why)
{
    auto failed = [why](const QString &reason) {
        if (why)
            *why = reason;
        return false;
    };
    if (file.isLocalFile()) {
        const QFileInfo target(file.toLocalFile());
        if (!target.dir().exists())
            return failed(QStringLiteral("no existe la carpeta"));
        if (target.isDir())
            return failed(QStringLiteral("ya hay una carpeta con ese nombre"));
        DataFile::Fault fault = DataFile::Fault::None;
        if (DataFile::replace(target.filePath(), bytes, nullptr, &fault))
            return true;
        switch (fault) {
        case DataFile::Fault::DiskFull:
            return failed(QStringLiteral("el disco está lleno"));
        case DataFile::Fault::NoPermission:
            return failed(QStringLiteral("no hay permiso para escribir ahí"));
        case DataFile::Fault::ReadOnly:
            return failed(QStringLiteral("la carpeta es de solo lectura"));
        default:
            return failed(QStringLiteral("falló la escritura en el disco"));
        }
    }
#if defined(Q_OS_ANDROID)
    QFile document(file.toString());
    if (document.open(QIODevice::WriteOnly | QIODevice::Truncate) && document.write(bytes) == bytes.size()) {
        document.close();
        return true;
    }
    return failed(QStringLiteral("no se pudo escribir el documento"));
#else
    return failed(QStringLiteral("no es un archivo de este equipo"));
#endif
}

QString startFolder()
{
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

QString baseName(const QUrl &file)
{
    return QFileInfo(file.isLocalFile() ? file.toLocalFile() : file.fileName()).completeBaseName();
}

} // namespace PickedFile
