// The sheet of the real main frame: filled from the control, edits applied to it.
