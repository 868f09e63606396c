/*
 * Names the fields of Error for reflection and formats them as one line, such as "HTTP error 404:
 * Not Found".
 */
#include "backend/Error.h"

#include "base/reflect/Fields.h"
#include "base/text/Format.h"

namespace gorath {

void Error::Describe(Fields<Error>& fields) {
    fields.Add("category", &Error::category);
    fields.Add("code", &Error::code);
    fields.Add("message", &Error::message);
}

std::string Error::ToString() const {
    return Format("{0} error {1}: {2}", category, code, message);
}

}  // namespace gorath
