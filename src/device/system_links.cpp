/*
 * Decides whether an address may be opened, by matching the whole text against three allowed
 * forms: web, store and mail. IsOpenableLink tries them in turn, and one match is enough. Each
 * form takes its exact, case-sensitive prefix off a view of the text, cuts the rest at its
 * delimiters and holds each piece to a list of allowed characters. Spaces, quotes, control
 * characters and non-ASCII bytes are on no list, so they refuse the address. Nothing is decoded,
 * copied or kept between calls.
 */
#include "device/system_links.h"

#include <string>

namespace device {
namespace {

bool IsAlnum(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

bool AllOf(std::string_view text, bool (*allowed)(char)) {
  for (char c : text) {
    if (!allowed(c)) return false;
  }
  return true;
}

bool IsHostChar(char c) { return IsAlnum(c) || c == '.' || c == '-'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
/// What may follow a web address's host unescaped: RFC 3986's unreserved and reserved characters and '%'.
bool IsUrlChar(char c) { return IsAlnum(c) || std::string_view("-._~:/?#[]@!$&'()*+,;=%").find(c) != std::string_view::npos; }
bool IsPackageChar(char c) { return IsAlnum(c) || c == '.' || c == '_'; }
bool IsMailLocalChar(char c) { return IsAlnum(c) || std::string_view("._%+-").find(c) != std::string_view::npos; }
/// A value of a mail's subject or body: percent-escaped, nothing else but unreserved characters.
bool IsEscapedChar(char c) { return IsAlnum(c) || std::string_view("-._~%").find(c) != std::string_view::npos; }

bool IsHost(std::string_view host) {
  // The emptiness test must come first, since front() and back() are undefined on an empty view.
  return !host.empty() && AllOf(host, IsHostChar) && host.front() != '.' && host.front() != '-' && host.back() != '.' &&
         host.back() != '-';
}

/// Takes `prefix` off the front of `text`; false when it does not start so.
bool TakePrefix(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

bool IsWebAddress(std::string_view url) {
  for (std::string_view scheme : {"https://", "http://"}) {
    std::string_view rest = url;
    if (!TakePrefix(rest, scheme)) continue;
    const std::size_t end = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, end);
    const std::size_t colon = authority.find(':');
    if (colon != std::string_view::npos) {
      std::string_view port = authority.substr(colon + 1);
      if (port.empty() || port.size() > 5 || !AllOf(port, IsDigit)) return false;
      authority = authority.substr(0, colon);
    }
    return IsHost(authority) && (end == std::string_view::npos || AllOf(rest.substr(end), IsUrlChar));
  }
  return false;
}

bool IsStoreAddress(std::string_view rest) {
  if (!TakePrefix(rest, "market://details?id=")) return false;
  const std::size_t amp = rest.find('&');
  std::string_view package = rest.substr(0, amp);
  return !package.empty() && AllOf(package, IsPackageChar) &&
         (amp == std::string_view::npos || AllOf(rest.substr(amp), IsUrlChar));
}

bool IsMailAddress(std::string_view rest) {
  if (!TakePrefix(rest, "mailto:")) return false;
  const std::size_t query = rest.find('?');
  std::string_view address = rest.substr(0, query);
  const std::size_t at = address.find('@');
  if (at == std::string_view::npos || at == 0) return false;
  std::string_view local = address.substr(0, at);
  // Split at the first '@': a second one, or a comma before another recipient, lands in the host
  // and fails there.
  std::string_view host = address.substr(at + 1);
  if (!AllOf(local, IsMailLocalChar) || local.front() == '.' || !IsHost(host) || host.find('.') == std::string_view::npos) {
    return false;
  }
  if (query == std::string_view::npos) return true;
  // Only a subject and a body: no further recipients, copies or headers.
  for (std::string_view fields = rest.substr(query + 1); !fields.empty();) {
    const std::size_t amp = fields.find('&');
    std::string_view field = fields.substr(0, amp);
    // For "subject=Hi&body=a%20b" the first pass checks "Hi" and leaves "body=a%20b"; the second
    // empties the view and ends the loop. A bare '?' passes, but "&&" yields an empty field, which
    // is refused.
    fields = amp == std::string_view::npos ? std::string_view{} : fields.substr(amp + 1);
    if (!TakePrefix(field, "subject=") && !TakePrefix(field, "body=")) return false;
    if (!AllOf(field, IsEscapedChar)) return false;
  }
  return true;
}

}  // namespace

bool IsOpenableLink(std::string_view url) { return IsWebAddress(url) || IsStoreAddress(url) || IsMailAddress(url); }

}  // namespace device
