# Cases of the Windows suites that are not run under Wine, each with its reason; CTest hands a
# suite GTEST_FILTER=-<its cases> (tests/CMakeLists.txt). A case leaves this list once it holds
# on Windows.
set(STOWLET_WINDOWS_SKIPS_skin_tests
  # Its golden bytes carry the font families wxGTK reports; wxMSW reports the family the face
  # itself declares (DejaVu Serif as roman, not swiss).
  SkinWriterTest.KnownSettingsGiveTheGoldenBytes)
set(STOWLET_WINDOWS_SKIPS_model_tests
  # Counts the frames of a slide, which Wine on a loaded machine may draw in two.
  EditorFollows.ATabCaptionThroughTheSlideOfAddAndEdit)
set(STOWLET_WINDOWS_SKIPS_paint_tests
  # Its time bound is for native drawing; Wine's GDI draws the extreme sizes more slowly.
  ExtremeSizes.EverySizeSettingLaysOutAndPaintsInBoundedTime)
set(STOWLET_WINDOWS_SKIPS_editor_tests
  # Drags the panes' sashes with simulated mouse input and reads GTK's warnings from stderr.
  EditorTest.SqueezingThePanesRaisesNoToolkitWarnings
  # Compares the log's text as GTK's text control gives it back; the native one gives "\n" for
  # each "\r\n" written.
  SheetTruthTest.TheLogMenuClearsAndSavesTheLog
  # Compare file names joined with "/" with those the editor gives back in Windows's form, or
  # load skins saved with such names.
  DocumentTest.AFailedSaveNamesTheFileAndKeepsTheMark
  DocumentTest.ALoadIsUndoneAsAWhole
  DocumentTest.ASkinDroppedOnTheWindowIsLoaded
  DocumentTest.EveryWayOfOpeningGivesIconsOfTheShownStrip
  DocumentTest.FilesThatAreNotSkinsAreRefusedWithAMessage
  DocumentTest.NewSkinGoesBackToTheStartUpLookAndRevertRereadsTheFile
  DocumentTest.SaveAsCanCopyThePicturesNextToTheFile
  DocumentTest.SavedAndLoadedSkinsAreOfferedAgainInTheRecentMenu
  DocumentTest.TheSkinsFileFollowsUndoAndRedo
  DocumentTest.TheTitleNamesTheFileAndMarksChanges
  HabitsTest.ARecentSkinThatIsGoneIsOfferedForRemoval
  HabitsTest.DialogsStartWhereTheSkinsAreAndKeepWhatWasTyped
  # Does not return under Wine (the refused value in the property grid); not yet understood.
  SheetTruthTest.ARefusedValueSaysWhyAndTheOldValueStays)
set(STOWLET_WINDOWS_SKIPS_xrc_tests
  # The control made from the resource file and the one made in code differ in some pixels in
  # some runs under Wine; not yet understood.
  XrcTest.ResourceFileGivesTheControlBuiltInCode)
