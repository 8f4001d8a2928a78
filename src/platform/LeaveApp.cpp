// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "LeaveApp.h"

#include <QCoreApplication>

#if defined(Q_OS_ANDROID)
#include <QJniObject>

void leaveToBackground()
{
    QJniObject activity(QNativeInterface::QAndroidApplication::context());
    if (activity.isValid())
        activity.callMethod<jboolean>("moveTaskToBack", "(Z)Z", jboolean(true));
}
#else
void leaveToBackground() {}
#endif
