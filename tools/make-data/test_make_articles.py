#!/usr/bin/python3
"""The article script's own checks: the wrapper, the faults it must refuse, and the shipped sources.

    tools/make-data/test_make_articles.py
"""

import unittest
from importlib.machinery import SourceFileLoader
from importlib.util import module_from_spec, spec_from_loader
from pathlib import Path

HERE = Path(__file__).resolve().parent
_loader = SourceFileLoader('make_articles', str(HERE / 'make-articles'))
_spec = spec_from_loader('make_articles', _loader)
ma = module_from_spec(_spec)
_loader.exec_module(ma)


def article_file(*articles):
    """The bytes of an article file of (title, text lines) pairs."""
    return ma.encode(ma.article_file_lines(list(articles)), 'test.db')


def articles(count):
    return [(f'Статья номер {n}', ['Текст статьи.']) for n in range(1, count + 1)]


class WrapperKeepsNumbersWithUnits(unittest.TestCase):
    TEXTS = [
        'Разогрейте духовку до 180 °C и выпекайте пирог 40–45 минут до золотистой корочки.',
        'Добавьте 2 ст. ложки сахара, 1,5 кг муки и 3–4 зубчика чеснока, перемешайте.',
        'Сливки жирностью 33 % взбейте, добавьте 0,5 ч. ложки ванили и 200 мл молока.',
        'Варите 1,5–2 часа на слабом огне, затем дайте постоять 10 минут под крышкой.',
        'Свежий сок вливают в конце, чтобы не разрушить витамин C нагреванием и долгой варкой.',
    ]

    def test_no_width_splits_a_number_from_its_unit(self):
        for text in self.TEXTS:
            for room in range(120, 460, 7):
                with self.subTest(text=text[:20], room=room):
                    lines = ma.wrap_unit(text, (14, room), 'test')
                    ma.check_split(lines, 'test')
                    self.assertEqual(' '.join(l.strip() for l in lines), text)

    def test_no_width_leaves_a_one_letter_word_at_the_line_end(self):
        text = 'Положите рыбу в кастрюлю и залейте водой, а к столу подайте с лимоном и укропом у окна.'
        for room in range(120, 460, 5):
            with self.subTest(room=room):
                lines = ma.wrap_unit(text, (14, room), 'test')
                ma.check_hanging(lines, 'test')
                self.assertEqual(' '.join(l.strip() for l in lines), text)
        ma.check_hanging(['Налейте 1 л', 'воды.'], 'test')  # a unit after its number may end a line
        with self.assertRaisesRegex(ma.DataError, 'one-letter word'):
            ma.check_hanging(['Положите рыбу в', 'кастрюлю.'], 'test')

    def test_lines_fit_their_pixels(self):
        for room in (200, 320, 440):
            for line in ma.wrap_unit(' '.join(self.TEXTS), (14, room), 'test'):
                self.assertLessEqual(ma.measure().width(line, 14), room)

    def test_an_item_wraps_aligned_after_its_mark(self):
        lines = ma.wrap_unit('1. ' + self.TEXTS[0], (14, 250), 'test')
        self.assertGreater(len(lines), 1)
        self.assertTrue(all(l.startswith('   ') for l in lines[1:]))

    def test_a_button_caption_stays_on_one_line(self):
        text = 'Выберите рецепт в оглавлении и нажмите «В печать» в главном окне, затем «Поиск рецепта».'
        for room in range(150, 460, 5):
            lines = ma.wrap_unit(text, (14, room), 'test')
            self.assertFalse(any(l.endswith('«В') or l.endswith('«Поиск') for l in lines), lines)

    def test_a_word_wider_than_the_window_is_refused(self):
        with self.assertRaises(ma.DataError):
            ma.wrap_unit('Ш' * 40, (14, 200), 'test')


class Faults(unittest.TestCase):
    SPLITS = [
        (['Запекайте при 180', '°C 40 минут.'], True),
        (['варите 3—5', 'минут'], True),
        (['оставьте на 5–6', 'часов'], True),
        (['добавьте 2 ст.', 'ложки сахара'], True),
        (['положите 2', 'ст. ложки сахара'], True),
        (['сливки 33', '% взбейте'], True),
        (['разрушить витамин', 'C нагреванием'], True),
        (['- мука — 200 г', '- сахар — 100 г'], False),
        (['Шаг 2', '1. Взбейте'], False),
        (['в 1997', 'году'], False),
    ]

    def test_a_number_split_from_its_unit(self):
        for lines, fault in self.SPLITS:
            with self.subTest(lines=lines):
                if fault:
                    with self.assertRaises(ma.DataError):
                        ma.check_split(lines, 'test')
                else:
                    ma.check_split(lines, 'test')

    STYLE = [
        ('Варите 3—5 минут.', True),
        ('Варите 3 – 5 минут.', True),
        ('Выпекайте при 180 градусах.', True),
        ('Выпекайте при 180°C.', True),
        ('Выпекайте при 180 °С.', True),  # a Cyrillic С
        ('Добавьте "щепотку" соли.', True),
        ('Возьмите 1.5 кг муки.', True),
        ('Добавьте 2 ст.л. сахара.', True),
        ('Натрите желтый сыр.', True),
        ('Еще 5 минут.', True),
        ('Варите 3–5 минут при 180 °C, возьмите 1,5 кг.', False),
        ('Нажмите «Идет поиск» в окне «Снедария 1.01».', False),
        ('Желток отделите от белка.', False),
    ]

    def test_the_house_style(self):
        for line, fault in self.STYLE:
            with self.subTest(line=line):
                if fault:
                    with self.assertRaises(ma.DataError):
                        ma.check_style([line], 'test')
                else:
                    ma.check_style([line], 'test')

    TIMES = [
        (['Время: всего 1 ч 30 мин, активно 20 мин.'], False),
        (['Время: всего 45 мин, активно 45 мин.'], False),
        (['Время: всего 5 ч 30 мин, активно', '1 ч.'], False),
        (['Время: всего 1 день, активно 1 ч 10 мин.'], False),
        (['Время: всего 2–3 недели 5 дней, активно 30 мин.'], False),
        (['Время: всего 1 сутки, активно 1 ч 10 мин.'], True),  # days as the book writes them
        (['Время: 40 мин.'], True),
        (['Время: всего 40 мин с разогревом духовки, активно 10 мин.'], True),
        (['Время: всего 1,5 часа, активно 20 минут.'], True),
        (['2. Запекайте 1 ч 15 мин.', '', 'Время: всего 2 ч, активно 20 мин.'], True),
        (['2. Запекайте 1 час 15 минут.', '', 'Время: всего 2 ч, активно 20 мин.'], False),
    ]

    def test_the_time_line(self):
        for lines, fault in self.TIMES:
            with self.subTest(lines=lines):
                if fault:
                    with self.assertRaises(ma.DataError):
                        ma.check_time_lines(lines, 'test')
                else:
                    ma.check_time_lines(lines, 'test')

    def test_a_recipe_without_its_yield_or_time(self):
        whole = ['Понадобится (на 4 порции):', '- мука — 200 г', '', 'Приготовление:',
                 '1. Просейте муку.', '', 'Время: всего 10 мин, активно 10 мин.']
        ma.check_article_file(article_file(('Рецепт', whole)), 'test', ma.ARTICLE_FONT, 1, None,
                              False, {})
        for missing, message in ((0, 'yield'), (6, 'time line')):
            with self.subTest(missing=message):
                lines = whole[:missing] + whole[missing + 1:]
                with self.assertRaisesRegex(ma.DataError, message):
                    ma.check_article_file(article_file(('Рецепт', lines)), 'test', ma.ARTICLE_FONT,
                                          1, None, False, {})

    def test_a_recipe_whose_time_line_leaves_out_a_wait(self):
        def recipe(step, time):
            return ['Понадобится (на 4 порции):', '- фасоль — 200 г', '', 'Приготовление:', step, '',
                    time]
        cases = [
            ('1. Замочите фасоль на ночь и сварите.', 'Время: всего 2 ч, активно 20 мин.', True),
            ('1. Замочите фасоль на ночь и сварите.', 'Время: всего 10 ч, активно 20 мин.', False),
            ('1. Настаивайте 2–3 недели.', 'Время: всего 40 мин, активно 20 мин.', True),
            ('1. Настаивайте 2–3 недели.', 'Время: всего 2–3 недели, активно 20 мин.', False),
        ]
        for step, time, fault in cases:
            with self.subTest(step=step, time=time):
                data = article_file(('Рецепт', recipe(step, time)))
                if fault:
                    with self.assertRaisesRegex(ma.DataError, 'the steps wait'):
                        ma.check_article_file(data, 'test', ma.ARTICLE_FONT, 1, None, False, {})
                else:
                    ma.check_article_file(data, 'test', ma.ARTICLE_FONT, 1, None, False, {})

    INGREDIENTS = [
        (['Понадобится (на 2 порции):', '- мука — 200 г', '- соль — по вкусу'], False),
        (['Понадобится (на 2 порции):', '- вишня без косточек, свежая или —', '  500 г'], False),
        (['Понадобится (на 2 порции):', '- мука — 200 г', '- соль, перец'], True),
        (['Понадобится (на 2 порции):', '- растительное масло для жарки', '', 'Текст.'], True),
        (['Несколько правил:', '- не включайте пустую печь;'], False),
    ]

    def test_an_ingredient_says_how_much(self):
        for lines, fault in self.INGREDIENTS:
            with self.subTest(lines=lines):
                if fault:
                    with self.assertRaisesRegex(ma.DataError, 'amount'):
                        ma.check_ingredients(lines, 'test')
                else:
                    ma.check_ingredients(lines, 'test')

    def test_a_title_of_a_book_recipe(self):
        recipes = {ma.title_key('Свёкла, тушённая в сметане'): ('07.txt', 'Свёкла, тушённая в сметане'),
                   ma.title_key('Салат «Оливье»'): ('02.txt', 'Салат «Оливье»')}
        for title in ('Свекла тушенная в сметане', 'САЛАТ ОЛИВЬЕ', 'Салат «Оливье»'):
            with self.subTest(title=title):
                data = article_file((title, ['Текст.']), *articles(15))
                with self.assertRaisesRegex(ma.DataError, 'recipes/'):
                    ma.check_article_file(data, 'test', ma.ARTICLE_FONT, 15, 20, False, recipes)
        data = article_file(('Салат «Оливье» к празднику', ['Текст.']), *articles(15))
        ma.check_article_file(data, 'test', ma.ARTICLE_FONT, 15, 20, False, recipes)

    def test_the_number_of_articles_in_a_collection(self):
        for count, fault in ((14, True), (15, False), (20, False), (21, True)):
            with self.subTest(count=count):
                data = article_file(*articles(count))
                if fault:
                    with self.assertRaises(ma.DataError):
                        ma.check_article_file(data, 'test', ma.ARTICLE_FONT, 15, 20, False, {})
                else:
                    self.assertEqual(
                        ma.check_article_file(data, 'test', ma.ARTICLE_FONT, 15, 20, False, {})[0], count)

    def test_a_tip_longer_than_the_tip_box(self):
        data = article_file(('Совет', ['строка'] * 14))
        ma.check_article_file(data, 'test', ma.TIP_FONT, 1, None, True, {})
        data = article_file(('Совет', ['строка'] * 15))
        with self.assertRaisesRegex(ma.DataError, 'tip box'):
            ma.check_article_file(data, 'test', ma.TIP_FONT, 1, None, True, {})

    def test_a_line_too_wide_for_the_window_in_pixels(self):
        # the same number of characters: narrow letters fit, wide ones do not
        ma.check_pixels(['i' * 55], ma.ARTICLE_FONT, 'test')
        with self.assertRaisesRegex(ma.DataError, 'pixels'):
            ma.check_pixels(['Ш' * 55], ma.ARTICLE_FONT, 'test')

    def test_the_pounds_agree_with_the_grams(self):
        grams = '     Рис: 230 / 25 / —'
        good = ma.encode([grams, '     Рис: 1 фунт — около 1,75 стакана'], 'crav')
        ma.check_comparative(good, 'crav')
        for pound in ('     Рис: 1 фунт — около 2,5 стакана', '     Соль: 1 фунт — около 1,25 стакана'):
            with self.subTest(pound=pound):
                with self.assertRaises(ma.DataError):
                    ma.check_comparative(ma.encode([grams, pound], 'crav'), 'crav')


class BarCodeTable(unittest.TestCase):
    def test_two_digits_answer_only_for_a_decade_of_one_country(self):
        whole = {f'46{d}': 'Россия' for d in '0123456789'}
        cases = [
            # (name, prefixes, typed, shown)
            ('a whole decade', whole, '46', ' Россия'),
            ('its third digit', whole, '463', ' Россия'),
            ('one prefix of ten', {'390': 'Косово'}, '39', ''),
            ('still found by three digits', {'390': 'Косово'}, '390', ' Косово'),
            ('two of ten', {'680': 'Китай', '681': 'Китай'}, '68', ''),
            ('ten of two countries', {**whole, '469': 'Киргизия'}, '46', ''),
            ('an empty decade reads as 0xx', {'046': 'США'}, '46', ' США'),
        ]
        for name, prefixes, typed, shown in cases:
            with self.subTest(name):
                lines, _ = ma.kod_lines(prefixes)
                self.assertEqual(ma.kod_lookup(lines, typed), shown, lines)

    def test_the_shipped_table_leaves_shared_decades_to_the_third_digit(self):
        lines, _ = ma.kod_lines(ma.parse_prefixes())
        for typed in ('39', '68', '72', '79'):
            with self.subTest(typed):
                self.assertEqual(ma.kod_lookup(lines, typed), '')
        for typed, country in (('390', ' Косово'), ('680', ' Китай'), ('729', ' Израиль'), ('790', ' Бразилия'),
                               ('46', ' Россия'), ('30', ' Франция')):
            with self.subTest(typed):
                self.assertEqual(ma.kod_lookup(lines, typed), country)


class ShippedSources(unittest.TestCase):
    def test_they_build_and_rebuild_byte_for_byte(self):
        first, _ = ma.build()
        second, _ = ma.build()
        self.assertEqual(first, second)
        for name in ('db/klub.db', 'db/micro.db', 'db/egg.db', 'db/pizza.db', 'db/prazd.db',
                     'db/post.db'):
            count = first[name].count(b'####\r\n') - 1
            self.assertGreaterEqual(count, 15, name)
            self.assertLessEqual(count, 20, name)
        self.assertGreaterEqual(first['db/Secret.db'].count(b'####\r\n') - 1, 80)


if __name__ == '__main__':
    unittest.main()
