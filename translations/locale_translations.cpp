// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "translations/locale_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QString>
#include <QStringList>

namespace {

const QString kCatalogue = QStringLiteral("calculator");
const QString kCatalogueFolder = QStringLiteral(":/i18n");

}  // namespace

LocaleTranslations::LocaleTranslations(const QLocale& locale) {
  for (const QString& name : locale.uiLanguages()) {
    const QLocale candidate(name);
    // "C" and English both mean the source texts.
    if (candidate.language() == QLocale::C ||
        candidate.language() == QLocale::English) {
      break;
    }
    if (own_.load(candidate, kCatalogue, QStringLiteral("_"),
                  kCatalogueFolder)) {
      break;
    }
  }
  if (!own_.isEmpty()) language_ = QLocale(own_.language()).language();
  // The language with its main territory: en_US, sk_SK.
  QLocale::setDefault(QLocale(language_));
  if (own_.isEmpty()) return;
  QCoreApplication::installTranslator(&own_);
  // Qt's own texts (standard buttons, context menus of its widgets); the
  // program works without them, only in English there.
  if (qt_.load(QLocale(own_.language()), QStringLiteral("qtbase"),
               QStringLiteral("_"),
               QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(&qt_);
  }
}

LocaleTranslations::~LocaleTranslations() {
  QLocale::setDefault(previousDefault_);
}
