"""Checks of make-films' reading of the films, the recipes and the marked stress:
    /usr/bin/python3 -m unittest discover -s tools/make-data/films
"""

import shutil
import tempfile
import types
import unittest
from pathlib import Path

HERE = Path(__file__).resolve().parent
_SCRIPT = HERE.parent / 'make-films'
mf = types.ModuleType('make_films')
mf.__file__ = str(_SCRIPT)
exec(compile(_SCRIPT.read_text(encoding='utf-8'), str(_SCRIPT), 'exec'), mf.__dict__)

A = '\u0301'
HAS_ESPEAK = shutil.which('espeak-ng') is not None


def Source(text):
    folder = tempfile.TemporaryDirectory()
    path = Path(folder.name) / 'source.txt'
    path.write_text(text, encoding='utf-8')
    return folder, path


def Film(steps=6, narration='Взбейте яйца.', caption='Взбейте яйца', recipe='@ Блины = Яйца — 2 шт.\n'):
    body = ''.join('s%d | %s | %s\n' % (i, caption, narration) for i in range(steps))
    return '== Первый\n%s%s== Второй\n%s%s' % (recipe, body, recipe, body.replace('s', 't'))


class StressTest(unittest.TestCase):
    def test_syllables_of_phoneme_names(self):
        for phonemes, want in (
                ("zam;is;'it;i", [0, 0, 2, 0]),
                ("@-razb;'ejt;i", [0, 2, 0]),          # the murmur before r is no syllable
                ("Z'ArI^t;i", [2, 0]),                 # nor the glide of a soft sign
                ("t@-r;,8xp@-rVts'Entn@vV", [1, 0, 2, 0, 0]),
                ("p'oll;'it@-ra#", [2, 2, 0]),
                ("s", [])):
            with self.subTest(phonemes=phonemes):
                self.assertEqual(mf.PhonemeStress(phonemes), want)

    def test_marked_vowel_of_a_word(self):
        for word, want in (('замеси' + A + 'те', (4, 2)), ('пол-ли' + A + 'тра', (3, 1)), ('тесто', (2, None)),
                           ('к столу', (2, None)), ('Я' + A + 'йца', (2, 0))):
            with self.subTest(word=word):
                self.assertEqual(mf.LetterStress(word), want)
        with self.assertRaisesRegex(mf.FilmError, 'after no vowel'):
            mf.LetterStress('зам' + A + 'есите')

    def test_words_file(self):
        good = 'замеси' + A + "те zam;is;'it;i\n"
        for text, error in (
                ('# only a comment\n' + good, None),
                ('замеси' + A + "те zam;'es;it;i\n", 'do not stress'),     # sounds stress another vowel
                ('замеси' + A + "те zam;is;'it\n", 'do not stress'),      # a syllable short
                ("замесите zam;is;'it;i\n", 'with its accent'),           # no accent in the word
                (good + good, 'twice')):
            with self.subTest(text=text):
                folder, path = Source(text)
                with folder:
                    if error is None:
                        self.assertEqual(mf.ReadWords(path), {'замеси' + A + 'те': "zam;is;'it;i"})
                    else:
                        with self.assertRaisesRegex(mf.FilmError, error):
                            mf.ReadWords(path)

    def test_marked_words_become_phoneme_input(self):
        words = {'замеси' + A + 'те': "zam;is;'it;i"}
        used = set()
        self.assertEqual(mf.SpeechText('Замеси' + A + 'те тесто.', words, used), "[[zam;is;'it;i]] тесто.")
        self.assertEqual(used, {'замеси' + A + 'те'})
        with self.assertRaisesRegex(mf.FilmError, 'gives no sounds'):
            mf.SpeechText('Положи' + A + 'те фарш.', words, set())

    @unittest.skipUnless(HAS_ESPEAK, 'espeak-ng is not installed')
    def test_spoken_stress_and_the_preposition_k(self):
        words = {'замеси' + A + 'те': "zam;is;'it;i"}
        narration = 'Замеси' + A + 'те тесто и подайте к столу.'
        speech = mf.SpeechText(narration, words, set())
        self.assertIn('[[kst', speech)  # "к" spoken with its word, not as the letter's name
        text, phonemes = mf.SpokenStress('x', narration, speech)
        self.assertEqual(text, 'ЗамесИте* тЕсто и подАйте к стОлу.')
        self.assertNotIn("k'A", phonemes)

    @unittest.skipUnless(HAS_ESPEAK, 'espeak-ng is not installed')
    def test_a_marked_word_spoken_otherwise_is_refused(self):
        # The narration marks the second syllable, the sounds given stress the first.
        with self.assertRaisesRegex(mf.FilmError, 'marked but spoken'):
            mf.SpokenStress('x', 'Замеси' + A + 'те тесто.', "[[zam;'es;it;i]] тесто.")


class FilmsTest(unittest.TestCase):
    def Read(self, text):
        folder, path = Source(text)
        with folder:
            return mf.ReadFilms(path)

    def test_a_good_catalogue(self):
        films = self.Read(Film())
        self.assertEqual([t for t, _, _ in films], ['Первый', 'Второй'])
        self.assertEqual(films[0][1], [('Блины', ['Яйца — 2 шт.'])])
        self.assertEqual(len(films[1][2]), 6)

    def test_faults(self):
        for name, text, error in (
                ('five steps', Film(steps=5), '6 to 10'),
                ('eleven steps', Film(steps=11), '6 to 10'),
                ('no recipe', Film(recipe=''), 'names no recipe'),
                ('digits', Film(narration='Взбейте 2 яйца.'), 'in digits'),
                ('accent in a caption', Film(caption='Замеси' + A + 'те'), 'caption carries'),
                ('recipe line without amounts', Film(recipe='@ Блины = \n'), 'a recipe line'),
                ('title twice', Film().replace('Второй', 'Первый'), 'one title')):
            with self.subTest(name):
                with self.assertRaisesRegex(mf.FilmError, error):
                    self.Read(text)


class RecipesTest(unittest.TestCase):
    BOOK = ('= Выпечка\n\n--- Блины на молоке\npic: bliny.gif\nНа 15 штук:\nМолоко — 0,5 л\nЯйца — 2 шт.\n\n'
            '1. Взбейте яйца.\n\nВремя: всего 50 мин, активно 30 мин.\n\n--- Оладьи\nНа 4 порции:\nКефир — 0,5 л\n')

    def Films(self, *lines):
        return [('Блины', [('Блины на молоке', list(lines))], [])]

    def test_amounts_against_the_book(self):
        with tempfile.TemporaryDirectory() as folder:
            (Path(folder) / '11-vypechka.txt').write_text(self.BOOK, encoding='utf-8')
            recipes = mf.ReadRecipes(Path(folder))
            self.assertEqual(recipes['Блины на молоке'], ['На 15 штук:', 'Молоко — 0,5 л', 'Яйца — 2 шт.'])
            self.assertEqual(recipes['Оладьи'], ['На 4 порции:', 'Кефир — 0,5 л'])
            self.assertEqual(mf.CheckRecipes(self.Films('Молоко — 0,5 л', 'Яйца — 2 шт.'), recipes), [])
            with self.assertRaisesRegex(mf.FilmError, '"Яйца — 3 шт.", which «Блины на молоке» no longer lists'):
                mf.CheckRecipes(self.Films('Молоко — 0,5 л', 'Яйца — 3 шт.'), recipes)
            # A step line is not an ingredient line.
            with self.assertRaises(mf.FilmError):
                mf.CheckRecipes(self.Films('1. Взбейте яйца.'), recipes)
            notes = mf.CheckRecipes([('Щи', [('Щи суточные', ['Капуста — 1 кг'])], [])], recipes)
            self.assertEqual(len(notes), 1)
            self.assertIn('Щи суточные', notes[0])


if __name__ == '__main__':
    unittest.main()
