// veldrin: the window program. No options of its own; Qt takes its usual ones.

#include <QApplication>

#include "ui/application.h"
#include "ui/tform1.h"
#include "ui/tform2.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    veldrin::ui::prepareApplication();
    // Form1 first, so it is the main window; closing it, the last one shown, ends the loop.
    veldrin::ui::TForm1 form1;
    // Form2 stays hidden for the whole run; only its title label's font is used.
    veldrin::ui::TForm2 form2;
    form1.setForm2(form2);
    form1.show();
    return application.exec();
}
