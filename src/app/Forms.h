#pragma once
// The eleven windows of the program. All are created at start, in this order, and live until the
// program ends; the first is the main window. Windows reach each other through these pointers.
class TForm1;
class TForm20;
class TForm5;
class TForm2;
class TForm4;
class TForm6;
class TForm9;
class TForm10;
class TViewF;
class TFilm_f;
class TFormOZ;

extern TForm1* Form1;
extern TForm20* Form20;
extern TForm5* Form5;
extern TForm2* Form2;
extern TForm4* Form4;
extern TForm6* Form6;
extern TForm9* Form9;
extern TForm10* Form10;
extern TViewF* ViewF;
extern TFilm_f* Film_f;
extern TFormOZ* FormOZ;

// Creates the windows in their order; each one's creation handler runs as it is created.
void CreateForms();
// Destroys them in the reverse order (tests create them afresh).
void DestroyForms();
