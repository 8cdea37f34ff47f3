#pragma once

#include <QString>

class HelpDocument;

// The pictures with their hot spots, the actions they run, and the table of the sample
// document.
void addSamplePictures(HelpDocument &d);
void addSampleActions(HelpDocument &d);
void addSampleTable(HelpDocument &d);

// The body with its block placeholders ("PICTURE_...", "LIST_...") replaced by the tag
// contents the document format stores.
QString fillBlocks(QString body);
