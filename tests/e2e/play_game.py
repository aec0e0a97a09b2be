#!/usr/bin/python3
"""Plays one whole game of Corvella in a real window and checks every step.

Started by play-game.sh, which provides the display (Xvfb, or weston for Wayland), the D-Bus
session and the AT-SPI bus. The game is read only through its accessibility tree over AT-SPI, the
way a screen reader sees it. On X11 it is driven with xdotool (keys and mouse clicks) and, for
some moves, with the tiles' accessible "Press" action. No program can send keys or clicks to a
Wayland client, so there it is driven only through the actions its objects offer over AT-SPI, as
voice control and switch access drive it: tiles and buttons by "Press", menu commands by their
items, the name typed into the name box's editable text. To win the random shuffle, the board read
from the window is handed to the optimal solver and its moves are played back.

    play_game.py [--language LANGUAGE] [--log FILE] GAME_EXECUTABLE SOLVE_EXECUTABLE
    play_game.py --wayland APPLICATIONS_FOLDER [--log FILE] GAME_EXECUTABLE SOLVE_EXECUTABLE
    play_game.py --player NAME --log FILE GAME_EXECUTABLE SOLVE_EXECUTABLE

The game speaks the language of the locale it is started in (LC_ALL, LC_MESSAGES or LANG): every
text the check reads or looks for is that language's, en (English, also for C and any language
the game has no translation for), de, fr, es, it, pt_BR, nl, pl, ru, ja, zh_CN or ar. --language
names it instead. Arabic's windows are laid out right to left ("rtl" in its texts): its high-score
window shows the table by moves on the right. The move count is read from the moves label as a player reads it, in that language.

With --wayland the game must run with WAYLAND_DEBUG=client: its protocol log must show its window
mapped by the compositor, under an app_id naming a desktop entry in APPLICATIONS_FOLDER whose icon
is installed in the hicolor theme beside it (APPLICATIONS_FOLDER/../icons/hicolor).

Without --player, the folder of GAME_EXECUTABLE must hold nothing but the game: the score file is
expected to appear there, written from the default table. With --player, the game is an installed
one whose score file other players share: it is won through accessible actions alone and saved
under NAME, and the name must show in the high-score window; the file is the caller's to check.
The game's output goes to FILE (by default game.log in the folder above the game's). Exit status 0
when every check passes; 1, with a message naming the failed check and a dump of what the window
showed, otherwise.
"""

import argparse
import ctypes
import ctypes.util
import os
import re
import signal
import subprocess
import sys
import time
from dataclasses import dataclass

import pyatspi

TIMEOUT = 20.0  # seconds to wait for the window to show a change
START_TIMEOUT = 60.0  # seconds to wait for the game's window after start-up
POLL = 0.02
PLAYER = "Ada Lovelace"
# The score file's default entry: data, the same in every language.
DEFAULT_ENTRY = ("250", "600", "Not me")
SOLVED = list(range(1, 16)) + [0]

# What the game shows in each of its languages, as a player reads it: the words of the moves and
# time labels and what stands between a word and its count (French sets the colon off with a
# no-break space), what the paused board says, the menu items, the Alt key of the File menu and
# the key of its Exit item, the windows' titles, texts and buttons, and the name prompt for a
# first place by moves alone and by moves and time at once.
LANGUAGES = {
    "en": {
        "moves": "Moves", "time": "Time", "colon": ": ", "tiles": "Tiles",
        "paused": ["Paused", "Press F3 to resume"],
        "new": "New Game", "pause": "Pause", "resume": "Resume", "undo": "Undo Last Move",
        "view": "View Highscores", "exit": "Exit", "keys": "Keyboard Shortcuts",
        "about": "About Corvella", "file_key": "alt+f", "exit_key": "x",
        "game_over": "Game Over", "you_won": "You won!", "ok": "OK",
        "prompt_title": "You Got a Highscore!", "submit": "Submit Name",
        "first_by_moves": "You got the 1rst place for moves! And your name is...",
        "first_by_both": "You got the 1rst and 1rst place for moves AND time! And your name is...",
        "scores_title": "Corvella High Scores", "scores_ok": "OK",
        "by_moves": "Highscores for Moves", "by_time": "Highscores for Time",
        "places": ["First Place:", "Second Place:", "Third Place:"],
    },
    "de": {
        "moves": "Züge", "time": "Zeit", "colon": ": ", "tiles": "Plättchen",
        "paused": ["Pausiert", "Weiter mit F3"],
        "new": "Neues Spiel", "pause": "Pause", "resume": "Fortsetzen",
        "undo": "Letzten Zug zurücknehmen", "view": "Bestenliste anzeigen", "exit": "Beenden",
        "keys": "Tastenkürzel", "about": "Über Corvella", "file_key": "alt+d", "exit_key": "b",
        "game_over": "Spielende", "you_won": "Gewonnen!", "ok": "OK",
        "prompt_title": "In der Bestenliste!", "submit": "Eintragen",
        "first_by_moves": "Sie belegen den 1.\u00a0Platz nach Zügen! Wie heißen Sie?",
        "first_by_both": "Sie belegen den 1.\u00a0Platz nach Zügen und den 1.\u00a0Platz nach "
                         "Zeit! Wie heißen Sie?",
        "scores_title": "Corvella – Bestenliste", "scores_ok": "OK",
        "by_moves": "Bestenliste nach Zügen", "by_time": "Bestenliste nach Zeit",
        "places": ["Erster Platz:", "Zweiter Platz:", "Dritter Platz:"],
    },
    "fr": {
        "moves": "Coups", "time": "Durée", "colon": "\u00a0: ", "tiles": "Pièces",
        "paused": ["En pause", "F3\u00a0: reprendre"],
        "new": "Nouvelle partie", "pause": "Pause", "resume": "Reprendre",
        "undo": "Annuler le dernier coup", "view": "Voir les meilleurs scores", "exit": "Quitter",
        "keys": "Raccourcis clavier", "about": "À propos de Corvella", "file_key": "alt+f",
        "exit_key": "q", "game_over": "Partie terminée", "you_won": "Vous avez gagné\u202f!",
        "ok": "OK", "prompt_title": "Meilleur score\u202f!", "submit": "Enregistrer",
        "first_by_moves": "Vous prenez la 1re\u00a0place aux coups\u202f! Quel est votre "
                          "nom\u202f?",
        "first_by_both": "Vous prenez la 1re\u00a0place aux coups et la 1re au temps\u202f! "
                         "Quel est votre nom\u202f?",
        "scores_title": "Corvella – Meilleurs scores", "scores_ok": "OK",
        "by_moves": "Classement aux coups", "by_time": "Classement au temps",
        "places": ["1re place\u00a0:", "2e place\u00a0:", "3e place\u00a0:"],
    },
    "es": {
        "moves": "Jugadas", "time": "Reloj", "colon": ": ", "tiles": "Fichas",
        "paused": ["En pausa", "F3 para reanudar"],
        "new": "Nueva partida", "pause": "Pausar", "resume": "Reanudar",
        "undo": "Deshacer la última jugada", "view": "Ver récords", "exit": "Salir",
        "keys": "Atajos de teclado", "about": "Acerca de Corvella", "file_key": "alt+a",
        "exit_key": "s", "game_over": "Fin de la partida", "you_won": "¡Has ganado!",
        "ok": "Aceptar", "prompt_title": "¡Entras en los récords!", "submit": "Guardar",
        "first_by_moves": "¡1.er\u00a0puesto en jugadas! ¿Cómo te llamas?",
        "first_by_both": "¡1.er\u00a0puesto en jugadas y 1.er\u00a0puesto en tiempo! ¿Cómo "
                         "te llamas?",
        "scores_title": "Corvella – Récords", "scores_ok": "Aceptar",
        "by_moves": "Menos jugadas", "by_time": "Mejor tiempo",
        "places": ["Primero:", "Segundo:", "Tercero:"],
    },
    "it": {
        "moves": "Mosse", "time": "Tempo", "colon": ": ", "tiles": "Tessere",
        "paused": ["In pausa", "Riprendi con F3"],
        "new": "Nuova partita", "pause": "Pausa", "resume": "Riprendi",
        "undo": "Annulla ultima mossa", "view": "Mostra classifica", "exit": "Esci",
        "keys": "Scorciatoie da tastiera", "about": "Informazioni su Corvella",
        "file_key": "alt+f", "exit_key": "e", "game_over": "Fine partita",
        "you_won": "Hai vinto!", "ok": "OK", "prompt_title": "In classifica!", "submit": "Registra",
        "first_by_moves": "Hai conquistato il 1º\u00a0posto per le mosse! Come ti chiami?",
        "first_by_both": "Hai conquistato il 1º\u00a0posto per le mosse e il 1º per il tempo! "
                         "Come ti chiami?",
        "scores_title": "Corvella – Classifica", "scores_ok": "OK",
        "by_moves": "Classifica per mosse", "by_time": "Classifica per tempo",
        "places": ["1º posto:", "2º posto:", "3º posto:"],
    },
    "pt_BR": {
        "moves": "Jogadas", "time": "Tempo", "colon": ": ", "tiles": "Peças",
        "paused": ["Em pausa", "F3 para continuar"],
        "new": "Nova partida", "pause": "Pausar", "resume": "Continuar",
        "undo": "Desfazer última jogada", "view": "Ver recordes", "exit": "Sair",
        "keys": "Atalhos de teclado", "about": "Sobre o Corvella", "file_key": "alt+a",
        "exit_key": "s", "game_over": "Fim de jogo", "you_won": "Você venceu!", "ok": "OK",
        "prompt_title": "Entrou nos recordes!", "submit": "Registrar",
        "first_by_moves": "Você ficou em 1º\u00a0lugar em jogadas! Como você se chama?",
        "first_by_both": "Você ficou em 1º\u00a0lugar em jogadas e em 1º\u00a0lugar em tempo! "
                         "Como você se chama?",
        "scores_title": "Corvella – Recordes", "scores_ok": "OK",
        "by_moves": "Recordes de jogadas", "by_time": "Recordes de tempo",
        "places": ["1º lugar:", "2º lugar:", "3º lugar:"],
    },
    "nl": {
        "moves": "Zetten", "time": "Tijd", "colon": ": ", "tiles": "Tegels",
        "paused": ["Pauze", "Verder met F3"],
        "new": "Nieuw spel", "pause": "Pauzeren", "resume": "Hervatten",
        "undo": "Laatste zet ongedaan maken", "view": "Topscores bekijken", "exit": "Afsluiten",
        "keys": "Sneltoetsen", "about": "Over Corvella", "file_key": "alt+b", "exit_key": "a",
        "game_over": "Spel afgelopen", "you_won": "Je hebt gewonnen!", "ok": "OK",
        "prompt_title": "Nieuwe topscore!", "submit": "Opslaan",
        "first_by_moves": "Je staat op de 1e\u00a0plaats bij de minste zetten! Hoe heet je?",
        "first_by_both": "Je staat op de 1e\u00a0plaats bij de minste zetten en op de "
                         "1e\u00a0plaats bij de snelste tijden! Hoe heet je?",
        "scores_title": "Corvella – Topscores", "scores_ok": "OK",
        "by_moves": "Minste zetten", "by_time": "Snelste tijd",
        "places": ["1e plaats:", "2e plaats:", "3e plaats:"],
    },
    "pl": {
        "moves": "Ruchy", "time": "Czas", "colon": ": ", "tiles": "Kafelki",
        "paused": ["Pauza", "F3 wznawia grę"],
        "new": "Nowa gra", "pause": "Wstrzymaj", "resume": "Wznów",
        "undo": "Cofnij ostatni ruch", "view": "Najlepsze wyniki", "exit": "Zakończ",
        "keys": "Skróty klawiszowe", "about": "O\u00a0programie Corvella", "file_key": "alt+p",
        "exit_key": "z", "game_over": "Koniec gry", "you_won": "Wygrana!", "ok": "OK",
        "prompt_title": "Na liście najlepszych!", "submit": "Zapisz",
        "first_by_moves": "Zdobywasz 1.\u00a0miejsce w\u00a0kategorii ruchów! Jak się nazywasz?",
        "first_by_both": "Zdobywasz 1.\u00a0miejsce w\u00a0kategorii ruchów i\u00a01. "
                         "w\u00a0kategorii czasu! Jak się nazywasz?",
        "scores_title": "Corvella – najlepsze wyniki", "scores_ok": "OK",
        "by_moves": "Najmniej ruchów", "by_time": "Najkrótszy czas",
        "places": ["1. miejsce:", "2. miejsce:", "3. miejsce:"],
    },
    "ru": {
        "moves": "Ходы", "time": "Время", "colon": ": ", "tiles": "Фишки",
        "paused": ["Пауза", "F3\u00a0— продолжить"],
        "new": "Новая игра", "pause": "Пауза", "resume": "Продолжить",
        "undo": "Отменить последний ход", "view": "Рекорды", "exit": "Выход",
        "keys": "Горячие клавиши", "about": "О\u00a0программе Corvella",
        "file_key": "alt+Cyrillic_ef",
        "exit_key": "Cyrillic_ve", "game_over": "Игра окончена", "you_won": "Вы победили!",
        "ok": "OK", "prompt_title": "Вы в\u00a0таблице рекордов!", "submit": "Сохранить",
        "first_by_moves": "Вы заняли 1-е\u00a0место по\u00a0числу ходов! Как вас зовут?",
        "first_by_both": "Вы заняли 1-е\u00a0место по\u00a0числу ходов и\u00a01-е по\u00a0времени! "
                         "Как вас зовут?",
        "scores_title": "Corvella\u00a0— рекорды", "scores_ok": "ОК",
        "by_moves": "По\u00a0числу ходов", "by_time": "По\u00a0времени",
        "places": ["1-е место:", "2-е место:", "3-е место:"],
    },
    "ja": {
        "moves": "手数", "time": "タイム", "colon": ": ", "tiles": "タイル",
        "paused": ["一時停止", "F3キーで再開"],
        "new": "新しいゲーム(N)", "pause": "一時停止(P)", "resume": "再開(R)",
        "undo": "一手戻す(U)", "view": "ハイスコアを表示(V)", "exit": "終了(X)",
        "keys": "ショートカットキー(K)", "about": "Corvellaについて(A)", "file_key": "alt+f",
        "exit_key": "x", "game_over": "ゲーム終了", "you_won": "クリアしました！", "ok": "OK",
        "prompt_title": "ハイスコア達成！", "submit": "登録",
        "first_by_moves": "手数で1位になりました！\u3000お名前は？",
        "first_by_both": "手数で1位、タイムで1位です！\u3000お名前は？",
        "scores_title": "Corvella ハイスコア", "scores_ok": "OK(O)",
        "by_moves": "手数のハイスコア", "by_time": "タイムのハイスコア",
        "places": ["1位:", "2位:", "3位:"],
    },
    "zh_CN": {
        "moves": "步数", "time": "时间", "colon": ": ", "tiles": "方块",
        "paused": ["已暂停", "按F3继续"],
        "new": "新游戏(N)", "pause": "暂停(P)", "resume": "继续(R)",
        "undo": "撤销上一步(U)", "view": "查看高分榜(V)", "exit": "退出(X)",
        "keys": "键盘快捷键(K)", "about": "关于Corvella(A)", "file_key": "alt+f",
        "exit_key": "x", "game_over": "游戏结束", "you_won": "你赢了！", "ok": "确定",
        "prompt_title": "进入高分榜！", "submit": "提交",
        "first_by_moves": "步数榜第1名！请问你的名字是？",
        "first_by_both": "步数榜第1名，用时榜第1名！请问你的名字是？",
        "scores_title": "Corvella高分榜", "scores_ok": "确定(O)",
        "by_moves": "最少步数", "by_time": "最短用时",
        "places": ["第1名：", "第2名：", "第3名："],
    },
    "ar": {
        "moves": "النقلات", "time": "الوقت", "colon": ": ", "tiles": "المربعات",
        "paused": ["متوقفة مؤقتًا", "اضغط F3 للمتابعة"],
        "new": "لعبة جديدة", "pause": "إيقاف مؤقت", "resume": "متابعة",
        "undo": "تراجع عن آخر نقلة", "view": "عرض أفضل النتائج", "exit": "خروج",
        "keys": "اختصارات لوحة المفاتيح", "about": "حول Corvella",
        "file_key": "alt+Arabic_meem", "exit_key": "Arabic_khah", "game_over": "انتهت اللعبة",
        "you_won": "لقد فزت!", "ok": "حسنًا", "prompt_title": "ضمن أفضل النتائج!",
        "submit": "تسجيل الاسم",
        "first_by_moves": "حللت في المركز الأول في النقلات! ما اسمك؟",
        "first_by_both": "حللت في المركز الأول في النقلات والمركز الأول في الوقت! ما اسمك؟",
        "scores_title": "أفضل نتائج Corvella", "scores_ok": "حسنًا",
        "by_moves": "أقل النقلات", "by_time": "أسرع وقت",
        "places": ["المركز الأول:", "المركز الثاني:", "المركز الثالث:"],
        "rtl": True,
    },
}
# The language of this run's texts; main() chooses it.
SAYS = LANGUAGES["en"]
# The cell an arrow key asks to slide, relative to the blank.
ARROW_TARGET = {"Left": 1, "Up": 4, "Right": -1, "Down": -4}


class CheckFailed(Exception):
    pass


def fail(message):
    raise CheckFailed(message)


def log(message):
    print(f"e2e: {message}", flush=True)


def wait_for(what, probe, timeout=TIMEOUT):
    """Calls probe until it returns something other than None, and returns that.

    A probe may raise while the tree changes under it (a window closing); that counts as not yet.
    After timeout seconds the check fails, naming what was awaited and what was last seen.
    """
    deadline = time.monotonic() + timeout
    last = "nothing"
    while True:
        try:
            result = probe()
            if result is not None:
                return result
            last = "a different state"
        except CheckFailed as error:
            last = str(error)
        except Exception as error:  # AT-SPI errors while objects come and go
            last = f"{type(error).__name__}: {error}"
        if time.monotonic() > deadline:
            fail(f"gave up after {timeout:.0f} s waiting for {what}; last seen: {last}")
        time.sleep(POLL)


def holds_for(what, seconds, check):
    """Reads the window with check for seconds, failing at the first reading that is wrong.

    check returns None while all is as it should be, or a message saying what went wrong.
    A real clock that stands still can only be seen doing so over a stretch of real time; every
    reading in that stretch is compared, so a correct game passes however slow the machine is.
    """
    deadline = time.monotonic() + seconds
    readings = 0
    while readings == 0 or time.monotonic() < deadline:
        problem = check()
        if problem is not None:
            fail(f"{what}: {problem}")
        readings += 1
        time.sleep(POLL)
    return readings


def board_text(board):
    rows = (board[r * 4 : r * 4 + 4] for r in range(4))
    return " / ".join(" ".join(f"{n or '.':>2}" for n in row) for row in rows)


# --- Reading the windows through AT-SPI ------------------------------------------------------


def has_state(acc, state):
    return acc.getState().contains(state)


def showing(acc):
    return has_state(acc, pyatspi.STATE_SHOWING)


def enabled(acc):
    return has_state(acc, pyatspi.STATE_ENABLED)


def children(acc):
    return [acc.getChildAtIndex(i) for i in range(acc.childCount)]


def descendants(acc):
    for child in children(acc):
        yield child
        yield from descendants(child)


def extents(acc):
    box = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def centre(acc):
    x, y, width, height = extents(acc)
    return x + width // 2, y + height // 2


def text_of(acc):
    text = acc.queryText()
    return text.getText(0, text.characterCount)


def find_application(pid):
    for app in children(pyatspi.Registry.getDesktop(0)):
        if app is not None and app.get_process_id() == pid:
            # Every property is read afresh from the game: nothing here listens to change events
            # that would keep a cache up to date.
            app.set_cache_mask(pyatspi.cache.NONE)
            return app
    return None


def top_window(app, title):
    """The game's showing top-level window with this title, or None."""
    for window in children(app):
        if window.name == title and showing(window):
            return window
    return None


def describe_tree(acc, depth=0, lines=None):
    """The accessibility tree below acc, one line per object, for failure reports."""
    lines = [] if lines is None else lines
    try:
        flags = ["showing" if showing(acc) else "hidden"]
        flags += [] if enabled(acc) else ["disabled"]
        flags += ["active"] if has_state(acc, pyatspi.STATE_ACTIVE) else []
        flags += ["focused"] if has_state(acc, pyatspi.STATE_FOCUSED) else []
        lines.append(f"{'  ' * depth}{acc.getRoleName()} '{acc.name}' {','.join(flags)}")
        for child in children(acc):
            describe_tree(child, depth + 1, lines)
    except Exception as error:
        lines.append(f"{'  ' * depth}(unreadable: {error})")
    return lines


def title_pattern(title):
    """A pattern for xdotool that matches the window title exactly, as far as it can: xdotool
    matches bytes in the C locale, so each character beyond ASCII matches any run of them."""
    return "^" + "".join(re.escape(c) if ord(c) < 128 else ".*" for c in title) + "$"


def window_name(window):
    """The title of an X window, as the game set it (xdotool prints its bytes as they are)."""
    result = subprocess.run(["xdotool", "getwindowname", window], capture_output=True,
                            timeout=30)
    return result.stdout.decode("utf-8", "replace").rstrip("\n")


def language_of_environment():
    """The language whose texts the game shows in this environment, as the locale names it."""
    for variable in ("LC_ALL", "LC_MESSAGES", "LANG"):
        value = os.environ.get(variable)
        if value:
            # pt_BR.UTF-8 speaks pt_BR; de_AT.UTF-8 speaks de.
            country = re.split(r"[.@]", value)[0]
            language = country.split("_")[0]
            return next((name for name in (country, language) if name in LANGUAGES), "en")
    return "en"


def moves_text(moves):
    """The moves label for a count, 'Moves: 12' in English."""
    return f"{SAYS['moves']}{SAYS['colon']}{moves}"


def moves_of(text):
    """The move count a player reads from the moves label, or None when it shows none."""
    match = re.fullmatch(re.escape(SAYS["moves"] + SAYS["colon"]) + r"(\d+)", text)
    return int(match.group(1)) if match else None


def seconds_of(time_text):
    """Seconds of a time text 'Time: m:ss' (the minutes may run past 59)."""
    match = re.fullmatch(re.escape(SAYS["time"] + SAYS["colon"]) + r"(\d+):([0-5]\d)", time_text)
    if not match:
        fail(f"the time text '{time_text}' is not '{SAYS['time']}{SAYS['colon']}m:ss'")
    return int(match.group(1)) * 60 + int(match.group(2))


@dataclass
class MainView:
    """What the main window shows at one moment."""

    moves_text: str
    time_text: str
    names: list  # accessible name of each tile button, cells 0..15 in row order
    showing: list
    enabled: list
    menu: dict  # menu item name -> enabled

    @property
    def board(self):
        """The board as numbers, 0 for a button without a number."""
        return [int(name) if name.isdigit() else 0 for name in self.names]

    def describe(self):
        return f"'{self.moves_text}', '{self.time_text}', board [{board_text(self.board)}]"


MENU_ROLES = (
    pyatspi.ROLE_MENU_BAR,
    pyatspi.ROLE_MENU,
    pyatspi.ROLE_POPUP_MENU,
    pyatspi.ROLE_SEPARATOR,
)


class MainWindow:
    """The main window's objects, found once; their names and states are read on each call."""

    def __init__(self, app):
        self.frame = top_window(app, "Corvella")
        if self.frame is None:
            fail("the main window 'Corvella' is not showing")
        self.moves = self.time = self.tiles = self.key_catcher = self.board = None
        self.menu_items = []
        for acc in descendants(self.frame):
            role, name = acc.getRole(), acc.name
            if role == pyatspi.ROLE_LABEL and name.startswith(SAYS["moves"]):
                self.moves = acc
            elif role == pyatspi.ROLE_LABEL and name.startswith(SAYS["time"]):
                self.time = acc
            elif name == SAYS["tiles"] and self.tiles is None:
                self.board = acc
                self.tiles = [b for b in children(acc) if b.getRole() == pyatspi.ROLE_PUSH_BUTTON]
            elif role == pyatspi.ROLE_MENU_ITEM:
                self.menu_items.append(acc)
            elif (
                self.key_catcher is None
                and role not in MENU_ROLES
                and role != pyatspi.ROLE_PUSH_BUTTON
                and has_state(acc, pyatspi.STATE_FOCUSABLE)
            ):
                self.key_catcher = acc  # the invisible target of the arrow keys
        if self.moves is None or self.time is None:
            fail(f"the main window has no '{SAYS['moves']}' and '{SAYS['time']}' labels")
        if self.tiles is None or len(self.tiles) != 16:
            fail(f"the '{SAYS['tiles']}' frame does not hold 16 buttons: {self.tiles}")
        if self.key_catcher is None:
            fail("the main window has nothing that takes the arrow keys")

    def board_and_moves(self):
        """The quick reading used while waiting for a move: the board, and the move count as a
        player reads it from the moves label."""
        names = [tile.name for tile in self.tiles]
        return [int(n) if n.isdigit() else 0 for n in names], moves_of(self.moves.name)

    def read(self):
        menu = {}
        for item in self.menu_items:
            menu[item.name] = enabled(item)
        return MainView(
            moves_text=self.moves.name,
            time_text=self.time.name,
            names=[tile.name for tile in self.tiles],
            showing=[showing(tile) for tile in self.tiles],
            enabled=[enabled(tile) for tile in self.tiles],
            menu=menu,
        )

    def showing_on_board(self):
        """The names of everything showing on the board, in the tree's order."""
        return [acc.name for acc in descendants(self.board) if showing(acc)]

    def tile_centre(self, cell):
        return centre(self.tiles[cell])

    def menu_item(self, name):
        return next((item for item in self.menu_items if item.name == name), None)


# --- Driving the windows with xdotool ----------------------------------------------------------


def xdotool(*args):
    result = subprocess.run(["xdotool", *args], capture_output=True, text=True, timeout=30)
    if result.returncode != 0:
        fail(f"xdotool {' '.join(args)} failed: {result.stderr.strip()}")
    return result.stdout


def key(name):
    xdotool("key", name)


KEYMAP_HOLDS = {}  # xdotool key name -> whether the keyboard map holds its key, once asked
# Every key pressed by press_until, with the presses it took, for the log.
KEY_PRESSES = []


def in_keymap(name):
    """Whether the display's keyboard map holds the key of an xdotool key name ("alt+f", "x",
    "alt+Cyrillic_ef": the last part names it), so that xdotool sends it as it is."""
    if name not in KEYMAP_HOLDS:
        x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x11.XStringToKeysym.restype = ctypes.c_ulong
        x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
        x11.XKeysymToKeycode.restype = ctypes.c_ubyte
        x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        display = x11.XOpenDisplay(None)
        if not display:
            fail(f"cannot open the display {os.environ.get('DISPLAY')} to read its keyboard map")
        try:
            keysym = x11.XStringToKeysym(name.split("+")[-1].encode("ascii"))
            if keysym == 0:
                fail(f"internal: xdotool's key name '{name}' names no key")
            KEYMAP_HOLDS[name] = x11.XKeysymToKeycode(display, keysym) != 0
        finally:
            x11.XCloseDisplay(display)
    return KEYMAP_HOLDS[name]


def press_until(name, what, probe, tries=3):
    """Presses a key until probe returns something other than None, and returns that, waiting
    half the usual time after each press; fails naming `what` after the last try. The presses it
    took go to KEY_PRESSES.

    A key the keyboard map holds is pressed once: the game must take it the first time, and a
    second press would hide a game that lost the first. A key the map lacks (a Cyrillic letter on
    Xvfb's US map) is bound by xdotool to a spare key only for the moment of the press; a busy
    game may read the map after the binding is undone and see no letter at all. That loss is the
    key map's, not the game's, so such a key is pressed again, up to `tries` times.
    """
    tries = 1 if in_keymap(name) else tries
    for attempt in range(1, tries + 1):
        key(name)
        try:
            found = wait_for(what, probe, TIMEOUT if tries == 1 else TIMEOUT / 2)
            KEY_PRESSES.append((name, attempt))
            return found
        except CheckFailed as error:
            if attempt == tries:
                bound = " once" if tries == 1 else f" {tries} times, bound by xdotool each time"
                fail(f"{error} (the key {name} pressed{bound})")
            log(f"{name}, a key the keyboard map lacks, pressed once more: {what} had not come")


def click(point):
    xdotool("mousemove", "--sync", str(point[0]), str(point[1]), "click", "1")


# Bits of _MOTIF_WM_HINTS, the hints a window manager reads for a window's buttons: which fields
# are set, then the functions and the decorations it allows.
MWM_HINTS_FUNCTIONS, MWM_HINTS_DECORATIONS = 1, 2
MWM_FUNC_ALL, MWM_FUNC_RESIZE, MWM_FUNC_MINIMIZE, MWM_FUNC_MAXIMIZE = 1, 2, 8, 16
MWM_DECOR_ALL, MWM_DECOR_MINIMIZE, MWM_DECOR_MAXIMIZE = 1, 32, 64


def check_dialog_hints(window, title):
    """The X window is a dialog with no minimise or maximise button that can still be resized."""
    result = subprocess.run(
        ["xprop", "-id", window, "_NET_WM_WINDOW_TYPE", "_MOTIF_WM_HINTS"],
        capture_output=True, text=True, timeout=30,
    ).stdout
    motif = re.search(r"_MOTIF_WM_HINTS\(_MOTIF_WM_HINTS\) = (.*)", result)
    if "_NET_WM_WINDOW_TYPE_DIALOG" not in result or motif is None:
        fail(f"'{title}' is not marked as a dialog with window-manager hints: {result!r}")
    flags, functions, decorations = (int(v, 0) for v in motif.group(1).split(", ")[:3])
    allowed = functions if flags & MWM_HINTS_FUNCTIONS else MWM_FUNC_ALL
    shown = decorations if flags & MWM_HINTS_DECORATIONS else MWM_DECOR_ALL
    if (allowed & (MWM_FUNC_ALL | MWM_FUNC_MINIMIZE | MWM_FUNC_MAXIMIZE)
            or shown & (MWM_DECOR_ALL | MWM_DECOR_MINIMIZE | MWM_DECOR_MAXIMIZE)
            or not allowed & MWM_FUNC_RESIZE):
        fail(f"'{title}' should offer resizing and no minimise or maximise: {motif.group(0)}")
    log(f"'{title}' is a dialog: {motif.group(0)}")


# --- Driving the windows through their accessible actions --------------------------------------


def action_names(acc):
    action = acc.queryAction()
    return [action.getName(i) for i in range(action.nActions)]


def try_action(acc, name):
    """Invokes the named action of acc when it offers one; tells whether it did."""
    names = action_names(acc)
    if name not in names:
        return False
    acc.queryAction().doAction(names.index(name))
    return True


def do_action(acc, name):
    """Invokes the named action of acc, which must offer it."""
    if not try_action(acc, name):
        fail(f"the {acc.getRoleName()} '{acc.name}' offers no '{name}' action: {action_names(acc)}")


def button(window, name):
    """The push button of this name in window."""
    for acc in descendants(window):
        if acc.getRole() == pyatspi.ROLE_PUSH_BUTTON and acc.name == name:
            return acc
    fail(f"the window '{window.name}' has no button '{name}'")


# --- The Wayland window, as the game's protocol log tells it ------------------------------------

# "[ 272075.951]  -> xdg_toplevel@14.set_app_id("corvella")": a request the game sent, or without
# the arrow an event it received; the time is padded with spaces to seven digits. Newer libwayland
# (Debian 13's) names the event queue in braces after the time, writes an object as
# "xdg_toplevel#14", and marks an event for an object already gone as "discarded".
PROTOCOL_LINE = re.compile(
    r"^\[\s*[\d.]+\]\s+(?:\{[^}]*\}\s+)?(?:discarded\s+)?(->\s+)?(\w+)[@#](\d+)\.(\w+)\((.*)\)$"
)
OBJECT_ID = re.compile(r"[@#](\d+)")


def wayland_toplevel(protocol_log, title):
    """What the game's Wayland protocol log (WAYLAND_DEBUG=client) tells of its toplevel titled
    title: a pair (app_id, shown), shown being True once the compositor has said that the window's
    surface entered an output. None while the log holds no such toplevel."""
    surface_of = {}  # xdg_surface id -> wl_surface id
    toplevel_of = {}  # xdg_toplevel id -> xdg_surface id
    app_ids = {}
    found = None  # the wl_surface id of the toplevel titled `title`
    entered = set()  # wl_surface ids the compositor put on an output
    for line in protocol_log.splitlines():
        match = PROTOCOL_LINE.match(line)
        if not match:
            continue
        sent, interface, oid, message, args = match.groups()
        ids = OBJECT_ID.findall(args)
        if sent and interface == "xdg_wm_base" and message == "get_xdg_surface":
            surface_of[ids[0]] = ids[1]
        elif sent and interface == "xdg_surface" and message == "get_toplevel":
            toplevel_of[ids[0]] = oid
        elif sent and interface == "xdg_toplevel" and message == "set_app_id":
            app_ids[oid] = args.strip('"')
        elif sent and interface == "xdg_toplevel" and message == "set_title" and found is None:
            if args == f'"{title}"' and oid in toplevel_of:
                found = (oid, surface_of.get(toplevel_of[oid]))
        elif not sent and interface == "wl_surface" and message == "enter":
            entered.add(oid)
    if found is None:
        return None
    return app_ids.get(found[0]), found[1] in entered


def desktop_icon(applications, app_id):
    """The icon files that the desktop entry named by app_id points at, as a desktop would find
    them: APPLICATIONS/<app_id>.desktop, its Icon key, that icon in the hicolor theme beside it."""
    entry = os.path.join(applications, f"{app_id}.desktop")
    if not os.path.isfile(entry):
        held = sorted(os.listdir(applications)) if os.path.isdir(applications) else []
        fail(f"the app_id '{app_id}' names no desktop entry: {applications} holds {held}")
    with open(entry, encoding="utf-8") as file:
        icon = next((line[5:].strip() for line in file if line.startswith("Icon=")), "")
    if not icon:
        fail(f"{entry} names no icon")
    theme = os.path.join(os.path.dirname(applications), "icons", "hicolor")
    found = []
    for size in sorted(os.listdir(theme)) if os.path.isdir(theme) else []:
        for ext in ("png", "svg"):
            path = os.path.join(theme, size, "apps", f"{icon}.{ext}")
            if os.path.isfile(path):
                found.append(path)
    if not found:
        fail(f"the icon '{icon}' of {entry} is not in the hicolor theme at {theme}")
    return found


# --- The rules of a move, to know what each must do to the board -------------------------------


def slid(board, target):
    """The board after a request to slide the tile at cell target, or None when that is no move."""
    blank = board.index(0)
    if not 0 <= target <= 15 or target == blank:
        return None
    if target // 4 == blank // 4:
        step = 1
    elif target % 4 == blank % 4:
        step = 4
    else:
        return None
    step = step if target > blank else -step
    after = list(board)
    cell = blank
    while cell != target:
        after[cell] = after[cell + step]
        cell += step
    after[target] = 0
    return after


# --- The game ------------------------------------------------------------------------------------


class Game:
    def __init__(self, executable, solver, applications=None, player=None, log_path=None):
        self.executable = executable
        self.solver = solver
        # On Wayland, where the installed desktop entries are; None on X11.
        self.applications = applications
        self.wayland = applications is not None
        # A player of an installed game, whose score file others share; None for the whole check
        # of a game alone in its folder.
        self.shared = player is not None
        self.player = player or PLAYER
        # Keys and clicks reach only an X11 client; anywhere else, and for a player of an
        # installed game, everything goes through accessible actions.
        self.by_actions = self.wayland or self.shared
        self.folder = os.path.dirname(executable)
        self.log_path = log_path or os.path.join(os.path.dirname(self.folder), "game.log")
        self.process = None
        self.log_file = None
        self.app = None
        self.main = None
        self.window = None  # X window of the main window
        self.board = None  # what the board must show, following every move by the rules
        self.last_board = None  # the board before the last move, which undo brings back
        self.moves = 0  # what the moves text must count

    # Start-up and windows ----------------------------------------------------------------

    def start(self):
        if not self.shared and os.listdir(self.folder) != [os.path.basename(self.executable)]:
            held = sorted(os.listdir(self.folder))
            fail(f"the game's folder must hold only the game; it holds {held}")
        self.log_file = open(self.log_path, "w")
        self.process = subprocess.Popen(
            [self.executable], cwd=self.folder, stdout=self.log_file, stderr=subprocess.STDOUT
        )

        def on_bus():  # or False once the game has ended: no use waiting then
            ended = self.process.poll() is not None
            return False if ended else find_application(self.process.pid)

        app = wait_for("the game on the accessibility bus", on_bus, START_TIMEOUT)
        if app is False:
            fail(f"the game ended with status {self.process.returncode} before it showed")
        self.app = app

        def laid_out():
            main = MainWindow(self.app)
            return main if moves_of(main.moves.name) is not None else None

        self.main = wait_for("the main window with its labels and tiles", laid_out, START_TIMEOUT)
        if self.wayland:
            self.check_wayland_window()
        elif not self.by_actions:
            self.window = self.x_window("Corvella")
            self.activate(self.window, self.main.frame)
        return self.main.read()

    def check_wayland_window(self):
        """The main window is a Wayland toplevel that the compositor shows, and its app_id leads
        through the installed desktop entry to the installed icon."""

        def mapped():
            with open(self.log_file.name, encoding="utf-8", errors="replace") as file:
                toplevel = wayland_toplevel(file.read(), "Corvella")
            return toplevel if toplevel is not None and toplevel[1] else None

        try:
            app_id, _ = wait_for("the compositor to show the window 'Corvella'", mapped)
        except CheckFailed as error:
            fail(f"{error}; the game is no Wayland client, or its window was never shown")
        if not app_id:
            fail("the window 'Corvella' was shown without an app_id")
        icons = desktop_icon(self.applications, app_id)
        log(
            f"Wayland window shown by the compositor; app_id '{app_id}' -> {app_id}.desktop -> "
            f"{len(icons)} icon files"
        )

    def x_window(self, title):
        """The X window of the game with this title, once it is mapped."""

        def probe():
            found = subprocess.run(
                ["xdotool", "search", "--all", "--onlyvisible", "--pid", str(self.process.pid),
                 "--name", title_pattern(title)],
                capture_output=True, text=True, timeout=30,
            ).stdout.split()
            # The pattern matches any run of characters beyond ASCII, so the title is compared
            # whole: a title of such characters alone would match every window of the game.
            return next((window for window in found if window_name(window) == title), None)

        return wait_for(f"the X window '{title}'", probe)

    def activate(self, window, acc):
        """Gives an X window the keyboard focus and waits until the game has made it active.

        Xvfb runs no window manager, so the focus goes only where it is put; keys sent before the
        game has taken a window as active would go to the one before. Actions need no focus, so
        where the game is driven by them there is nothing to do.
        """
        if self.by_actions:
            return
        xdotool("windowfocus", "--sync", window)
        wait_for(
            f"'{acc.name}' to become the active window",
            lambda: True if has_state(acc, pyatspi.STATE_ACTIVE) else None,
        )

    def dialog(self, title, what):
        return wait_for(f"{what} (a window titled '{title}')", lambda: top_window(self.app, title))

    def wait_closed(self, title, how):
        wait_for(
            f"the window '{title}' to close on {how}",
            lambda: True if top_window(self.app, title) is None else None,
        )

    def keys_ready(self):
        """Waits until the arrow keys reach the board: its key target holds the focus."""
        wait_for(
            "the keyboard focus on the board",
            lambda: True if has_state(self.main.key_catcher, pyatspi.STATE_FOCUSED) else None,
        )

    # Moves ---------------------------------------------------------------------------------

    def expect(self, board, moves):
        self.board, self.moves = board, moves

    def apply(self, cell):
        """Follows a request to slide the tile at cell; True when the rules make it a move."""
        after = slid(self.board, cell)
        if after is None:
            return False
        self.last_board = self.board
        self.expect(after, self.moves + 1)
        return True

    def shown(self, what, before=None):
        """Waits until the window shows the expected board and count, then checks every tile."""
        expected = (self.board, self.moves)
        try:
            wait_for(what, lambda: True if self.main.board_and_moves() == expected else None)
        except CheckFailed:
            view = self.main.read()
            was = f" (before it: [{board_text(before[0])}], '{moves_text(before[1])}')" if before else ""
            fail(
                f"{what}: expected [{board_text(self.board)}], '{moves_text(self.moves)}'{was}; "
                f"the window shows {view.describe()}"
            )
        view = self.main.read()
        self.check_playing(view, what)
        return view

    def check_playing(self, view, what):
        """The expected board and count, with every tile but the blank showing and enabled."""
        if view.board != self.board or view.moves_text != moves_text(self.moves):
            fail(
                f"{what}: expected [{board_text(self.board)}], '{moves_text(self.moves)}'; "
                f"the window shows {view.describe()}"
            )
        blank = self.board.index(0)
        for cell in range(16):
            if cell == blank:
                if view.names[cell] or view.showing[cell]:
                    name = view.names[cell]
                    fail(f"{what}: the blank (cell {cell}) is showing or named '{name}'")
            elif not (view.showing[cell] and view.enabled[cell]):
                fail(f"{what}: tile {view.names[cell]} in cell {cell} is not showing and enabled")

    def press(self, cell, by_action=False):
        """A click on the tile at cell, or its accessible "Press" action (by_action, and always
        where keys and clicks cannot be sent); returns the state before it."""
        before = (self.board, self.moves)
        tile = self.main.tiles[cell]
        point = None if by_action or self.by_actions else self.main.tile_centre(cell)
        self.apply(cell)
        if point is None:
            do_action(tile, "Press")
        else:
            click(point)
        return before

    def arrow(self, name):
        """An arrow key on the board; returns the state before it. Where no key can be sent (on
        Wayland), the accessible press of the tile the key would slide, if there is one."""
        before = (self.board, self.moves)
        target = self.board.index(0) + ARROW_TARGET[name]
        if self.by_actions:
            if 0 <= target <= 15:
                self.press(target)
            return before
        self.keys_ready()
        self.apply(target)
        key(name)
        return before

    def command(self, item, keys):
        """A menu command: its shortcut keys on X11, otherwise its menu item's action."""
        if self.by_actions:
            found = self.main.menu_item(item)
            if found is None:
                fail(f"the menu has no item '{item}': {self.main.read().menu}")
            do_action(found, "Press")
        else:
            key(keys)

    def close_dialog(self, title, window, name):
        """Closes a dialog by its button `name`: Return on X11, otherwise the button's action."""
        if self.by_actions:
            do_action(button(window, name), "Press")
            how = f"its '{name}' button's action"
        else:
            self.activate(self.x_window(title), window)
            key("Return")
            how = "Return"
        self.wait_closed(title, how)

    def move_by_mouse(self, cell):
        tile = self.board[cell]
        before = self.press(cell)
        if self.moves == before[1]:
            fail(f"internal: a click on cell {cell} is no move")
        return self.shown(f"a {self.press_name()} on tile {tile} (cell {cell})", before)

    def move_by_action(self, cell):
        tile = self.board[cell]
        before = self.press(cell, by_action=True)
        if self.moves == before[1]:
            fail(f"internal: the press of cell {cell} is no move")
        return self.shown(f"the accessible press of tile {tile} (cell {cell})", before)

    def press_name(self):
        return "accessible press" if self.by_actions else "click"

    def move_by_key(self, name):
        before = self.arrow(name)
        if self.moves == before[1]:
            fail(f"internal: {name} is no move")
        what = f"the accessible press for {name}" if self.by_actions else f"the {name} arrow key"
        return self.shown(what, before)

    def any_arrow(self):
        """An arrow key that moves a tile now."""
        for name, offset in ARROW_TARGET.items():
            if slid(self.board, self.board.index(0) + offset) is not None:
                return name
        fail("internal: no arrow key moves a tile")

    # The whole game --------------------------------------------------------------------------

    def play(self):
        view = self.start()
        log(f"started: {view.describe()}")
        self.check_start(view)
        self.check_moves()
        self.check_undo()
        self.check_pause()
        self.solve()
        self.check_win()
        self.check_after_win()
        self.exit()

    def check_start(self, view):
        if view.moves_text != moves_text(0):
            fail(f"a new game shows '{view.moves_text}', not '{moves_text(0)}'")
        seconds_of(view.time_text)  # in the form 'Time: m:ss'
        if sorted(view.board) != list(range(16)) or view.board[15] != 0:
            fail(
                "a new game must show tiles 1 to 15 once each and the blank bottom-right: "
                f"{view.describe()}"
            )
        self.expect(view.board, 0)
        self.check_playing(view, "a new game")
        items = [SAYS[item] for item in ("new", "pause", "undo", "view", "exit", "keys", "about")]
        for item in items:
            if not view.menu.get(item):
                fail(f"a new game has no enabled menu item '{item}' (menu items: {view.menu})")
        if SAYS["resume"] in view.menu:
            fail(f"a new game offers '{SAYS['resume']}'")

    def check_moves(self):
        """Moves by key and mouse, single and multi-tile, and requests that are no move."""
        self.move_by_key("Right")  # blank at 15: the tile left of it moves right
        self.move_by_mouse(2)  # top of the blank's column: three tiles slide down
        self.move_by_key("Left")  # the tile right of the blank moves left
        self.move_by_mouse(0)  # far end of the top row: three tiles slide right
        # With the blank top-left, cell 5 is in neither its row nor its column, and Right asks
        # for a tile left of the blank: neither is a move, which the next move's count shows.
        self.press(5)
        self.arrow("Right")
        self.move_by_key("Up")  # the tile below the blank moves up
        self.move_by_mouse(7)  # far end of the blank's row: three tiles slide left
        # The tiles' accessible action, as voice control and switch access use it, on a single
        # tile and on two at once, and on a tile out of line, which is no move.
        self.move_by_action(6)  # the tile left of the blank
        self.press(0, by_action=True)
        view = self.move_by_action(4)  # far end of the blank's row: two tiles slide right
        how = "accessible action" if self.by_actions else "mouse, key and accessible action"
        log(f"moves by {how}: {view.describe()}")

    def check_undo(self):
        before = (self.board, self.moves)
        self.command(SAYS["undo"], "ctrl+z")
        self.expect(self.last_board, self.moves - 1)
        self.shown("Undo after a two-tile slide", before)
        # Only one move can be undone: a second undo does nothing, which the next move's count
        # and board show.
        self.command(SAYS["undo"], "ctrl+z")
        view = self.move_by_key(self.any_arrow())
        log(f"undo, a second undo, one more move: {view.describe()}")

    def check_pause(self):
        before = self.main.read()
        self.check_playing(before, "before the pause")
        # A key, a click and an accessible press that would each move a tile, tried while paused.
        arrow = self.any_arrow()
        target = self.board.index(0) + ARROW_TARGET[arrow]
        point = self.main.tile_centre(target)
        self.command(SAYS["pause"], "F3")

        def paused():
            view = self.main.read()
            hidden = not any(view.names) and not any(view.showing)
            said = self.main.showing_on_board() == SAYS["paused"]
            resume = SAYS["resume"] in view.menu and SAYS["pause"] not in view.menu
            return view if hidden and said and resume else None

        try:
            view = wait_for("the paused board", paused)
        except CheckFailed:
            view = self.main.read()
            fail(
                "Pause did not pause: expected every tile hidden without a name, only "
                f"{SAYS['paused']} showing on the board and the Game menu offering "
                f"'{SAYS['resume']}'; tile "
                f"names {view.names}, showing {view.showing}, on the board "
                f"{self.main.showing_on_board()}, menu {view.menu}"
            )
        if view.moves_text != before.moves_text:
            fail(f"pausing changed '{before.moves_text}' to '{view.moves_text}'")
        frozen = view.time_text
        # While paused the arrow keys and the board do nothing, and the clock stands still over
        # 2.5 s (five of its ticks). The board after resuming shows again that the key, the click
        # and the accessible press, handled before the resume, moved nothing.
        if not self.by_actions:
            key(arrow)
            click(point)
        offered = try_action(self.main.tiles[target], "Press")

        def still_paused():
            view = self.main.read()
            if view.time_text != frozen:
                return f"the clock ran: '{frozen}' became '{view.time_text}'"
            if any(view.names) or any(view.showing) or view.moves_text != before.moves_text:
                return f"the board changed: {view.describe()}, tiles showing {view.showing}"
            return None

        readings = holds_for("while paused", 2.5, still_paused)
        log(
            f"paused: every tile hidden and unnamed, {SAYS['paused']} on the board, clock frozen "
            f"at '{frozen}' over {readings} readings, '{SAYS['resume']}' offered; a tile's "
            "accessible press "
            f"{'was offered and moved nothing' if offered else 'is not offered'}"
        )

        self.command(SAYS["resume"], "F3")

        def resumed():
            view = self.main.read()
            back = view.board == before.board and view.moves_text == before.moves_text
            pausable = SAYS["pause"] in view.menu and SAYS["resume"] not in view.menu
            return view if back and pausable else None

        try:
            view = wait_for("the board back after the pause", resumed)
        except CheckFailed:
            view = self.main.read()
            fail(
                "Resume did not resume: expected the board as before the pause, "
                f"{before.describe()}, and the menu item '{SAYS['pause']}'; the window shows "
                f"{view.describe()}, menu {view.menu}"
            )
        self.check_playing(view, "after resuming")
        left = [name for name in self.main.showing_on_board() if name in SAYS["paused"]]
        if left:
            fail(f"after resuming the board still shows {left}")
        wait_for(
            f"the clock to run again after '{frozen}'",
            lambda: True if self.main.time.name != frozen else None,
        )
        log(f"resumed: {view.describe()}")

    # Solving -------------------------------------------------------------------------------

    def solution(self, board):
        line = " ".join(str(n) for n in board) + "\n"
        result = subprocess.run(
            [self.solver], input=line, capture_output=True, text=True, timeout=240
        )
        fields = result.stdout.split()
        if result.returncode != 0 or len(fields) < 3:
            fail(f"the solver rejected the board [{board_text(board)}]: {result.stderr.strip()}")
        tiles = [int(tile) for tile in fields[3:]]
        if len(tiles) != int(fields[0]):
            fail(f"the solver printed {len(tiles)} tiles for a solution of {fields[0]} moves")
        return tiles

    def solve(self):
        view = self.main.read()
        self.check_playing(view, "before solving")
        tiles = self.solution(view.board)
        log(f"solving in {len(tiles)} moves: {' '.join(map(str, tiles))}")
        for step, tile in enumerate(tiles):
            cell = self.board.index(tile)
            # Mouse, keys and accessible presses in turn, so each plays a long stretch of the
            # game; where keys and clicks cannot be sent, accessible presses alone.
            if self.by_actions or step % 3 == 2:
                before = self.press(cell, by_action=True)
                what = f"move {step + 1} of the solution, the accessible press of tile {tile}"
            elif step % 3 == 0:
                before = self.press(cell)
                what = f"move {step + 1} of the solution, a click on tile {tile}"
            else:
                name = next(n for n, o in ARROW_TARGET.items() if self.board.index(0) + o == cell)
                before = self.arrow(name)
                what = f"move {step + 1} of the solution, the {name} key for tile {tile}"
            if self.moves == before[1]:
                fail(f"internal: the solver's tile {tile} is no move on [{board_text(before[0])}]")
            if step < len(tiles) - 1:  # the last move ends the game, checked with the message
                self.shown(what, before)
        if self.board != SOLVED:
            fail(f"internal: the solution leaves [{board_text(self.board)}]")

    # The end of the game -------------------------------------------------------------------

    def check_win(self):
        """'You won!', the name prompt and the high-score window, each closed by keyboard (on
        Wayland, by the actions of their buttons)."""
        won, over, ok = SAYS["you_won"], SAYS["game_over"], SAYS["ok"]
        box = self.dialog(over, f"the '{won}' message after the last move")
        texts = [acc.name for acc in descendants(box)]
        if won not in texts or ok not in texts:
            fail(f"the '{over}' message shows {texts}, not '{won}' with an '{ok}' button")
        view = self.main.read()
        if view.board != SOLVED or moves_of(view.moves_text) != self.moves:
            fail(
                f"behind '{won}' the window shows {view.describe()}, not the solved board "
                f"and '{moves_text(self.moves)}'"
            )
        log(f"'{won}' over {view.describe()}")
        self.close_dialog(over, box, ok)

        # The clock stopped when the message closed: the time text now holds the game's time.
        prompt = self.dialog(SAYS["prompt_title"], "the name prompt")
        view = self.main.read()
        self.moves_text, self.time_text = view.moves_text, view.time_text
        self.seconds = seconds_of(self.time_text)
        self.by_time = self.seconds < 600  # faster than the default table's 10:00
        message = SAYS["first_by_both"] if self.by_time else SAYS["first_by_moves"]
        texts = [acc.name for acc in descendants(prompt)]
        if message not in texts:
            fail(f"the name prompt does not read '{message}'; it shows {texts}")
        if SAYS["submit"] not in texts:
            fail(f"the name prompt has no '{SAYS['submit']}' button: {texts}")
        entry = self.name_box(prompt)
        initial = text_of(entry)
        text = entry.queryText()
        selection = tuple(text.getSelection(0)) if text.getNSelections() == 1 else None
        if initial != "Made by: Vessimo" or selection != (0, len(initial)):
            fail(
                "the name box should hold 'Made by: Vessimo', all selected; it holds "
                f"'{initial}', selected {selection}"
            )
        log(f"name prompt: '{message}'")
        if not self.wayland and not self.shared:
            check_dialog_hints(self.x_window(SAYS["prompt_title"]), SAYS["prompt_title"])
        self.enter_name(prompt, entry)
        self.close_dialog(SAYS["prompt_title"], prompt, SAYS["submit"])

        scores = self.dialog(SAYS["scores_title"], "the high-score window after the name")
        self.check_scores(scores)
        self.close_dialog(SAYS["scores_title"], scores, SAYS["scores_ok"])

    def name_box(self, prompt):
        entry = next((a for a in descendants(prompt) if a.getRole() == pyatspi.ROLE_TEXT), None)
        if entry is None:
            fail(f"the name prompt has no text box: {[acc.name for acc in descendants(prompt)]}")
        return entry

    def enter_name(self, prompt, entry):
        """Types the player's name into the name box: keys on X11, otherwise through its editable
        text."""
        if self.by_actions:
            if not entry.queryEditableText().setTextContents(self.player):
                fail("the name box refused its text through AT-SPI")
        else:
            self.activate(self.x_window(SAYS["prompt_title"]), prompt)
            wait_for(
                "the focus in the name box",
                lambda: True if has_state(entry, pyatspi.STATE_FOCUSED) else None,
            )
            xdotool("type", "--delay", "30", self.player)
        wait_for(
            f"the name box to read '{self.player}'",
            lambda: True if text_of(entry) == self.player else None,
        )

    def check_scores(self, window):
        """'Your Scores:' with this game, and both tables read top to bottom by position: the
        table by moves on the left, or on the right in a window laid out right to left."""
        labels = [
            (extents(a), a.name)
            for a in descendants(window)
            if a.getRole() == pyatspi.ROLE_LABEL
        ]
        names = [name for _, name in labels]
        yours = [n for n in names
                 if n.startswith((SAYS["moves"] + SAYS["colon"], SAYS["time"] + SAYS["colon"]))]
        if yours != [self.moves_text, self.time_text]:
            fail(
                f"'Your Scores:' should show '{self.moves_text}' and '{self.time_text}'; "
                f"the window shows {names}"
            )
        moves = str(self.moves)
        entry_time = f"{self.seconds // 60}:{self.seconds % 60:02d}"
        heading = next((box for box, name in labels if name == SAYS["by_moves"]), None)
        if heading is None:
            fail(f"the high-score window has no '{SAYS['by_moves']}' heading: {names}")
        x, _, width, _ = extents(window)
        middle = x + width // 2
        skip = set(SAYS["places"]) | {SAYS["by_moves"], SAYS["by_time"]}
        below = sorted(
            (box[1], box[0], name)
            for box, name in labels
            if box[1] > heading[1] and name not in skip
        )
        left = [name for _, x, name in below if x < middle]
        right = [name for _, x, name in below if x >= middle]
        if SAYS.get("rtl"):
            left, right = right, left
        default_left, default_right = ["250", "10:00", "Not me"], ["10:00", "250", "Not me"]
        want_left = [moves, entry_time, self.player] + default_left * 2
        first_right = [entry_time, moves, self.player] if self.by_time else default_right
        want_right = first_right + default_right * 2
        if left != want_left or right != want_right:
            fail(
                f"the high-score tables read, top to bottom, {left} for moves and {right} for "
                f"time; expected {want_left} and {want_right}"
            )
        log(f"high scores: {left[:3]} first by moves, {right[:3]} first by time")

    def check_after_win(self):
        """The won game stays as it ended, takes no more moves, and the score file holds it."""
        self.activate(self.window, self.main.frame)
        # A tile in line with the blank, which a running game would slide. Its press, if it is
        # offered, moves from the game's event loop after the call has returned, perhaps after
        # the reading below; but an offered press fails the check whatever it did.
        offered = try_action(self.main.tiles[14], "Press")
        view = self.main.read()
        texts = (view.moves_text, view.time_text)
        if view.board != SOLVED or texts != (self.moves_text, self.time_text):
            fail(
                f"after the high scores the window shows {view.describe()}, expected the solved "
                f"board, '{self.moves_text}' and '{self.time_text}'"
            )
        if any(view.enabled):
            fail(f"after a win some tiles are still enabled: {view.enabled}")
        if offered:
            fail("after a win a tile still offers its accessible 'Press' action")
        menu = view.menu
        if menu.get(SAYS["pause"]) or menu.get(SAYS["undo"]) or not menu.get(SAYS["new"]):
            fail(
                f"after a win '{SAYS['pause']}' and '{SAYS['undo']}' must be off and "
                f"'{SAYS['new']}' on; menu {view.menu}"
            )

        path = os.path.join(self.folder, "Corvella.ini")
        if not os.path.exists(path):
            held = sorted(os.listdir(self.folder))
            fail(f"no score file beside the game after a placed win; its folder holds {held}")
        with open(path, "rb") as file:
            found = file.read()
        ours = (str(self.moves), str(self.seconds), self.player)
        entries = [ours, DEFAULT_ENTRY, DEFAULT_ENTRY]
        entries += [ours if self.by_time else DEFAULT_ENTRY, DEFAULT_ENTRY, DEFAULT_ENTRY]
        expected = b"".join(f"{line}\r\n".encode("ascii") for entry in entries for line in entry)
        if found != expected:
            fail(f"the score file differs.\n  expected: {expected!r}\n  found:    {found!r}")
        log(f"score file: {len(found)} bytes, as expected")

    def exit(self):
        """File > Exit, by its mnemonics (where keys cannot be sent, by its item's action), ends
        the game with status 0."""
        exit_item = self.main.menu_item(SAYS["exit"])
        if self.by_actions:
            do_action(exit_item, "Press")
        else:
            press_until(SAYS["file_key"], f"the File menu to open on {SAYS['file_key']}",
                        lambda: True if showing(exit_item) else None)
            press_until(SAYS["exit_key"], f"the game to end on {SAYS['exit_key']}",
                        lambda: True if self.process.poll() is not None else None)
        try:
            status = self.process.wait(timeout=TIMEOUT)
        except subprocess.TimeoutExpired:
            fail("File > Exit did not end the game")
        if status != 0:
            fail(f"the game ended with status {status}")
        presses = ", ".join(f"{name} pressed {count}x" for name, count in KEY_PRESSES)
        log(f"File > Exit ended the game with status 0{f' ({presses})' if presses else ''}")

    # One player of an installed game ------------------------------------------------------

    def play_to_save(self):
        """Wins a game and saves it under the player's name, the way one of several players of
        an installed game does. The shared score file is the caller's to check."""
        view = self.start()
        log(f"{self.player} started: {view.describe()}")
        self.expect(view.board, 0)
        self.solve()
        box = self.dialog(SAYS["game_over"], f"the '{SAYS['you_won']}' message after the last move")
        self.close_dialog(SAYS["game_over"], box, SAYS["ok"])
        prompt = self.dialog(SAYS["prompt_title"], "the name prompt")
        self.enter_name(prompt, self.name_box(prompt))
        self.close_dialog(SAYS["prompt_title"], prompt, SAYS["submit"])
        scores = self.dialog(SAYS["scores_title"], "the high-score window after the name")
        shown = [acc.name for acc in descendants(scores) if acc.getRole() == pyatspi.ROLE_LABEL]
        if self.player not in shown:
            fail(f"the high-score window does not show '{self.player}': {shown}")
        log(f"{self.player} won in {self.moves} moves and is in the high-score window")
        self.close_dialog(SAYS["scores_title"], scores, SAYS["scores_ok"])
        self.exit()

    # Clean-up and failure reports ----------------------------------------------------------

    def stop(self):
        if self.process is not None and self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        if self.log_file is not None:
            self.log_file.close()

    def report(self):
        """What the game showed and printed, for a failed check."""
        if self.app is not None:
            print("What the game showed over AT-SPI:", file=sys.stderr)
            print("\n".join(describe_tree(self.app)), file=sys.stderr)
        if self.log_file is not None:
            self.log_file.flush()
            with open(self.log_file.name, encoding="utf-8", errors="replace") as file:
                output = file.read().strip()
            if output and self.wayland:  # the protocol log: its end is what matters
                output = "\n".join(output.splitlines()[-80:])
            if output:
                print(f"Game output:\n{output}", file=sys.stderr)


def main():
    parser = argparse.ArgumentParser(
        description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter
    )
    parser.add_argument("--wayland", metavar="APPLICATIONS_FOLDER")
    parser.add_argument("--player", metavar="NAME")
    parser.add_argument("--log", metavar="FILE")
    parser.add_argument("--language", choices=sorted(LANGUAGES))
    parser.add_argument("game", metavar="GAME_EXECUTABLE")
    parser.add_argument("solver", metavar="SOLVE_EXECUTABLE")
    args = parser.parse_args()
    if args.player is not None and (args.log is None or args.wayland is not None):
        parser.error("--player needs --log, and goes without --wayland")
    applications = os.path.abspath(args.wayland) if args.wayland else None
    log_path = os.path.abspath(args.log) if args.log else None
    global SAYS
    language = args.language or language_of_environment()
    SAYS = LANGUAGES[language]
    log(f"the game's texts in {language}")
    # Stopped from outside, still end the game on the way out.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    executable, solver = os.path.abspath(args.game), os.path.abspath(args.solver)
    game = Game(executable, solver, applications, args.player, log_path)
    started = time.monotonic()
    try:
        if game.shared:
            game.play_to_save()
        else:
            game.play()
    except CheckFailed as error:
        print(f"e2e: FAILED: {error}", file=sys.stderr)
        game.report()
        return 1
    finally:
        game.stop()
    log(f"passed in {time.monotonic() - started:.1f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main())
