# SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs the calculator under the real Orca screen reader and hears it speak.

`OrcaDesktop` is a context manager that brings up, all private to one run
and all as the calling user (root in CI, with no sound card and no display):

- the tests' one private desktop, `PrivateDesktop` of
  cmake/private_display.py: Xvfb on a free display number, a D-Bus session
  bus of its own and the AT-SPI bus, with accessibility switched on as a
  desktop does;
- speech-dispatcher with the espeak-ng module, from a configuration folder of
  its own whose audio goes to ALSA's "null" device: espeak-ng really
  synthesises every utterance and the samples are thrown away. Its log
  (level 5) records each message on its way to the synthesizer, and so
  what a listener hears (see `heard_since`);
- Orca, through orca_launcher.py (Orca's own launcher with a line-buffered
  debug log and without its machine-wide check for other Orcas), with a
  temporary HOME and XDG folders and its own prefs folder, so that nothing of
  a user's settings is read or written; Orca 43.1 has no first-start wizard;
- the calculator (QT_QPA_PLATFORM=xcb), its window given the X input focus.

The desktop speaks one language, English (the C.UTF-8 locale) or Slovak
(sk_SK.UTF-8, compiled into the run's own LOCPATH with localedef, so no
installed locale is needed): the calculator, Orca and speech-dispatcher's
default voice and symbol names all follow it. Orca's punctuation level is
its default, "most", or "none" (set in its customizations).

Keys are real X key events (`xdotool key`, through XTEST), seen by the
calculator and by Orca's key grabs alike. What Orca speaks is read back from
its debug log, where Orca 43.1 writes each utterance as

    SPEECH OUTPUT: 'Result 42' ...

and, when it reads a line of a text object and looks up the line's
language (text attribute `language`), as

    SPEECH GENERATOR: None voice requested with language='sk', dialect=''

Orca keeps its default desktop keyboard layout (ORCA_KEYS): its commands
are the keypad keys with NumLock off, so xdotool is given the keypad's
NumLock-off names (KP_Up for KP_8 ...; `xdotool key KP_8` would turn NumLock
on and Orca would hear a digit): KP_Home/KP_Up/KP_Page_Up (7/8/9) flat review
previous/current/next line, KP_Left/KP_Begin/KP_Right (4/5/6) the words,
KP_Enter "where am I", and KP_Insert (KP_0) held as the Orca modifier, e.g.
KP_Insert+KP_Enter for the title bar. Orca's key echo is off, so that typed
keys never count as spoken text.

Every process started here is started and stopped the way
`PrivateDesktop` starts and stops its own (process groups, the run's marker
in the environment, a final sweep), so no Orca, speech-dispatcher, D-Bus or
Xvfb process outlives a run.

`OrcaUnavailable` is raised only where Orca cannot start at all (Orca,
speech-dispatcher or its espeak-ng module missing, speech-dispatcher not
coming up, or Orca never saying "Screen reader on"); a test skips on it.
"""

import collections
import gettext
import html
import os
import re
import shutil
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "cmake"))
from private_display import PrivateDesktop, wait_for  # noqa: E402

# Orca's default (desktop) keyboard layout, as xdotool key names. With
# NumLock off the keypad sends KP_Home, KP_Up ...; xdotool's KP_7, KP_8 ...
# would switch NumLock on first, and Orca would hear digits.
ORCA_KEYS = {
    "review_previous_line": "KP_Home",      # KP_7
    "review_current_line": "KP_Up",         # KP_8
    "review_next_line": "KP_Page_Up",       # KP_9
    "review_previous_word": "KP_Left",      # KP_4
    "review_current_word": "KP_Begin",      # KP_5
    "review_next_word": "KP_Right",         # KP_6
    "review_current_char": "KP_Down",       # KP_2
    "where_am_i": "KP_Enter",
    # Held with another key for the commands that need Orca's modifier.
    "orca_modifier": "KP_Insert",           # KP_0
    "title": "KP_Enter",                    # Orca+KP_Enter: the title bar
}

# speech-dispatcher at log level 5 writes, for each message it speaks, Orca's
# text (SSML made plain), then that text after each of its symbol files (a
# sign replaced by its name at the punctuation level, or dropped below it),
# the voice settings it sends to the synthesizer module (one per line, e.g.
# "language=sk") and the SSML the module receives:
#   speechd:     escaped ssml '<speak>...</speak>' to 'Result 42.'
#   speechd:     'symbols.dic' translated 'Result 42.' to 'Result 42.'
#   language=en-us
#   speechd:     Command sent to output module: |<speak>...</speak>| (0)
SPEECHD_ORCA_TEXT = re.compile(r"speechd:\s+escaped ssml '.*' to '(.*)'$")
SPEECHD_LANGUAGE = re.compile(r"^language=(\S*)$")
SPEECHD_TO_MODULE = re.compile(
    r"Command sent to output module: \|(<speak>.*</speak>)\| \(0\)$")

SPEECH_LINE = re.compile(
    r"^.*?SPEECH OUTPUT: '(.*)'(?: voice=\S+)?"
    r"(?:\s*\[.*\]|\s*\{.*\}|\s*None)?\s*$",
    re.M)
LANGUAGE_LINE = re.compile(
    r"SPEECH GENERATOR: \S+ voice requested with language='([^']*)', "
    r"dialect='([^']*)'")

SPEECHD_CONF = """\
# Private speech-dispatcher for the Orca test: espeak-ng, no sound card.
LogLevel 5
LogDir "{logdir}"
DefaultVolume 100
DisableAutoSpawn
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
DefaultLanguage "{language}"
SymbolsPreproc "char"
SymbolsPreprocFile "gender-neutral.dic"
SymbolsPreprocFile "font-variants.dic"
SymbolsPreprocFile "symbols.dic"
SymbolsPreprocFile "emojis.dic"
SymbolsPreprocFile "orca.dic"
SymbolsPreprocFile "orca-chars.dic"
"""

# Read by Orca at start. No braille display to look for; no echo of the
# keys pressed, so that a typed "4" "2" is never taken for a spoken "42".
ORCA_CUSTOMIZATIONS = """\
import orca.settings
orca.settings.enableBraille = False
orca.settings.enableSound = False
orca.settings.enableKeyEcho = False
orca.settings.verbalizePunctuationStyle = {punctuation}
"""
# Orca's punctuation levels, as its settings name them.
PUNCTUATION = {"most": "orca.settings.PUNCTUATION_STYLE_MOST",
               "none": "orca.settings.PUNCTUATION_STYLE_NONE"}
# The desktop's locale and speech-dispatcher's default language.
LOCALES = {"en": ("C.UTF-8", "en"), "sk": ("sk_SK.UTF-8", "sk")}

SPEECHD_MODULE = "/usr/lib/speech-dispatcher-modules/sd_espeak-ng"


class OrcaUnavailable(Exception):
    """Orca cannot run on this machine at all."""


class Mark(collections.namedtuple("Mark", "orca speech")):
    """A position in Orca's debug log and in speech-dispatcher's log."""


class Heard(collections.namedtuple("Heard", "sent spoken language")):
    """One message as the synthesizer got it: `sent` is Orca's text,
    `spoken` the text the synthesizer module received (what is heard),
    `language` the voice's language."""

    @property
    def unchanged(self):
        """Whether the symbol preprocessing named or dropped nothing."""
        return " ".join(self.sent.split()) == " ".join(self.spoken.split())


def _words(text):
    """The lower-cased words of `text`, each sign a word of its own:
    "Result: 42." is result, :, 42, ."""
    return re.findall(r"\w+|[^\w\s]", text.lower())


class OrcaDesktop(PrivateDesktop):
    """A private desktop with Orca and the calculator; see the module doc."""

    def __init__(self, calculator, language="en", punctuation="most"):
        super().__init__(env={}, prefix="orca-run-")
        self.calculator = calculator
        self.language = language
        self.punctuation = punctuation
        self.log_path = os.path.join(self.root, "orca-debug.log")
        self.speech_log_path = os.path.join(self.root, "speechd-log",
                                            "speech-dispatcher.log")
        self.window = None
        self.program = None

    # --- starting ---------------------------------------------------------

    def _start(self):
        for program in ("orca", "speech-dispatcher"):
            if shutil.which(program) is None:
                raise OrcaUnavailable(f"{program} is not installed")
        if not os.path.exists(SPEECHD_MODULE):
            raise OrcaUnavailable(f"{SPEECHD_MODULE} is not installed "
                                  "(speech-dispatcher-espeak-ng)")
        if shutil.which("xdotool") is None:
            raise RuntimeError("xdotool is not installed")
        home = self._folder("home")
        locale_name = LOCALES[self.language][0]
        self.env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": home,
            "LANG": locale_name,
            "LC_ALL": locale_name,
            "XDG_CONFIG_HOME": self._folder("home", ".config"),
            "XDG_DATA_HOME": self._folder("home", ".local", "share"),
            "XDG_CACHE_HOME": self._folder("home", ".cache"),
            "XDG_STATE_HOME": self._folder("home", ".local", "state"),
        }
        if not locale_name.startswith("C."):
            self.env["LOCPATH"] = self._compile_locale(locale_name)
        super()._start()  # the display and the buses
        self._start_speech()
        self._start_orca()

    def _compile_locale(self, name):
        """Compiles the locale `name` into a folder of the run; returns it."""
        folder = self._folder("locale")
        source, charmap = name.split(".")
        subprocess.run(["localedef", "-i", source, "-f", charmap,
                        os.path.join(folder, name)], check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                       timeout=120)
        return folder

    def _start_speech(self):
        conf = self._folder("home", ".config", "speech-dispatcher")
        modules = self._folder("home", ".config", "speech-dispatcher",
                               "modules")
        logdir = self._folder("speechd-log")
        with open(os.path.join(conf, "speechd.conf"), "w") as f:
            f.write(SPEECHD_CONF.format(logdir=logdir,
                                        language=LOCALES[self.language][1]))
        shutil.copy("/etc/speech-dispatcher/modules/espeak-ng.conf", modules)
        socket = os.path.join(self.env["XDG_RUNTIME_DIR"], "speechd.sock")
        self.env["SPEECHD_ADDRESS"] = "unix_socket:" + socket
        self._spawn(["speech-dispatcher", "--run-single", "--timeout", "0",
                     "--config-dir", conf, "--socket-path", socket,
                     "--log-dir", logdir], log_name="speechd.out")
        if not wait_for(lambda: os.path.exists(socket), 15):
            raise OrcaUnavailable("speech-dispatcher did not open its socket")

    def _start_orca(self):
        prefs = self._folder("orca-prefs")
        with open(os.path.join(prefs, "orca-customizations.py"), "w") as f:
            f.write(ORCA_CUSTOMIZATIONS.format(
                punctuation=PUNCTUATION[self.punctuation]))
        self.orca = self._spawn(
            ["/usr/bin/python3", os.path.join(HERE, "orca_launcher.py"),
             self.log_path, prefs], log_name="orca.out")
        # Orca's first words, in the desktop's language.
        screen_reader_on = gettext.translation(
            "orca", languages=[self.language], fallback=True).gettext(
                "Screen reader on.").rstrip(".")
        if not self._wait_log(
                lambda: self._spoken_from(Mark(0, 0), screen_reader_on), 40):
            tail = self._tail("orca.out")
            raise OrcaUnavailable(
                f"Orca did not say {screen_reader_on!r} within 40 s" +
                (f"; its output ends: {tail}" if tail else ""))

    def start_calculator(self):
        env = dict(self.env, QT_QPA_PLATFORM="xcb",
                   QT_ACCESSIBILITY="1", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        self.program = self._spawn([self.calculator], env=env,
                                   log_name="calculator.out")
        # Found by the class name Qt gives it, the program's name, which
        # stays whatever the window's title.
        name = os.path.basename(self.calculator)
        found = wait_for(lambda: self.xdotool("search", "--onlyvisible",
                                           "--classname", name, check=False),
                      30)
        if not found:
            raise RuntimeError("the calculator window did not appear")
        self.window = found.split()[0]
        self.xdotool("windowfocus", "--sync", self.window)
        return self.window

    # --- keys -------------------------------------------------------------

    def xdotool(self, *args, check=True):
        """Runs xdotool on this desktop; returns its output ("" when it
        fails and `check` is false)."""
        done = subprocess.run(["xdotool", *args], env=self.env,
                              capture_output=True, text=True, timeout=20)
        if done.returncode != 0:
            if check:
                raise RuntimeError(f"xdotool {' '.join(args)}: {done.stderr}")
            return ""
        return done.stdout.strip()

    def press(self, *keys, delay_ms=60):
        """Presses each key in turn (xdotool names: "7", "asterisk", "Return",
        "ctrl+c", "KP_Enter"); returns the log mark from before the first."""
        mark = self.mark()
        self.xdotool("key", "--clearmodifiers", "--delay", str(delay_ms),
                     *keys)
        return mark

    def type(self, text):
        """Types `text` as key presses; returns the mark from before."""
        names = {"*": "asterisk", "+": "plus", "-": "minus", "/": "slash",
                 "^": "asciicircum", "(": "parenleft", ")": "parenright",
                 ".": "period", "=": "equal", "!": "exclam", "%": "percent",
                 "@": "at", " ": "space"}
        return self.press(*[names.get(c, c) for c in text])

    def orca_key(self, key):
        """Presses `key` with Orca's modifier held; returns the mark."""
        mark = self.mark()
        modifier = ORCA_KEYS["orca_modifier"]
        self.xdotool("keydown", modifier)
        time.sleep(0.1)
        self.xdotool("key", key)
        time.sleep(0.1)
        self.xdotool("keyup", modifier)
        return mark

    # --- hearing ----------------------------------------------------------

    def _read_log(self):
        try:
            with open(self.log_path, encoding="utf-8",
                      errors="replace") as f:
                return f.read()
        except FileNotFoundError:
            return ""

    def _read_speech_log(self, start):
        try:
            with open(self.speech_log_path, "rb") as f:
                f.seek(start)
                return f.read().decode("utf-8", errors="replace")
        except FileNotFoundError:
            return ""

    def mark(self):
        """A position in Orca's and speech-dispatcher's logs;
        `spoken_since(mark)` and `heard_since(mark)` start there."""
        try:
            speech = os.path.getsize(self.speech_log_path)
        except OSError:
            speech = 0
        return Mark(len(self._read_log()), speech)

    def _spoken_from(self, mark, *words):
        said = self.spoken_since(mark)
        if not words:
            return said
        return said if has_words(said, words) else None

    def spoken_since(self, mark):
        """The utterances Orca sent to speech since `mark`, in order."""
        text = self._read_log()[mark.orca:]
        return [m.group(1) for m in SPEECH_LINE.finditer(text)]

    def languages_since(self, mark):
        """The (language, dialect) pairs Orca asked voices for since `mark`."""
        text = self._read_log()[mark.orca:]
        return [m.groups() for m in LANGUAGE_LINE.finditer(text)]

    def heard_since(self, mark):
        """The messages the synthesizer received since `mark`, in order, as
        `Heard` (Orca's text, the text after speech-dispatcher's symbol
        preprocessing that espeak-ng speaks, the voice's language)."""
        heard = []
        sent, language = None, None
        for line in self._read_speech_log(mark.speech).splitlines():
            if m := SPEECHD_ORCA_TEXT.search(line):
                sent = m.group(1)
            elif m := SPEECHD_LANGUAGE.match(line):
                language = m.group(1)
            elif (m := SPEECHD_TO_MODULE.search(line)) and sent is not None:
                spoken = html.unescape(re.sub(r"<[^>]*>", "", m.group(1)))
                heard.append(Heard(sent, spoken, language))
                sent = None
        return heard

    def wait_for_heard(self, mark, words, timeout=8.0):
        """Waits until the synthesizer has received every one of `words`
        (as `wait_for_speech` matches them) since `mark`, then until Orca is
        idle; returns (found, the `Heard` messages since `mark`)."""
        if isinstance(words, str):
            words = [words]
        found = self._wait_log(
            lambda: has_words([h.spoken for h in self.heard_since(mark)],
                              words), timeout)
        if found:
            self.settle(quiet=0.4, timeout=3)
        return bool(found), self.heard_since(mark)

    def wait_for_speech(self, mark, words, timeout=8.0, quiet=None):
        """Waits until the utterances since `mark` hold every word of `words`
        (a string or a list of strings; matched as whole words, and a string
        of several words as those words in a row, in any utterance,
        case-insensitive), then until Orca is idle for 0.4 s, so that the
        whole answer is returned. Gives up after `timeout` seconds, or, given
        `quiet`, once Orca's log has been still that many seconds: Orca logs
        all it does, so a still log means it has finished (which saves time
        where a miss is expected, and may cut a slow answer short on a busy
        machine). Returns (found, utterances)."""
        if isinstance(words, str):
            words = [words]
        found = self._wait_log(lambda: self._spoken_from(mark, *words),
                               timeout, quiet)
        if found:
            # The rest of the same answer (a where-am-I is several
            # utterances) belongs to this step, not to the next one.
            self.settle(quiet=0.4, timeout=3)
        return bool(found), self.spoken_since(mark)

    def wait_for_language(self, mark, language, timeout=8.0, quiet=None):
        """Waits until Orca asks for a voice in `language` (e.g. "sk"), as it
        does for each line of a text object it reads. Returns (found, the
        (language, dialect) pairs asked for since `mark`)."""
        found = self._wait_log(
            lambda: any(lang == language
                        for lang, _ in self.languages_since(mark)),
            timeout, quiet)
        return bool(found), self.languages_since(mark)

    def settle(self, quiet=0.6, timeout=5.0):
        """Waits until Orca's log has been still for `quiet` seconds."""
        deadline = time.monotonic() + timeout
        size, since = self.mark(), time.monotonic()
        while time.monotonic() < deadline:
            time.sleep(0.1)
            now = self.mark()
            if now != size:
                size, since = now, time.monotonic()
            elif time.monotonic() - since >= quiet:
                return

    def _wait_log(self, condition, timeout, quiet=None):
        """Waits for `condition`, at most `timeout` seconds, and with `quiet`
        no longer than until the log has been still that long."""
        deadline = time.monotonic() + timeout
        size, since = -1, time.monotonic()
        while True:
            value = condition()
            now = time.monotonic()
            if value or now >= deadline:
                return value
            if quiet is not None:
                current = self.mark()
                if current != size:
                    size, since = current, now
                elif now - since >= quiet:
                    return condition()
            time.sleep(0.1)

    def _tail(self, name, lines=5):
        try:
            with open(os.path.join(self.root, name), errors="replace") as f:
                return " | ".join(f.read().splitlines()[-lines:])
        except OSError:
            return ""

    # --- stopping ---------------------------------------------------------

    def _keep(self):
        """With QUORVEL_ORCA_KEEP=DIR the run's folder (logs, settings) is
        kept there."""
        keep = os.environ.get("QUORVEL_ORCA_KEEP")
        try:
            if keep:
                shutil.copytree(self.root, keep, dirs_exist_ok=True,
                                ignore=shutil.ignore_patterns("runtime"))
        except OSError as error:
            print(f"could not keep the run in {keep}: {error}",
                  file=sys.stderr)


def has_words(utterances, words):
    """Whether `utterances` hold every one of `words` (see wait_for_speech)."""
    heard = []
    for u in utterances:
        heard.extend(_words(u))
    return all(_contains(heard, _words(w)) for w in words)


def _contains(heard, sequence):
    """Whether `sequence` (a list of words) occurs in `heard` in a row."""
    n = len(sequence)
    return n == 0 or any(heard[i:i + n] == sequence
                         for i in range(len(heard) - n + 1))
