/*
 * Turns a support request into a mailto address and sends it, like the configured web links,
 * through a single exit to the phone. SendSupportMail has SupportMailAddress build the address,
 * with subject and body escaped by EscapeMailText on top of EscapeFormText, and hands the result
 * to OpenSystemLink. That last step holds the checks on what may be opened, so a new kind of link
 * should leave through it too.
 */
#include "game/shell/gate/support_mail.h"

#include "device/device_info.h"
#include "device/system_links.h"
#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "game/foundation/config/nelva_travel_game_config_asset.h"

namespace nelva {

std::string EscapeFormText(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string escaped;
  for (const char c : text) {
    // A plain char may be signed: without the cast a UTF-8 byte above 127 could turn negative and
    // index kHex out of range. The bytes C3 A9 of an "é" come out as "%C3%A9".
    const auto byte = static_cast<unsigned char>(c);
    if ((byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') || c == '-' || c == '_' ||
        c == '.' || c == '~') {
      escaped += c;
    } else if (c == ' ') {
      escaped += '+';
    } else {
      escaped += '%';
      escaped += kHex[byte >> 4];
      escaped += kHex[byte & 15];
    }
  }
  return escaped;
}

namespace {

/// Mail programs read '+' as a plus: a blank must be "%20" there.
std::string EscapeMailText(std::string_view text) {
  std::string escaped;
  for (const char c : EscapeFormText(text)) {
    // A typed plus has already become "%2B", so each '+' left here stands for a blank: "a+b c"
    // goes through "a%2Bb+c" to "a%2Bb%20c".
    if (c == '+') {
      escaped += "%20";
    } else {
      escaped += c;
    }
  }
  return escaped;
}

}  // namespace

std::string SupportMailAddress(std::string_view address, std::string_view subject, std::string_view initBody,
                               std::string_view endBody) {
  // The service may be absent; the three device lines then read "unknown" and the mail is still
  // built.
  const device::DeviceInfo* device = engine::Engine::Current().Service<device::DeviceInfo>();
  const std::string unknown = "unknown";
  const std::string body = std::string(initBody) + "\n\n- Model: " + (device ? device->Model() : unknown) +
                           "\n\n- OS: " + (device ? device->OperatingSystem() : unknown) +
                           "\n\n- AppVersion: " + (device ? device->ApplicationVersion() : unknown) + "\n\n" +
                           std::string(endBody);
  return "mailto:" + std::string(address) + "?subject=" + EscapeMailText(subject) + "&body=" + EscapeMailText(body);
}

void SendSupportMail(const NelvaTravelGameConfigAsset* config, std::string_view subject, std::string_view initBody,
                     std::string_view endBody) {
  if (!config) {
    engine::Log::Warning("there is no configuration to send the support mail to");
    return;
  }
  OpenSystemLink(SupportMailAddress(config->supportUrl, subject, initBody, endBody));
}

void OpenSystemLink(const std::optional<std::string>& url) {
  if (!url || url->empty()) return;
  // Links may come from a downloaded configuration: only a web, store or plain mail address leaves the game.
  if (!device::IsOpenableLink(*url)) {
    engine::Log::Error("refused to open '{}': only web, store and plain mail addresses are opened", *url);
    return;
  }
  device::SystemLinks* links = engine::Engine::Current().Service<device::SystemLinks>();
  if (!links) {
    engine::Log::Warning("this phone cannot open {}", *url);
    return;
  }
  links->Open(*url);
}

}  // namespace nelva
