// describe: the add-on's name and description, its identifier record, its file type and its menu with
// the prompts.
#include <cstdio>

#include "Commands.h"
#include "ExitStatus.h"
#include "Printable.h"

namespace simhost {

namespace {

// Takes the bytes from the most significant down, so 0x54455854 gives "TEXT". A byte outside 0x20
// to 0x7E comes out as the two characters \0 whatever its value, so a code of zero prints as
// \0\0\0\0.
std::string FourCharacters(uint32_t code) {
    std::string text;
    for (int shift = 24; shift >= 0; shift -= 8) {
        const char character = static_cast<char>((code >> shift) & 0xFF);
        text += character >= 0x20 && character < 0x7F ? std::string(1, character) : "\\0";
    }
    return text;
}

// A menu text "Send 3D to CINEMA 4D^E3^32601": the text, and its icon from the markup.
std::string MenuText(const std::string& text) {
    const std::size_t markup = text.find("^E3^");
    if (markup == std::string::npos)
        return text;
    // The 4 skips the marker "^E3^" itself, so the example above becomes "Send 3D to CINEMA 4D
    // [icon 32601]". A text without the marker has already been returned unchanged.
    return text.substr(0, markup) + "  [icon " + text.substr(markup + 4) + "]";
}

// Prints only what the session gathered while it loaded the add-on, so it opens no dialog and
// chooses no menu item.
int Describe(HostSession& session) {
    const Registrations& registered = session.Host().Registered();
    std::printf("%s\n%s\n\nloaded from %s (generation %d)\n", Printable(session.Description().name).c_str(),
                PrintableLines(session.Description().description).c_str(),
                Printable(session.Deliverable().string()).c_str(), session.Host().Generation());
    const KHAddOnIdentifier& identifier = session.Identifier();
    std::printf("identifier record (MDID %d): maker %u, add-on %u, reserved %u\n", KH_IDENTIFIER_NUMBER,
                identifier.makerId, identifier.addOnId, identifier.reserved);
    for (const FileTypeRecord& type : registered.fileTypes)
        std::printf("\nfile type \"%s\": extension .%s, type '%s', creator '%s', refCon %d, icon %d, method "
                    "flags %d\n",
                    Printable(type.description).c_str(), Printable(type.extension).c_str(),
                    FourCharacters(type.fileType).c_str(), FourCharacters(type.creator).c_str(), type.refCon,
                    type.iconResID, type.methodFlags);
    for (const MenuRecord& menu : registered.menus) {
        // The first string of the list is the menu's title. An empty list has no front, so the
        // test for it must come first.
        std::printf("\nmenu \"%s\" (string list %d, prompts %d, position %d, flags %d)\n",
                    Printable(menu.items.empty() ? "" : menu.items.front()).c_str(), menu.menuStrResID,
                    menu.promptStrResID, menu.position, menu.flags);
        // Starts after the title at 0, so the number printed is the index that the menu command
        // takes.
        for (std::size_t i = 1; i < menu.items.size(); ++i) {
            // Prompts run parallel to the items, title included. A shorter prompt list leaves the
            // remaining items with an empty prompt.
            const std::string prompt = i < menu.prompts.size() ? menu.prompts[i] : "";
            std::printf("  %zu  %-50s %s\n", i, Printable(MenuText(menu.items[i])).c_str(),
                        Printable(prompt).c_str());
        }
    }
    return ExitSuccess;
}

} // namespace

void AddDescribeCommand(CLI::App& program, CommandRun& run) {
    // Parsing only stores the action; it runs later, once a session exists to pass to it.
    program
        .add_subcommand("describe",
                        "Print the add-on's name, description, identifier record, file type and menu")
        ->callback([&run] { run.action = Describe; });
}

} // namespace simhost
