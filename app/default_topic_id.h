#pragma once

#include <QString>

// A topic's default ID: the letters a to z, A to Z and digits of its title, in order and
// case, every other character dropped, at most the first 40. Empty for a title without any.
QString IDforTitle(const QString &title);
