# The book's contents and index pages: built as shapes from the document, without a window.
add_library(find_print_book_pages STATIC
  book_pages.cpp
)
target_link_libraries(find_print_book_pages PUBLIC conditions_core document foundation platform)
veltorine_build_speed(find_print_book_pages core)

# The book dialog and its print run. What it needs of the main window is BookHost.
add_library(find_print_book STATIC
  book_host.h
  book_run.cpp
  print_pdf_dlg.cpp
)
target_link_libraries(find_print_book PUBLIC find_print_book_pages conditions_core document foundation platform)
veltorine_build_speed(find_print_book core)
