#include "core/funcoes/nome_classe.h"

#include "core/funcoes/excecao.h"

#include <typeinfo>

QString NomeClasseDe(const std::exception& e)
{
    if (const auto* m = dynamic_cast<const EMovanta*>(&e))
        return QString::fromLatin1(m->ClassName());
    return QString::fromLatin1(typeid(e).name());
}
