#include "app/Forms.h"

#include "app/AboutWindow.h"
#include "app/MainWindow.h"
#include "app/OpeningWindow.h"
#include "app/PictureWindow.h"
#include "films/FilmWindow.h"
#include "library/ArticleWindow.h"
#include "library/CollectionWindow.h"
#include "library/TipsWindow.h"
#include "platform/WindowLayout.h"
#include "printing/PrintManagerWindow.h"
#include "ratings/RatingsWindow.h"
#include "userbook/CookbookWindow.h"

TForm1* Form1 = nullptr;
TForm20* Form20 = nullptr;
TForm5* Form5 = nullptr;
TForm2* Form2 = nullptr;
TForm4* Form4 = nullptr;
TForm6* Form6 = nullptr;
TForm9* Form9 = nullptr;
TForm10* Form10 = nullptr;
TViewF* ViewF = nullptr;
TFilm_f* Film_f = nullptr;
TFormOZ* FormOZ = nullptr;

void CreateForms() {
    Form1 = new TForm1;
    Form20 = new TForm20;
    Form5 = new TForm5;
    Form2 = new TForm2;
    Form4 = new TForm4;
    Form6 = new TForm6;
    Form9 = new TForm9;
    Form10 = new TForm10;
    ViewF = new TViewF;
    Film_f = new TFilm_f;
    FormOZ = new TFormOZ;
    // A window that opens another says so; the windows are wired here, where all of them are known.
    QObject::connect(Form2, &TForm2::ArticleWanted, Form4, [] { OpenWindow(Form4); });
}

void DestroyForms() {
    delete FormOZ;
    delete Film_f;
    delete ViewF;
    delete Form10;
    delete Form9;
    delete Form6;
    delete Form4;
    delete Form2;
    delete Form5;
    delete Form20;
    delete Form1;
    FormOZ = nullptr;
    Film_f = nullptr;
    ViewF = nullptr;
    Form10 = nullptr;
    Form9 = nullptr;
    Form6 = nullptr;
    Form4 = nullptr;
    Form2 = nullptr;
    Form5 = nullptr;
    Form20 = nullptr;
    Form1 = nullptr;
}
