// Naming what a text holds of OpenPGP's where it holds no message to decrypt: by the begin line
// of its armour, or by the first packet of a file in binary form.
#include "openpgp/OtherContent.h"
#include "openpgp/Words.h"

#include "openpgp/ArmourWords.h"
#include "openpgp/MessageFinding.h"

#include <array>

namespace openpgp {

namespace {

constexpr std::string_view cutShort = TRANSLATABLE(
    "Words",
    "The OpenPGP message is cut short: its end line \"-----END PGP MESSAGE-----\" is missing.  "
    "Unable to decrypt this text.");

struct ArmourKind {
    std::string_view beginLine;
    cipher::Reason reason;
    std::string_view words;
};

constexpr std::array<ArmourKind, 5> armourKinds{{
    {messageBeginLine, cipher::Reason::Damaged, cutShort},
    // A whole clear-signed text is checked; only one that lost its signature's end comes here.
    {"-----BEGIN PGP SIGNED MESSAGE-----", cipher::Reason::Damaged,
     TRANSLATABLE("Words",
                  "The OpenPGP signed text is cut short: its signature's end line \"-----END PGP "
                  "SIGNATURE-----\" is missing.  Unable to check this text.")},
    {"-----BEGIN PGP SIGNATURE-----", cipher::Reason::NoBlock,
     TRANSLATABLE(
         "Words",
         "This text is an OpenPGP signature of another file (a detached signature), not an "
         "encrypted message.")},
    {"-----BEGIN PGP PUBLIC KEY BLOCK-----", cipher::Reason::NoBlock,
     TRANSLATABLE("Words", "This text is an OpenPGP public key, not an encrypted message.")},
    {"-----BEGIN PGP PRIVATE KEY BLOCK-----", cipher::Reason::NoBlock,
     TRANSLATABLE("Words", "This text is an OpenPGP secret key, not an encrypted message.")},
}};

std::optional<OtherContent> armourOfOtherKind(std::string_view text) {
    ArmourWords words(text);
    while (const std::optional<ArmourWord> word = words.next())
        for (const ArmourKind &kind : armourKinds)
            if (opensArmour(kind.beginLine, *word, words))
                return OtherContent{kind.reason, kind.words};
    return std::nullopt;
}

// A packet that an OpenPGP file in binary form begins with: its tag, and the first byte of its
// contents (a version, or for compressed data the algorithm) as GnuPG writes it.
struct PacketKind {
    int tag;
    unsigned char lowestFirst;
    unsigned char highestFirst;
    std::string_view words;
};

constexpr std::string_view binaryMessage = TRANSLATABLE(
    "Words",
    "This is an encrypted OpenPGP message in binary form (a .gpg file), not text.  Ask for it as "
    "armoured text (as \"gpg --armor\" writes it) to decrypt it.");
constexpr std::string_view binarySigned = TRANSLATABLE(
    "Words",
    "This is an OpenPGP message in binary form (a .gpg file), signed or compressed but not "
    "encrypted.");

constexpr std::array<PacketKind, 8> packetKinds{{
    {1, 3, 3, binaryMessage},  // a session key encrypted to a public key
    {3, 4, 5, binaryMessage},  // a session key encrypted with a phrase
    {18, 1, 1, binaryMessage}, // encrypted data with an integrity check
    {4, 3, 3, binarySigned},   // a one-pass signature before the signed data
    {8, 0, 3, binarySigned},   // compressed data
    {2, 3, 5,
     TRANSLATABLE(
         "Words",
         "This is an OpenPGP signature in binary form (a .sig or .gpg file), not an encrypted "
         "message.")},
    {6, 3, 5,
     TRANSLATABLE(
         "Words",
         "This is an OpenPGP public key in binary form (a .gpg file), not an encrypted message.")},
    {5, 3, 5,
     TRANSLATABLE(
         "Words",
         "This is an OpenPGP secret key in binary form (a .gpg file), not an encrypted message.")},
}};

// The number of bytes of a packet's length after its tag byte, or 0 when it has none.
std::size_t lengthBytes(unsigned char tagByte, unsigned char firstLengthByte) {
    if ((tagByte & 0x40) == 0) {
        constexpr std::array<std::size_t, 4> oldFormat{1, 2, 4, 0};
        return oldFormat[tagByte & 3];
    }
    if (firstLengthByte < 192 || (firstLengthByte >= 224 && firstLengthByte < 255))
        return 1;
    return firstLengthByte < 224 ? 2 : 5;
}

// The first packet of the bytes, read as OpenPGP writes it in binary form: a tag byte with its
// top bit set, the packet's length, and then its first byte, which names no printable character
// for any packet below, so that no text is taken for one.
std::optional<OtherContent> binaryPacket(std::string_view text) {
    if (text.size() < 3 || (static_cast<unsigned char>(text[0]) & 0x80) == 0)
        return std::nullopt;
    const auto tagByte = static_cast<unsigned char>(text[0]);
    const int tag = (tagByte & 0x40) != 0 ? tagByte & 0x3F : (tagByte >> 2) & 0x0F;
    const std::size_t first = 1 + lengthBytes(tagByte, static_cast<unsigned char>(text[1]));
    if (first >= text.size())
        return std::nullopt;
    const auto firstByte = static_cast<unsigned char>(text[first]);
    for (const PacketKind &kind : packetKinds)
        if (kind.tag == tag && firstByte >= kind.lowestFirst && firstByte <= kind.highestFirst)
            return OtherContent{cipher::Reason::NoBlock, kind.words};
    return std::nullopt;
}

} // namespace

std::optional<OtherContent> findOtherContent(std::string_view text) {
    if (std::optional<OtherContent> armour = armourOfOtherKind(text))
        return armour;
    return binaryPacket(text);
}

} // namespace openpgp
