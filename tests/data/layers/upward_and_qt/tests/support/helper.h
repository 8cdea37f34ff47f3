#pragma once
#include <QTimer>
#include "view/page.h"
