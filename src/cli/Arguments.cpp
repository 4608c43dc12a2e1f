#include "cli/Arguments.h"


namespace nokra {

std::optional<std::map<QString, QString>> ParseOptions(const QStringList& arguments, const QStringList& known,
                                                       QString& error)
{
    std::map<QString, QString> options;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& name = arguments[i];
        if (!known.contains(name)) {
            error = "unknown option: " + name;
            return std::nullopt;
        }
        if (i + 1 >= arguments.size()) {
            error = "missing value for " + name;
            return std::nullopt;
        }
        if (options.count(name) != 0) {
            error = "option given twice: " + name;
            return std::nullopt;
        }
        options[name] = arguments[++i];
    }
    return options;
}

} // namespace nokra
