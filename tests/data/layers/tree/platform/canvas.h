/*
 * Forward-declares Canvas, so includers can name it through pointers and references.
 */
#pragma once

class Canvas;
