/*
 * Joins the entries as text instead of filling one JSON object, so two models of the same type
 * both appear, under equal keys, rather than the later replacing the earlier.
 */
#include "Core/Model/ModelDumpProvider.h"

namespace Vantrel::Core::Model
{
namespace
{
nlohmann::ordered_json WriteGuarded(const RegisteredModel& model)
{
    if (!model.Writer)
    {
        return nullptr;
    }
    try
    {
        return model.Writer(model.Instance.get());
    }
    catch (...)
    {
        return nullptr;
    }
}
} // namespace

std::string ModelDumpProvider::Provide()
{
    std::string text = "{";
    bool first = true;
    for (const RegisteredModel& model : _registry->GetModels())
    {
        if (!first)
        {
            text += ',';
        }
        first = false;
        text += nlohmann::ordered_json(std::string(model.Type.FullName())).dump();
        text += ':';
        // Replaces invalid UTF-8 in a model's texts; the default handler would throw here, outside
        // WriteGuarded's try block.
        text += WriteGuarded(model).dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    }
    text += "}\n";
    return text;
}
} // namespace Vantrel::Core::Model
