// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <iosfwd>

// Where an entered symbol goes. Between two handlers the entry flags always
// combine into exactly one of these.
enum class EntryMode {
  Plain,       // appended to the current segment, shown as entered
  Exponent,    // after the ";" of "pow(base;", shown as a superscript
  RootDegree,  // after "root(;", shown as a superscript
  Radicand,    // before the root's ";", shown as entered inside "√(…)"
};
std::ostream& operator<<(std::ostream& os, EntryMode mode);

// The entry-mode flags of the calculator screen, and the only code that
// changes them: every change is one of the named transitions below, called by
// the button and key handlers at the moment the design fixes for it. The
// handlers read the flags freely.
class EntryModes {
 public:
  // The mode the flags stand for. Inside a handler, between a transition and
  // the display update that completes it, the flags may pass through
  // combinations that `consistent` rejects; `mode` then still names the entry
  // that is starting.
  EntryMode mode() const;

  // The legal combinations, as they hold after every handler:
  // - `powerPending` equals `inExponent`;
  // - `rootRequested` is false;
  // - root-degree entry excludes the power flags and an open radicand;
  // - an open radicand excludes the power flags;
  // - `inRadicand` implies an open radicand.
  bool consistent() const;

  // Operators typed now end the current operand and start a new segment:
  // not inside an exponent, a degree or a radicand.
  bool operatorsStartSegment() const {
    return !inExponent_ && !inRootDegree_ && radicandClosed_;
  }

  bool powerPending() const { return powerPending_; }
  bool inExponent() const { return inExponent_; }
  bool powerClosed() const { return powerClosed_; }
  bool inRootDegree() const { return inRootDegree_; }
  bool rootRequested() const { return rootRequested_; }
  bool inRadicand() const { return inRadicand_; }
  bool radicandClosed() const { return radicandClosed_; }

  // Power entry.
  void openPower();       // the power button's opening press
  void closePower();      // the power button's closing press
  void resumeExponent();  // DEL took a power's hidden ")": exponent entry
  // Exponent entry ends without the power button: DEL removed the whole
  // exponent, or the right arrow moved on.
  void leavePower();

  // Root entry.
  void requestRoot();     // the root button's first press
  void openRootDegree();  // the display update that opens the requested root
  // The root button's second press, or the right arrow ending the degree:
  // the radicand opens.
  void openRadicand();
  void closeRadicand();   // the third press, or the right arrow
  void reopenRadicand();  // DEL took a root's ")": radicand entry resumes
  void dropRoot();        // DEL took a root that had no radicand yet

  // The end of every display update: a pending power moves into exponent
  // entry (or out of it, once a power was closed), an opened radicand stays
  // open.
  void settleAfterDisplayUpdate();

  // C. The calculator remembers for the whole run that a power was closed,
  // so `powerClosed` survives C by design.
  void clear();

  // A recalled expression: the flags become those kept with it. The memory
  // of a closed power stays, as it does through C.
  void restore(const EntryModes& saved);
  // The same flags as `other`, but for the memory of a closed power: the
  // same entry state of a shown expression.
  bool sameEntryState(const EntryModes& other) const;

  friend bool operator==(const EntryModes&, const EntryModes&) = default;

 private:
  // A power has been opened by the power button and not yet closed. Set by
  // openPower and resumeExponent; cleared by closePower, leavePower and clear.
  bool powerPending_ = false;
  // Exponent entry is in effect: symbols go after the ";" of "pow(" and show
  // as superscripts. Set by settleAfterDisplayUpdate while a power is pending
  // and by resumeExponent; cleared by settleAfterDisplayUpdate once a power
  // was closed, by leavePower and by clear.
  bool inExponent_ = false;
  // The power button has closed a power at least once since start. Set by
  // closePower; never cleared.
  bool powerClosed_ = false;
  // Root-degree entry is in effect: symbols go after "root(;" and show as
  // superscripts. Set by openRootDegree; cleared by openRadicand, dropRoot
  // and clear.
  bool inRootDegree_ = false;
  // The root button asks the display update it runs to open a root. Set by
  // requestRoot; cleared by openRootDegree in the same press, by
  // openRadicand, dropRoot and clear.
  bool rootRequested_ = false;
  // Radicand entry has been started by the root button or the right arrow.
  // Set by openRadicand; cleared by closeRadicand, dropRoot and clear.
  bool inRadicand_ = false;
  // False while a radicand is open: symbols go in front of the root's ";".
  // Cleared by openRadicand, reopenRadicand and settleAfterDisplayUpdate
  // while inRadicand is set; set by closeRadicand, dropRoot and clear.
  bool radicandClosed_ = true;
};
