/*
 * Forward-declares Canvas, which is enough for pointers and references to it.
 */
#pragma once

class Canvas;
