/*
 * Builds the two longer texts of the consent dialog by setting the maker constants from the header
 * into fixed English prose. The short notice is one expression; the full notice grows in a single
 * string, appended strictly in reading order, so moving a statement moves its passage on the
 * screen. Neither function keeps state or takes input, so each call builds the same text anew. A
 * changed constant reaches every place where it is inserted, while the wording around it must
 * still read well with the new value.
 */
#include "app/consent/GDPRText.h"

namespace brisora {

// GetTextContent2 returns this same text, so an edit here changes the body of the second popup as
// well as the first. Wording that fits only the first question would be wrong in the other one.
std::string GDPRText::GetTextContent1() {
  // The literal is wrapped in std::string because companyName is a plain character pointer, and
  // C++ cannot add a literal and a pointer. With a string on the left, both + operators append
  // text. The final stop is added here since the short name carries none.
  return std::string(
             "In accordance with GDPR, this notice will tell you about our privacy policy. Read our Terms and "
             "Privacy Policy below and learn more about the choices you have. Please read carefully and either "
             "agree or disagree with the Terms and Privacy Policy of ") +
         companyName + ".";
}

// Paragraphs and headings are marked by blank lines alone: a heading is ordinary text between two
// "\n\n" pairs, with no styling tags. The short maker name goes in three times, the full name,
// site and mail address once each, and every insertion splits the prose into a separate append.
std::string GDPRText::GetTextDescription1() {
  std::string s;
  // Reserving space up front avoids most of the reallocation while the pieces are appended. It is
  // no limit: a longer text still fits because the string grows by itself, so edits to the prose
  // need no exact count here.
  s.reserve(6400);
  s += "GDPR on EU Area\n\n"
       "In accordance with GDPR, which apply from 25th May 2018, we, ";
  s += companyName;
  s += " (";
  // The full name ends with its own stop, which reads correctly inside the brackets. The short
  // name is used where a sentence runs on.
  s += companyNameFull;
  // Neighbouring literals are joined with nothing between them, so every piece must carry its own
  // space at the break, and a piece after an inserted value must start with its space or
  // punctuation.
  s += "), explain below which information our games gather, why we gather it, how long we keep it and what "
       "you can do about it. This notice covers players who live in the European Union and it applies to "
       "every game and service that we publish.\n\n"
       "Information We Collect\n\n"
       "We do not ask you for your name, your postal address or your telephone number, and you can play "
       "without giving us any of them. While you play, the game and the partners who work with us may "
       "record non-personal information: the model and operating system of your device, its language and "
       "region, an advertising identifier that you can reset at any time, the version of the game, the "
       "screens you open, how long a session lasts, crash reports and the advertisements you were shown. "
       "If you choose a nickname or write a profile text, that text is stored so that other players can "
       "see it. When you buy an item in the game, the store of your device handles the payment; we receive "
       "only a receipt that tells us which item was bought, so that we can deliver it. We never see your "
       "card number or the account details that the store keeps.\n\n"
       "When you play with others in the shared world, the server that connects players briefly handles "
       "your position, your avatar's appearance and the chat lines you send, so that the other players in "
       "the same room can see them. Chat lines are checked against a list of unwelcome words before they "
       "are shown and are not kept after the room closes.\n\n"
       "How We Use Information\n\n"
       "We use this information to run the game, to keep your progress, to find and fix faults, to learn "
       "which parts of the game players enjoy, to measure where our players come from and to show "
       "advertisements that pay for a free game. We never sell information that identifies you. Partners "
       "who process information for us are bound to use it only for these purposes.\n\n"
       "The partners we work with are an analytics service that counts sessions and events, a crash "
       "reporter that sends us a short technical report when the game stops unexpectedly, an advertising "
       "network that chooses which advertisement to show and may take your approximate location into "
       "account, and an attribution service that tells us which campaign brought a player to the game. "
       "Each of them acts under its own privacy policy as well as under the terms of its contract with us, "
       "and each receives only the information it needs for its task.\n\n"
       "We rely on your consent for analytics, crash reports, attribution and personalised advertising. "
       "We rely on our legitimate interest in running a working game for the records that keep your "
       "progress, your purchases and your friends list, and for protecting the game and its players against "
       "cheating and abuse. Where the law requires us to keep a record, such as a purchase receipt, we "
       "keep it for as long as the law says.\n\n"
       "Dispose Non-personal information\n\n"
       "Non-personal information that has not been accessed for 6 months is destroyed. You can read more "
       "about how long each kind of record is kept on our web site, ";
  // The site goes in as plain words in mid-sentence, and the next piece starts with the comma that
  // follows it.
  s += webSite;
  s += ", where this notice is also published in full and kept up to date.\n\n"
       "Consent and Withdraw\n\n"
       "By choosing Agree you allow ";
  s += companyName;
  // This passage describes behaviour of the game, not just policy: the answer is stored, applied
  // again at each start, and asked for once. It has to stay in step with GDPRPolicyManager, where
  // CheckGDPRFirst asks while GDPREnded is 0 or forceGDPROpen is set.
  s += " and its partners to collect and use the information described above. By choosing Disagree you "
       "refuse it: analytics, crash reports and personalised advertising are then switched off, and you "
       "will still be able to play. You may change your mind at any time. To agree or disagree later, open "
       "the advertising settings of your device and allow or limit ad tracking, or reset your advertising "
       "identifier; you can also open this notice again from the game where the game offers it. Withdrawing "
       "your consent does not affect what was lawfully processed before. Your answer is kept on your "
       "device and applied again each time the game starts, so you are asked only once unless you choose "
       "to open this notice again.\n\n"
       "Under the GDPR you have the right to ask which information about you we keep, to have it "
       "corrected, to have it erased, to have its processing restricted, to object to its processing and "
       "to receive it in a common format. You also have the right to complain to the data protection "
       "authority of the country where you live. We answer every request within one month.\n\n"
       "Security\n\n"
       "We protect the information we keep with technical and organisational measures that match the risk, "
       "such as encrypted connections and restricted access. No system is perfectly safe, but ";
  s += companyName;
  s += " works to keep these measures current and reviews them regularly. Information is transferred "
       "only over encrypted connections, and only staff who need it for their work can reach it. If we "
       "learn of a breach that puts your information at risk, we will inform you and the competent "
       "authority as the law requires.\n\n"
       "Sensitive Information\n\n"
       "We do not ask for and do not collect sensitive information such as health data, religious or "
       "political beliefs, or biometric data. Please do not write such information into nicknames, profile "
       "texts or chat lines. If such information reaches us by accident, we delete it as soon as we "
       "notice it.\n\n"
       "Children\n\n"
       "Players under 18 should play with the permission and in the company of a parent or guardian, who "
       "may agree or disagree with this notice on their behalf. If you believe that a child has given us "
       "information without such permission, please tell us and we will remove it. We do not "
       "knowingly direct personalised advertising at children.\n\n"
       "Contact Us\n\n"
       "If you have a question about this notice, wish to see the information we hold about you, or wish "
       "to have it corrected or erased, please write to us at ";
  // The address closes its paragraph without a stop, so no punctuation can be taken for part of
  // it.
  s += contactMail;
  // The revision date at the end of this piece is part of the literal and is not computed, so
  // whoever changes the notice must change it by hand.
  s += "\n\n"
       "Changes\n\n"
       "We may change this notice when our games or the law change. The date below shows when it was last "
       "revised; when a change matters to your choice we will ask you again. Continuing to play after a "
       "change that does not need a new answer means that the revised notice applies from then on.\n\n"
       "Updated on : 09 May, 2018";
  return s;
}

}  // namespace brisora
