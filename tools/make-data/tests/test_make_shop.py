"""The table of product kinds: rebuilt byte for byte, and its source's faults refused."""

import importlib.machinery
import importlib.util
import unittest
from pathlib import Path

SCRIPT = Path(__file__).resolve().parent.parent / 'make-shop'
loader = importlib.machinery.SourceFileLoader('make_shop', str(SCRIPT))
module_spec = importlib.util.spec_from_loader('make_shop', loader)
ms = importlib.util.module_from_spec(module_spec)
loader.exec_module(ms)

SHIPPED = SCRIPT.parent.parent.parent / 'data' / 'inf' / 'shop.tab'


class MakeShopTest(unittest.TestCase):
    def test_the_shipped_table_is_what_its_source_builds(self):
        built = ms.Encode(ms.Build(ms.SOURCE.read_text(encoding='utf-8')))
        self.assertEqual(built, SHIPPED.read_bytes())

    def test_the_table_is_cp1251_with_cr_lf_and_kinds_before_names(self):
        data = ms.Encode(ms.Build('# note\n= Овощи\nсвёкла\n\nлук репчатый\n= Мясо\nговядина\n'))
        self.assertEqual(data, '=Овощи\r\nсвёкла\r\nлук репчатый\r\n=Мясо\r\nговядина\r\n'.encode('cp1251'))

    def test_faults_of_the_source_stop_the_script(self):
        faults = {
            'лук\n= Овощи\n': 'under no kind',
            '= Овощи\nсвёкла\nСвекла\n': 'given twice',
            '= Овощи\n= овощи\n': 'named twice',
            '= Овощи\nлук ½\n': 'outside CP1251',
            '=\nлук\n': 'without a name',
            '# nothing\n': 'no kinds',
        }
        for source, message in faults.items():
            with self.subTest(source=source):
                with self.assertRaises(SystemExit) as raised:
                    ms.Build(source)
                self.assertIn(message, str(raised.exception))


if __name__ == '__main__':
    unittest.main()
