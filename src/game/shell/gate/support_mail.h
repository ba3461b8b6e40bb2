#pragma once
// Ways out of the game for grown-ups: the support mail, with the phone's model, system and the game's version in
// its body, and the configured web links. Everything goes through the phone's links service, which opens only web,
// store and plain mail addresses; without the service, or without an address, nothing opens.

#include <optional>
#include <string>
#include <string_view>

namespace nelva {

class NelvaTravelGameConfigAsset;

/// What the senders of the support mail author by default.
inline constexpr std::string_view kSupportSubject = "Nelva\u2122 Skyvale - Support";
inline constexpr std::string_view kSupportInitBody =
    "The following information is needed to help us resolve your issue as soon as possible:";
inline constexpr std::string_view kSupportEndBody = "This information won't be used, shared or kept in any circumstances.";

/// Percent-escapes UTF-8 text as a form does (a blank becomes '+'), keeping only letters, digits and "-_.~".
std::string EscapeFormText(std::string_view text);
/// "mailto:" + address + "?subject=" + subject + "&body=" + body, both escaped with "%20" for blanks. The body
/// lists the device's model, its system and the application's version between its two parts.
std::string SupportMailAddress(std::string_view address, std::string_view subject, std::string_view initBody,
                               std::string_view endBody);
/// Opens the support mail to the configured address (nothing without a configuration).
void SendSupportMail(const NelvaTravelGameConfigAsset* config, std::string_view subject, std::string_view initBody,
                     std::string_view endBody);
/// Opens `url` through the phone; an absent address opens nothing.
void OpenSystemLink(const std::optional<std::string>& url);

}  // namespace nelva
