# The arithmetic, texts and draws of the screens, apart from any widget: the
# library sblogic (Qt Core only) and its tests, the binary sblogictests.
# A file here must compile without Qt Gui or Widgets. One block per folder,
# so that additions in different folders merge.

set(SB_LOGIC_SOURCES
  platform/mark.h
  platform/random.cpp platform/random.h
  platform/runtime.cpp platform/runtime.h

  shell/helprows.h
  shell/helptexts.cpp shell/helptexts.h
  shell/modulestate.cpp shell/modulestate.h
  shell/levelwords.h

  facilities/addsub/addsubhelp.cpp
  facilities/addsub/columnwork.cpp facilities/addsub/columnwork.h
  facilities/addsub/exercises.cpp facilities/addsub/exercises.h

  facilities/calendar/calendarhelp.cpp
  facilities/calendar/calendarlogic.cpp facilities/calendar/calendarlogic.h

  facilities/comparesize/comparebank.cpp facilities/comparesize/comparebank.h
  facilities/comparesize/comparesizehelp.cpp

  facilities/comparing/comparelogic.cpp facilities/comparing/comparelogic.h
  facilities/comparing/comparinghelp.cpp

  facilities/decimalcalc/decimalcalchelp.cpp
  facilities/decimalcalc/decimalwork.cpp facilities/decimalcalc/decimalwork.h

  facilities/abacus/abacushelp.cpp
  facilities/abacus/abacuslogic.cpp facilities/abacus/abacuslogic.h

  facilities/counting/countinghelp.cpp
  facilities/counting/countinglogic.cpp facilities/counting/countinglogic.h

  facilities/drills/drilllogic.cpp facilities/drills/drilllogic.h
  facilities/drills/drillshelp.cpp

  facilities/estimatemeasure/estimatebank.cpp facilities/estimatemeasure/estimatebank.h
  facilities/estimatemeasure/estimatemeasurehelp.cpp

  facilities/english/questionlist.cpp facilities/english/questionlist.h
  facilities/english/sentencelists.cpp facilities/english/sentencelists.h
  facilities/english/wordlists.cpp facilities/english/wordlists.h

  facilities/estimation/estimate.cpp facilities/estimation/estimate.h
  facilities/estimation/estimationhelp.cpp

  facilities/fractions/fractionlogic.cpp facilities/fractions/fractionlogic.h
  facilities/fractions/fractionshelp.cpp
  facilities/fractions/graphlogic.cpp facilities/fractions/graphlogic.h
  facilities/fractions/shapetable.cpp facilities/fractions/shapetable.h
  facilities/fractions/statistics.cpp facilities/fractions/statistics.h

  facilities/measurement/conversions.cpp facilities/measurement/conversions.h
  facilities/measurement/figures.cpp facilities/measurement/figures.h
  facilities/measurement/measurecatalogue.cpp facilities/measurement/measurecatalogue.h
  facilities/measurement/measurementhelp.cpp
  facilities/measurement/measuretable.cpp facilities/measurement/measuretable.h
  facilities/measurement/sizecheck.cpp facilities/measurement/sizecheck.h

  facilities/muldiv/draws.cpp facilities/muldiv/draws.h
  facilities/muldiv/exercises.cpp facilities/muldiv/exercises.h
  facilities/muldiv/longdiv.cpp facilities/muldiv/longdiv.h
  facilities/muldiv/longmul.cpp facilities/muldiv/longmul.h
  facilities/muldiv/muldivhelp.cpp
  facilities/muldiv/myproblem.cpp facilities/muldiv/myproblem.h
  facilities/muldiv/working.cpp facilities/muldiv/working.h

  facilities/numbers/numbershelp.cpp
  facilities/numbers/numberslogic.cpp facilities/numbers/numberslogic.h
  facilities/numbers/numberwords.cpp facilities/numbers/numberwords.h

  facilities/money/moneyhelp.cpp
  facilities/money/moneylogic.cpp facilities/money/moneylogic.h

  facilities/multiadd/brackets.cpp facilities/multiadd/brackets.h
  facilities/multiadd/columnadd.cpp facilities/multiadd/columnadd.h
  facilities/multiadd/multiaddhelp.cpp

  facilities/readnumbers/decimalwords.cpp facilities/readnumbers/decimalwords.h
  facilities/readnumbers/numberreading.cpp facilities/readnumbers/numberreading.h
  facilities/readnumbers/readnumbershelp.cpp

  facilities/tables/tablequestions.cpp facilities/tables/tablequestions.h
  facilities/tables/tableshelp.cpp

  facilities/wordproblems/wordlogic.cpp facilities/wordproblems/wordlogic.h
  facilities/wordproblems/wordproblemshelp.cpp
)

set(SB_LOGIC_TESTS
  tests/support/logicdraws.h
  tests/support/logicmain.cpp

  tests/platform/test_random.cpp
  tests/platform/test_runtime.cpp

  tests/shell/test_helptexts.cpp
  tests/shell/test_modulestate.cpp

  tests/addsub/test_columnwork.cpp
  tests/addsub/test_exercises.cpp

  tests/calendar/test_calendarlogic.cpp

  tests/comparesize/test_banks.cpp

  tests/comparing/test_comparelogic.cpp

  tests/decimalcalc/test_decimalwork.cpp

  tests/abacus/test_abacuslogic.cpp

  tests/counting/test_countinglogic.cpp

  tests/drills/test_drilllogic.cpp

  tests/english/test_sentencelists.cpp
  tests/english/test_wordlists.cpp

  tests/estimation/test_estimate.cpp

  tests/fractions/test_fractionlogic.cpp

  tests/measurement/measuretruth.h
  tests/measurement/test_measurelogic.cpp
  tests/measurement/test_measuretruth.cpp

  tests/muldiv/printers.h
  tests/muldiv/test_entries.cpp
  tests/muldiv/test_longdiv.cpp
  tests/muldiv/test_longmul.cpp

  tests/multiadd/test_brackets.cpp
  tests/multiadd/test_columnadd.cpp

  tests/money/test_moneylogic.cpp

  tests/numbers/test_numberslogic.cpp

  tests/readnumbers/spoken.h
  tests/readnumbers/test_numberwords.cpp

  tests/tables/test_tablequestions.cpp

  tests/wordproblems/test_wordlogic.cpp
)

list(TRANSFORM SB_LOGIC_SOURCES PREPEND ${CMAKE_SOURCE_DIR}/)
list(TRANSFORM SB_LOGIC_TESTS PREPEND ${CMAKE_SOURCE_DIR}/)
