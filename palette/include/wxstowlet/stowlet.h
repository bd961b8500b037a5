// The whole public interface of the palette control library.
#ifndef WXSTOWLET_STOWLET_H
#define WXSTOWLET_STOWLET_H

#include "wxstowlet/bitmapset.h"
#include "wxstowlet/captioneditor.h"
#include "wxstowlet/control.h"
#include "wxstowlet/dataobject.h"
#include "wxstowlet/event.h"
#include "wxstowlet/objectrect.h"
#include "wxstowlet/pictureorigin.h"
#include "wxstowlet/scrollbutton.h"
#include "wxstowlet/settinglist.h"
#include "wxstowlet/toolobject.h"
#include "wxstowlet/version.h"

#endif
