// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator_screen/model/entry_modes.h"

#include <ostream>

// A value outside the four named ones writes nothing and returns the stream unchanged.
std::ostream& operator<<(std::ostream& os, EntryMode mode) {
  switch (mode) {
    case EntryMode::Plain: return os << "plain";
    case EntryMode::Exponent: return os << "exponent";
    case EntryMode::RootDegree: return os << "degree";
    case EntryMode::Radicand: return os << "radicand";
  }
  return os;
}

// The power flags are checked first, so right after openPower, before the display update sets
// inExponent, the mode is already Exponent. An open radicand counts only when neither power nor
// degree entry is in effect.
EntryMode EntryModes::mode() const {
  if (inExponent_ || powerPending_) return EntryMode::Exponent;
  if (inRootDegree_) return EntryMode::RootDegree;
  if (!radicandClosed_) return EntryMode::Radicand;
  return EntryMode::Plain;
}

// After openPower alone, powerPending is true and inExponent false, so the first test fails until
// settleAfterDisplayUpdate runs. In the same way, requestRoot fails until openRootDegree clears
// rootRequested.
bool EntryModes::consistent() const {
  const bool power = powerPending_ || inExponent_;
  if (powerPending_ != inExponent_ || rootRequested_) return false;
  if (inRootDegree_ && (power || !radicandClosed_)) return false;
  if (!radicandClosed_ && power) return false;
  return !inRadicand_ || !radicandClosed_;
}

void EntryModes::openPower() { powerPending_ = true; }

void EntryModes::closePower() {
  powerPending_ = false;
  powerClosed_ = true;
}

void EntryModes::resumeExponent() {
  powerPending_ = true;
  inExponent_ = true;
}

void EntryModes::leavePower() {
  powerPending_ = false;
  inExponent_ = false;
}

void EntryModes::requestRoot() { rootRequested_ = true; }

void EntryModes::openRootDegree() {
  inRootDegree_ = true;
  rootRequested_ = false;
}

void EntryModes::openRadicand() {
  inRootDegree_ = false;
  rootRequested_ = false;
  inRadicand_ = true;
  radicandClosed_ = false;
}

void EntryModes::closeRadicand() {
  inRadicand_ = false;
  radicandClosed_ = true;
}

void EntryModes::reopenRadicand() { radicandClosed_ = false; }

void EntryModes::dropRoot() {
  inRootDegree_ = false;
  rootRequested_ = false;
  inRadicand_ = false;
  radicandClosed_ = true;
}

// The two power lines run in this order so that a power opened after an earlier one was closed
// ends in exponent entry: the first line clears inExponent and the second sets it again. During
// degree entry neither line touches inExponent.
void EntryModes::settleAfterDisplayUpdate() {
  if (powerClosed_ && !inRootDegree_) inExponent_ = false;
  if (powerPending_ && !inRootDegree_) inExponent_ = true;
  if (inRadicand_) radicandClosed_ = false;
}

void EntryModes::clear() {
  powerPending_ = false;
  inExponent_ = false;
  inRootDegree_ = false;
  rootRequested_ = false;
  inRadicand_ = false;
  radicandClosed_ = true;
}

void EntryModes::restore(const EntryModes& saved) {
  const bool powerClosed = powerClosed_;
  *this = saved;
  powerClosed_ = powerClosed;
}

// Copying this object's powerClosed_ into the copy lets the defaulted == compare every other flag
// alike.
bool EntryModes::sameEntryState(const EntryModes& other) const {
  EntryModes alike = other;
  alike.powerClosed_ = powerClosed_;
  return alike == *this;
}
