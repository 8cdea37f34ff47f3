#include "app/link_grid.h"

#include "platform/list_box.h"

void prepareLinkGrid(platform::ListBox &grid, int rows)
{
    grid.setHeading(0, QStringLiteral("Matching Words"));
    grid.setHeading(1, QStringLiteral("Topic Title"));
    // Editable before the rows come, so each row is made editable once, not again per column.
    grid.setColumnEditable(0, true);
    grid.setColumnEditable(1, true);
    grid.addRows(rows, QString());
}
