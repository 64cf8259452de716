"""The cookbook script's own checks: the wrapper and the house-style rules."""

import importlib.machinery
import importlib.util
import tempfile
import unittest
from pathlib import Path

SCRIPT = Path(__file__).resolve().parent.parent / 'make-recipes'
loader = importlib.machinery.SourceFileLoader('make_recipes', str(SCRIPT))
module_spec = importlib.util.spec_from_loader('make_recipes', loader)
mr = importlib.util.module_from_spec(module_spec)
loader.exec_module(mr)

GOOD = '''На 4 порции:
Свёкла — 2 шт.
Сахар — 100–150 г
Для соуса:
Сметана — 200 г
Соль, перец чёрный — по вкусу

1. Залейте свёклу 2 л воды и варите 1,5–2 часа.

Свёклу можно запечь.

2. Нарежьте и подавайте при 20 °C.

Время: всего 2 ч 10 мин, активно 15 мин.'''

COLLECTION_LINES = ['+++ ' + name for name in mr.COLLECTIONS]


def Parse(text, name='01-test.txt'):
    with tempfile.TemporaryDirectory() as folder:
        path = Path(folder) / name
        path.write_text(text, encoding='utf-8')
        return mr.ParseSources([path])


def Recipes(*recipes):
    """A source with one section of the given (title, body) recipes and the collections."""
    lines = ['= Раздел', 'db: Cupi']
    for title, body in recipes:
        lines += ['--- ' + title, body, '']
    return '\n'.join(lines + COLLECTION_LINES) + '\n'


class WrapTest(unittest.TestCase):
    PHRASES = ['2 ст. ложки', '180 °C', '3–4 минуты', '1,5 кг', '0,5 ч. ложки', '1 ч 20 мин', '200–220 °C']

    def test_a_number_never_ends_a_line_before_its_unit(self):
        # Every phrase is tried at every position against the line end.
        for phrase in self.PHRASES:
            for pad in range(0, 50):
                text = 'а' * pad + ' ' + phrase + ' и дальше слово'
                lines = mr.Wrap(text.strip())
                with self.subTest(phrase=phrase, pad=pad):
                    self.assertTrue(any(phrase in line for line in lines), lines)
                    for before, after in zip(lines, lines[1:]):
                        self.assertFalse(mr.SplitFromUnit(before, after), (before, after))

    def test_lines_fit_the_panel(self):
        text = ' '.join(['Нарежьте 2 ст. ложки лука и жарьте 3–4 минуты при 180 °C'] * 6)
        for line in mr.Wrap(text):
            self.assertLessEqual(len(line), mr.MAX_SCREEN_LINE, line)

    def test_split_detection(self):
        cases = [
            ('варите 2', 'ст. ложки', True),
            ('при 180', '°C 10 минут', True),
            ('ещё 3–4', 'минуты', True),
            ('положите 2', 'яйца', False),
            ('варите 2 минуты', 'и снимите', False),
        ]
        for before, after, split in cases:
            with self.subTest(before=before, after=after):
                self.assertEqual(mr.SplitFromUnit(before, after), split)


class StyleTest(unittest.TestCase):
    def Check(self, body, title='Свёкла тушёная'):
        entries = Parse(Recipes((title, body)))
        recipe = next(e for e in entries if e.kind == 'recipe')
        mr.CheckStyle(recipe)

    def test_good_recipe_passes(self):
        self.Check(GOOD)
        self.Check(GOOD.replace('На 4 порции:', 'На 3 банки по 0,5 л:'))
        self.Check(GOOD.replace('На 4 порции:', 'На 21 порцию:'))
        # "1 ч. ложка" is a teaspoon, not an hour in the text.
        self.Check(GOOD.replace('варите 1,5–2 часа', 'добавьте 1 ч. ложку соли и варите 2 часа'))

    def test_faults(self):
        cases = [
            ('no servings line', GOOD.replace('На 4 порции:\n', ''), 'servings'),
            ('wrong form', GOOD.replace('На 4 порции:', 'На 5 порции:'), 'На 5 порций'),
            ('wrong form of 11', GOOD.replace('На 4 порции:', 'На 11 порцию:'), 'На 11 порций'),
            ('no dash', GOOD.replace('Свёкла — 2 шт.', 'Свёкла 2 шт.'), 'Продукт — количество'),
            ('bare seasoning', GOOD.replace('Соль, перец чёрный — по вкусу', 'Соль, перец'), 'Продукт — количество'),
            ('no amount', GOOD.replace('Сметана — 200 г', 'Сметана — для подачи'), 'no amount'),
            ('fraction', GOOD.replace('Сметана — 200 г', 'Сметана — 1/2 стакана'), 'fraction'),
            ('cup', GOOD.replace('Сметана — 200 г', 'Вода — 1 чашечка (100 г)'), 'чашечка'),
            ('litre in a list', GOOD.replace('Сметана — 200 г', 'Вода — 2 литра'), 'литр'),
            ('degrees', GOOD.replace('при 20 °C', 'при 20 градусах'), 'градус'),
            ('glued degrees', GOOD.replace('при 20 °C', 'при 20°C'), 'temperature'),
            ('hyphen range', GOOD.replace('1,5–2 часа', '1,5-2 часа'), 'hyphen'),
            ('no time line', GOOD.rsplit('\n\n', 1)[0], 'time line'),
            ('time in words', GOOD.replace('Время: всего 2 ч 10 мин, активно 15 мин.', 'Время: 2 часа.'), 'time line'),
            ('active over total', GOOD.replace('активно 15 мин', 'активно 3 ч'), 'active time'),
            ('unnumbered', GOOD.replace('1. Залейте', 'Залейте').replace('2. Нарежьте', 'Нарежьте'),
             'numbered'),
            ('numbering gap', GOOD.replace('2. Нарежьте', '3. Нарежьте'), 'step 3'),
            ('short time in a step', GOOD.replace('1,5–2 часа', '1 ч 30 мин'), 'time line'),
            ('missing ё', GOOD.replace('Свёкла — 2 шт.', 'Свекла — 2 шт.'), 'ё'),
            ('missing ё in steps', GOOD.replace('Свёклу можно', 'Еще свёклу можно'), 'ё'),
        ]
        for name, body, message in cases:
            with self.subTest(name):
                with self.assertRaises(mr.DataError) as caught:
                    self.Check(body)
                self.assertIn(message, str(caught.exception))

    def test_missing_yo_in_title(self):
        with self.assertRaises(mr.DataError):
            self.Check(GOOD, title='Свекла тушеная')

    def test_words_that_keep_е(self):
        # Words the ё rule must leave alone.
        for word in ['тушение', 'желток', 'чернослив', 'печень', 'печенье', 'зелень', 'свекольник', 'медленно']:
            with self.subTest(word):
                self.Check(GOOD.replace('Свёклу можно запечь.', f'Слово {word} здесь.'))


class ModelTest(unittest.TestCase):
    def test_titles(self):
        cases = [
            ('unique', [('Щи', GOOD), ('Борщ', GOOD)], {}, (), None),
            ('twice', [('Щи', GOOD), ('Щи', GOOD)], {}, (), 'already an entry'),
            ('spelled two ways', [('Свёкла тушёная', GOOD), ('Свекла тушеная', GOOD)], {}, ('01-test.txt',),
             'spelled another way'),
            ('article title', [('Щи', GOOD)], {'Щи': 'post.txt:3'}, (), 'also the article'),
            ('article title, quotes aside', [('Салат «Оливье»', GOOD)], {'Салат Оливье': 'prazd.txt:3'}, (),
             'also the article'),
            ('article not checked yet', [('Щи', GOOD)], {'Щи': 'post.txt:3'}, ('post.txt',), None),
            ('recipe not checked yet', [('Щи', 'Капуста — 1 кг\n\nСварите.')], {}, ('01-test.txt',), None),
            ('recipe checked', [('Щи', 'Капуста — 1 кг\n\nСварите.')], {}, (), 'expected ingredients'),
        ]
        for name, recipes, articles, unchecked, message in cases:
            with self.subTest(name):
                entries = Parse(Recipes(*recipes))
                if message is None:
                    mr.CheckModel(entries, {}, articles, set(unchecked))
                else:
                    with self.assertRaises(mr.DataError) as caught:
                        mr.CheckModel(entries, {}, articles, set(unchecked))
                    self.assertIn(message, str(caught.exception))


class ReadBackTest(unittest.TestCase):
    def Record(self, *body):
        return [mr.START, 'Щи', '', '', mr.LIST, *body, mr.STOP]

    def test_body_lines(self):
        cases = [
            ('fits', ['Капуста — 1 кг', mr.GAP_LINE, '  Варите 2 ст. ложки'], None),
            ('too wide', ['x' * (mr.MAX_SCREEN_LINE + 1)], 'characters'),
            ('unit parted', ['  Положите 2', 'ст. ложки сахара'], 'parted'),
            ('too many', ['строка'] * (mr.MAX_BODY_LINES + 1), 'body lines'),
        ]
        for name, body, message in cases:
            with self.subTest(name):
                if message is None:
                    self.assertEqual(len(mr.ReadDatabase(self.Record(*body), 'Cupi.Dba')), 1)
                else:
                    with self.assertRaises(mr.DataError) as caught:
                        mr.ReadDatabase(self.Record(*body), 'Cupi.Dba')
                    self.assertIn(message, str(caught.exception))


class BookTest(unittest.TestCase):
    """The checks that read a recipe whole: its waits in the time line, its products' names."""

    def Findings(self, body, title='Квас хлебный'):
        entries = Parse(Recipes((title, body)))
        recipe = next(e for e in entries if e.kind == 'recipe')
        mr.BuildBody(recipe)
        mr.CheckStyle(recipe)
        return mr.CheckBook(recipe, mr.ReadNames(mr.NAMES_TAB))

    KVASS = """На 3 л:
Хлеб ржаной — 500 г
Вода — 3 л
Соль — 1 щепотка

1. Залейте хлеб кипятком и оставьте на 4 часа.

2. Процедите, оставьте бродить на 8–12 часов, затем уберите в холодильник на 1–2 суток.

Время: всего 1 день 12 ч, активно 30 мин."""

    def test_clean_recipe_has_no_findings(self):
        self.assertEqual(self.Findings(self.KVASS), [])
        self.assertEqual(self.Findings(GOOD), [])

    def test_waits(self):
        cases = [
            # (name, old text, new text, a finding expected)
            ('the days left out', 'всего 1 день 12 ч', 'всего 5 ч', True),
            ('weeks of a liqueur', 'на 1–2 суток', 'на 2–3 недели', True),
            ('weeks counted', 'на 1–2 суток.\n\nВремя: всего 1 день 12 ч',
             'на 2–3 недели.\n\nВремя: всего 2–3 недели 12 ч', False),
            ('alternatives count the shortest', 'на 4 часа', 'на 4 часа или на ночь', False),
            ('one sentence counts its longest', 'на 4 часа', 'на 4 часа, через 2 часа перемешайте', False),
            ('how long it keeps is no wait', 'на 4 часа.', 'на 4 часа. Храните 2 недели.', False),
            ('a limit is no wait', 'на 4 часа.', 'на 4 часа. Пейте до 3 дней.', False),
            ('a night', 'оставьте на 4 часа', 'оставьте на ночь', True),
            ('set within days', 'на 4 часа.', 'на 4 часа. Желе застынет за 2 суток.', True),
            ('a time ahead is no wait', 'на 4 часа.', 'на 4 часа, за 2 часа до подачи охладите.', False),
            ('a thaw without its hours', 'Залейте хлеб', 'Разморозьте хлеб в холодильнике. Залейте хлеб', True),
            ('a thaw is counted in the time line', 'Залейте хлеб', 'Разморозьте хлеб в холодильнике за 2 часа. Залейте хлеб',
             True),
        ]
        for name, old, new, expected in cases:
            with self.subTest(name):
                self.assertIn(old, self.KVASS)
                findings = self.Findings(self.KVASS.replace(old, new))
                self.assertEqual(bool(findings), expected, findings)
                if expected:
                    self.assertRegex(findings[0], 'the steps wait|thaws for how long')

    def test_time_line_in_days(self):
        cases = [
            ('hours beyond a day', 'всего 1 день 12 ч', 'всего 36 ч', '(write the days'),
            ('the form of the days', 'всего 1 день 12 ч', 'всего 2 дней 12 ч', 'write "2 дня"'),
            ('the form of the weeks', 'всего 1 день 12 ч', 'всего 5 недели', 'write "5 недель"'),
        ]
        for name, old, new, message in cases:
            with self.subTest(name):
                with self.assertRaises(mr.DataError) as caught:
                    self.Findings(self.KVASS.replace(old, new))
                self.assertIn(message, str(caught.exception))

    def test_names(self):
        cases = [
            ('percent in words', 'Соль — 1 щепотка', 'Уксус 9-процентный — 1 ст. ложка', '«Уксус 9%»'),
            ('cream in words', 'Соль — 1 щепотка', 'Сливки 20-процентные — 200 мл', '«Сливки 20%»'),
            ('pepper', 'Соль — 1 щепотка', 'Перец горошком — 5 шт.', '«Перец чёрный горошком»'),
            ('a pinch', 'Соль — 1 щепотка', 'Соль — щепотка', '«— 1 щепотка»'),
            ('a unit of no list', 'Соль — 1 щепотка', 'Лук зелёный — 3 пера', '«пера»'),
            ('a used product not listed', 'Залейте хлеб', 'Смажьте хлеб желтком, залейте его', '«желтком»'),
            ('vinegar to serve', 'Процедите,', 'Подавайте с уксусом. Процедите,', '«уксусом»'),
        ]
        for name, old, new, message in cases:
            with self.subTest(name):
                self.assertIn(old, self.KVASS)
                findings = self.Findings(self.KVASS.replace(old, new))
                self.assertEqual(len(findings), 1, findings)
                self.assertIn(message, findings[0])
        # Named the one way, the same lines pass.
        for line in ['Уксус 9% — 1 ст. ложка', 'Перец чёрный горошком — 5 шт.', 'Яйца — 2 шт.',
                     'Лук зелёный — 15 г', 'Гвоздика — 3 бутона']:
            with self.subTest(line):
                self.assertEqual(self.Findings(self.KVASS.replace('Соль — 1 щепотка', line)), [])

    def test_findings_stop_the_build(self):
        entries = Parse(Recipes(('Квас', self.KVASS.replace('всего 1 день 12 ч', 'всего 5 ч'))))
        with self.assertRaises(mr.DataError) as caught:
            mr.CheckModel(entries, {}, {}, set())
        self.assertIn('the steps wait', str(caught.exception))


if __name__ == '__main__':
    unittest.main()
