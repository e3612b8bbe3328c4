#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

// One member of an option page as the debug overlay shows it: an editable field (a switch, a choice
// from an enumeration, a text) or a button, with its member name, its label and its category. A page
// describes its members itself, in declaration order; the overlay reads and writes them only through
// the functions given here, so a field always shows what the page holds at that moment.

namespace Vantrel::Core::DevOptions
{
enum class OptionKind
{
    Bool,
    Choice,
    Text,
    Action,
};

// A named value of an enumeration offered by a Choice member.
struct OptionChoice
{
    std::string Name;
    int Value = 0;
};

struct OptionMember
{
    OptionKind Kind = OptionKind::Action;
    std::string Name;
    std::string Label;
    std::string Category;

    std::function<bool()> ReadBool;
    std::function<void(bool)> WriteBool;
    // Choice: the enumeration's members in order; the value read and written is OptionChoice::Value.
    std::vector<OptionChoice> Choices;
    std::function<int()> ReadChoice;
    std::function<void(int)> WriteChoice;
    std::function<std::string()> ReadText;
    std::function<void(const std::string&)> WriteText;
    std::function<void()> Invoke;

    static OptionMember Bool(std::string name, std::string label, std::string category,
                             std::function<bool()> read, std::function<void(bool)> write)
    {
        OptionMember member = Make(OptionKind::Bool, std::move(name), std::move(label), std::move(category));
        member.ReadBool = std::move(read);
        member.WriteBool = std::move(write);
        return member;
    }

    static OptionMember Choice(std::string name, std::string label, std::string category,
                               std::vector<OptionChoice> choices, std::function<int()> read,
                               std::function<void(int)> write)
    {
        OptionMember member =
            Make(OptionKind::Choice, std::move(name), std::move(label), std::move(category));
        member.Choices = std::move(choices);
        member.ReadChoice = std::move(read);
        member.WriteChoice = std::move(write);
        return member;
    }

    static OptionMember Text(std::string name, std::string label, std::string category,
                             std::function<std::string()> read, std::function<void(const std::string&)> write)
    {
        OptionMember member = Make(OptionKind::Text, std::move(name), std::move(label), std::move(category));
        member.ReadText = std::move(read);
        member.WriteText = std::move(write);
        return member;
    }

    static OptionMember Action(std::string name, std::string label, std::string category,
                               std::function<void()> invoke)
    {
        OptionMember member =
            Make(OptionKind::Action, std::move(name), std::move(label), std::move(category));
        member.Invoke = std::move(invoke);
        return member;
    }

  private:
    static OptionMember Make(OptionKind kind, std::string name, std::string label, std::string category)
    {
        OptionMember member;
        member.Kind = kind;
        member.Name = std::move(name);
        member.Label = std::move(label);
        member.Category = std::move(category);
        return member;
    }
};
} // namespace Vantrel::Core::DevOptions
