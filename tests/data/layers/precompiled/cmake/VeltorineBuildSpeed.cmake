# Shared precompiled headers by kind, as the project's own module sets them.
set(VELTORINE_PCH_CORE <QString> <QtGlobal> <vector>)
set(VELTORINE_PCH_GUI ${VELTORINE_PCH_CORE}
  <QWidget> <QPainter>) # the platform's own
set(VELTORINE_PCH_TESTS ${VELTORINE_PCH_CORE} <QTemporaryDir>)
