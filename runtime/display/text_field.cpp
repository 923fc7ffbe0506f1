/*
 * Both ways of building a text field, with defaults or from a TextArt, start with mouse input
 * switched off.
 */
#include "runtime/display/text_field.h"

namespace rt {

TextField::TextField(Movie& movie) : DisplayObject(movie) { setMouseEnabled(false); }

TextField::TextField(Movie& movie, const TextArt& look)
    : DisplayObject(movie), text_(look.text), size_(look.size), color_(look.color),
      box_{look.x, look.y, look.width, look.height}, align_(look.align) {
    setMouseEnabled(false);
}

}  // namespace rt
