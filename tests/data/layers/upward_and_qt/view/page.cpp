#include "view/page.h"
#include "document/reader.h"

// QPainter p(&image) would be wrong here.
const char *kNote = "QPainter p;";
void paint(QPainter &g) { (void)g; }
void scale(QImage &image)
{
    QPainter painter(&image);
    auto *other = new QPainter(&image);
    QPainter::RenderHint hint = QPainter::Antialiasing;
}
