#pragma once

#include <QString>

class ImageDefnDlg;

// Shows the image dialog on an image tag's attributes and, when the author confirms, puts
// what it shows back into them. An empty text starts from lastProperties, the properties of
// the last image confirmed, which a confirmation replaces (without its caption, picture and
// hot spots). False, both texts unchanged, when cancelled.
bool defineImage(ImageDefnDlg &dlg, QString &attributes, QString &lastProperties);
