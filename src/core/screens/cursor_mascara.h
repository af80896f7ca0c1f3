#pragma once

// A click into an empty edit box with an input mask puts the cursor on the
// mask's first position, so that what is typed next goes in: without it the
// cursor lands where the click was, past the blanks, and the typing is lost.
// A box that holds something keeps the cursor where the click put it.
// Installed once for the whole application.
namespace cursorMascara {

void instalar();

}  // namespace cursorMascara
