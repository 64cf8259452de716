#!/usr/bin/python3
"""Reads the running cookbook's accessibility tree over AT-SPI, as a screen reader reads it, and
opens each of its windows and panels the way a user of a screen reader would: by pressing the named
controls through their actions (or by a click at their place when a control offers no action).

For every window it lists the controls a user meets that a screen reader cannot name: a push button,
a switch, a text field, a list item or a page tab without a name, a label that draws text but has no
name, and every name or description that is English. It prints the count per window and exits 1
when any window has one.
    walk-tree.py [--dump]
"""
import re
import subprocess
import sys
import time

import pyatspi

from atspi_support import application, children, click, find, find_by_description, frames, key, press, \
    showing, text_of

NAMED_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_PASSWORD_TEXT,
    pyatspi.ROLE_LIST_ITEM, pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_SPIN_BUTTON,
    pyatspi.ROLE_TREE_ITEM, pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_SLIDER,
}
LABEL_ROLES = {pyatspi.ROLE_LABEL, pyatspi.ROLE_STATIC, pyatspi.ROLE_HEADING, pyatspi.ROLE_CAPTION}
LATIN_WORD = re.compile(r"[A-Za-z]{2,}")
CYRILLIC = re.compile(r"[\u0400-\u04FF]")
DUMP = "--dump" in sys.argv


def english(text):
    return bool(text) and bool(LATIN_WORD.search(text)) and not CYRILLIC.search(text)


def faults_of(obj, depth, path):
    """The faults of one object, as (kind, description) pairs."""
    faults = []
    role = obj.getRole()
    name = (obj.name or "").strip()
    description = (obj.description or "").strip()
    role_name = obj.getRoleName()
    states = obj.getState()
    if DUMP:
        print("  " * depth + f"{role_name} «{name}» «{description}»" +
              (f" text «{text_of(obj)[:40]}»" if role in LABEL_ROLES | {pyatspi.ROLE_TEXT} else ""))
    where = f"{path} ({role_name})"
    if not name:
        if role in NAMED_ROLES or (role == pyatspi.ROLE_TABLE_CELL and single_column(obj)):
            faults.append(("unnamed", where))
        elif role in LABEL_ROLES and text_of(obj).strip():
            faults.append(("unnamed", f"{where} with text «{text_of(obj)[:30]}»"))
        elif description:
            # A hint is only shown to the mouse; a control that has one is there to be used.
            faults.append(("unnamed", f"{where} with the hint «{description}»"))
        elif states.contains(pyatspi.STATE_FOCUSABLE):
            faults.append(("unnamed", f"{where} that takes the focus"))
    if english(name):
        faults.append(("english", f"{where} «{name}»"))
    if english(description):
        faults.append(("english", f"{where} description «{description}»"))
    return faults


def single_column(cell):
    """A cell of a list or of a one-column tree is a row of its own; in a table an empty cell may
    simply have no value."""
    try:
        return cell.parent.queryTable().nColumns <= 1
    except Exception:
        return True


def labels(root):
    return {(o.name or "").strip() for o in walk_all(root) if o.getRole() in LABEL_ROLES}


def walk(obj, depth=0, path=""):
    faults = faults_of(obj, depth, path or "/")
    for index, child in enumerate(children(obj)):
        if child is not None and showing(child):
            label = (child.name or "").strip()[:20] or child.getRoleName()
            faults += walk(child, depth + 1, f"{path}/{index}:{label}")
    return faults


class Report:
    def __init__(self):
        self.windows = {}  # window -> set of faults

    def take(self, label, root, headings=(), within=None):
        """Walks a window; `headings` are the captions that it paints and a screen reader must read.
        A panel of a window (`within`) is charged only with what the window without it lacks."""
        faults = self.windows.setdefault(label, set())
        if DUMP:
            print(f"== {label}")
        known = self.windows.get(within, set())
        for kind, text in walk(root):
            if f"{kind}: {text}" not in known:
                faults.add(f"{kind}: {text}")
        present = labels(root)
        for heading in headings:
            if heading not in present:
                faults.add(f"unnamed: the painted caption «{heading}» is not read")

    def print(self):
        total = 0
        for label, faults in self.windows.items():
            unnamed = sum(1 for f in faults if f.startswith("unnamed"))
            eng = len(faults) - unnamed
            print(f"{label}: {unnamed} unnamed, {eng} English")
            for f in sorted(faults):
                print(f"    {f}")
            total += len(faults)
        return total


def frame_named(app, name):
    for _ in range(10):
        for w in frames(app):
            if (w.name or "").strip() == name:
                return w
        time.sleep(0.5)
    return None


def need(obj, what):
    if obj is None:
        raise SystemExit(f"walk-tree: cannot find {what}")
    return obj


def named(root, *names, roles=None):
    for name in names:
        found = find(root, name, roles)
        if found is not None:
            return found
    raise SystemExit(f"walk-tree: no control named {' or '.join(names)} under «{root.name}»")


def new_frame(app, before, name=None):
    """The window that a command opened: showing now and not before."""
    for _ in range(20):
        for w in frames(app):
            if w not in before and (name is None or (w.name or "").strip() == name):
                return w
        time.sleep(0.5)
    raise SystemExit(f"walk-tree: no window {name or ''} opened")


def open_window(app, control, name=None):
    before = frames(app)
    press(control)
    return new_frame(app, before, name)


def close_window(app, window, *exit_names):
    press(named(window, *exit_names, roles={pyatspi.ROLE_PUSH_BUTTON}))
    for _ in range(10):
        if window not in frames(app):
            return
        time.sleep(0.5)
    raise SystemExit(f"walk-tree: the window «{window.name}» did not close")


def pick_first_item(tree):
    """Clicks the first item of a tree or list, as the collection window opens an article."""
    for child in children(tree):
        if child is not None and showing(child) and child.getRole() in (
                pyatspi.ROLE_TABLE_CELL, pyatspi.ROLE_LIST_ITEM, pyatspi.ROLE_TREE_ITEM):
            box = child.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            subprocess.run(["xdotool", "mousemove", str(box.x + 10), str(box.y + box.height // 2),
                            "click", "1"], check=True)
            time.sleep(1.5)
            return
    raise SystemExit("walk-tree: the list has no item to pick")


def cell(tree_root, name):
    return named(tree_root, name, roles={pyatspi.ROLE_TABLE_CELL, pyatspi.ROLE_TREE_ITEM})


def open_entry(window, *path):
    """Opens an entry of the contents tree: each chapter opened with the right arrow, the entry itself
    with a double click."""
    for chapter in path[:-1]:
        click(cell(window, chapter))
        key("Right")
    if find(window, path[-1]) is None:
        key("End")  # the last entry of a long chapter comes into view
    click(cell(window, path[-1]), times=2)
    time.sleep(1.0)


OK = ("ОК", "Ok", "OK")
BUTTONS = {pyatspi.ROLE_PUSH_BUTTON}


def main():
    app = application()
    time.sleep(3)
    report = Report()
    main_window = frame_named(app, "Снедария 1.01")
    need(main_window, "the main window")
    report.take("главное окно", main_window)

    opening = new_frame(app, [main_window], "Снедария")
    report.take("заставка", opening, ["Дисковая версия"])
    tips = open_window(app, named(opening, "Вперед", roles=BUTTONS), "А знаете ли вы")
    report.take("А знаете ли вы", tips, ["А знаете ли вы, что"])
    close_window(app, tips, *OK)

    press(named(main_window, "Поиск рецепта", roles=BUTTONS))
    report.take("панель поиска", main_window, within="главное окно")
    search_panel = named(main_window, "Поиск", roles=BUTTONS).parent
    press(named(search_panel, "Выход", roles=BUTTONS))

    notebook = find(main_window, "Справочник") or find_by_description(main_window, "Некоторые полезные сведения")
    press(need(notebook, "the reference notebook's picture"))
    report.take("справочник: E-номера", main_window, within="главное окно")
    article_button = named(main_window, "Статья о пищевых добавках", roles=BUTTONS) if find(
        main_window, "Статья о пищевых добавках", BUTTONS) else find_by_description(main_window, "Статья о пищевых добавках")
    press(need(article_button, "the additives article's button"))
    report.take("справочник: E-номера", main_window, within="главное окно")
    press(article_button)
    press(named(main_window, "Штрих-код", roles={pyatspi.ROLE_PAGE_TAB}))
    report.take("справочник: Штрих-код", main_window, ["Введите первые 3 цифры кода"], "главное окно")
    press(named(main_window, "Таблицы", roles={pyatspi.ROLE_PAGE_TAB}))
    table_headings = ["Старинная таблица мер и весов", "Старинная", "Меры", "Сравнительная", "Современная",
                      "Весов"]
    report.take("справочник: Таблицы", main_window, table_headings, "главное окно")
    for table, shown in (("Старинная сравнительная таблица", []),
                         ("Современная таблица весов", ["Современная таблица весов", "Название", "Стакан"]),
                         ("Старинная таблица мер и весов", [])):
        command = find(main_window, table, BUTTONS) or find_by_description(main_window, table)
        press(need(command, f"the command «{table}»"))
        report.take("справочник: Таблицы", main_window, shown, "главное окно")
    press(notebook)

    cookbook = open_window(app, named(main_window, "Личная книга", roles=BUTTONS))
    report.take("личная книга", cookbook, ["Перечень", "Описание", "Новый рецепт"])
    close_window(app, cookbook, "Выход")

    collection = open_window(app, named(main_window, "Секреты повара", roles=BUTTONS))
    report.take("сборник статей", collection)
    before = frames(app)
    pick_first_item(named(collection, "Статьи", roles={pyatspi.ROLE_TREE, pyatspi.ROLE_LIST}) if find(
        collection, "Статьи") else next(c for c in children(collection) if c.getRole() == pyatspi.ROLE_TREE))
    article = new_frame(app, before)
    report.take("статья", article)
    close_window(app, article, *OK)
    close_window(app, collection, *OK)

    open_entry(main_window, "Супы", "Щи и борщи", "Борщ украинский")
    report.take("текст рецепта", main_window, within="главное окно")
    picture_button = find(main_window, "Рассмотреть", BUTTONS)
    if picture_button is not None:
        picture = open_window(app, picture_button)
        report.take("картинка", picture)
        close_window(app, picture, *OK)
    press(named(main_window, "В печать", roles=BUTTONS))
    press(named(main_window, "Назад", roles=BUTTONS))
    click(cell(main_window, "Супы"))
    key("Left")

    manager = open_window(app, named(main_window, "Печать", roles=BUTTONS), "Менеджер печати")
    report.take("менеджер печати", manager, ["Выбранные рецепты"])
    shopping = open_window(app, named(manager, "Список покупок", roles=BUTTONS), "Список покупок")
    report.take("список покупок", shopping, ["Список покупок"])
    close_window(app, shopping, "Выход")
    close_window(app, manager, "Выход")

    ratings = open_window(app, named(main_window, "Оценка", roles=BUTTONS), "Оценка приготовленных блюд")
    report.take("оценки", ratings)
    tabs = [c for c in walk_all(ratings) if c.getRole() == pyatspi.ROLE_PAGE_TAB]
    for tab in tabs[1:]:
        press(tab)
        report.take("оценки", ratings)
    if tabs:
        press(tabs[0])
    close_window(app, ratings, "Выйти", "Выход")

    about = open_window(app, named(main_window, "Авторы", roles=BUTTONS), "Об авторе")
    report.take("об авторе", about)
    close_window(app, about, *OK)

    before = frames(app)
    open_entry(main_window, "Тематические подборки", "Слайд-фильмы")
    film = new_frame(app, before, "Слайд-фильм")
    report.take("слайд-фильм", film, ["Каталог слайд-фильмов", "Что вы хотите видеть", "Слайд-фильмы"])
    press(named(film, *OK, roles=BUTTONS))  # the chooser's choice; "Выход" waits for it
    report.take("слайд-фильм", film)
    close_window(app, film, "Выход")

    sys.exit(1 if report.print() else 0)


def walk_all(root):
    for child in children(root):
        if child is not None and showing(child):
            yield child
            yield from walk_all(child)


if __name__ == "__main__":
    main()
