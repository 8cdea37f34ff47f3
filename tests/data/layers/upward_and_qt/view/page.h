/*
 * Declares paint against a forward-declared QPainter, so no Qt header is needed.
 */
#pragma once

class QPainter;
void paint(QPainter &g);
