#pragma once

#include "tables/table_picture.h"

class HelpDocument;

// What the tables of this document draw with: its Macintosh font and size, its decoded
// pictures, and its parameter substitution. The document must outlive the result.
TablePictureSource tablePictureSource(const HelpDocument &doc);
