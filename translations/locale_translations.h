// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QTranslator>

// The program's words in the user's language: our own catalogue (embedded
// under :/i18n) and Qt's for the same language (qtbase_<language>.qm from
// Qt's translations folder), installed on the running QCoreApplication for
// as long as this object lives (create it after the application object).
//
// The language is the first of the locale's UI languages that is English,
// the source language, or has a catalogue of ours. For the system locale
// those come from LANGUAGE, then LC_ALL, LC_MESSAGES and LANG, so
// LANGUAGE=en gives English even in a Slovak session. When none matches, the
// program stays English.
//
// For the same time, the application's default locale (QLocale()) is that
// language, so widgets and assistive technology (the AT-SPI application
// locale) report the language the words are in: sk_SK for Slovak, en_US for
// English. The previous default comes back when this object goes.
class LocaleTranslations {
 public:
  explicit LocaleTranslations(const QLocale& locale = QLocale::system());
  ~LocaleTranslations();
  LocaleTranslations(const LocaleTranslations&) = delete;
  LocaleTranslations& operator=(const LocaleTranslations&) = delete;

  // The language the program speaks: English when no catalogue was loaded.
  QLocale::Language language() const { return language_; }

 private:
  QTranslator own_;
  QTranslator qt_;
  QLocale::Language language_ = QLocale::English;
  QLocale previousDefault_;
};
