/*
 * Raises a caught failure again with the caller's text in front, choosing the new type by the
 * caught one: a db::EDatabaseError leaves as another db::EDatabaseError, anything else as
 * Exception. ClasseDe supplies the class name for the longer form of the message.
 */
#include "model/produto/comum/falha_produto.h"

#include "core/db/erro_banco.h"
#include "core/funcoes/excecao.h"

#include <typeinfo>

namespace produto {

QString ClasseDe(const std::exception& Causa)
{
    const auto* nossa = dynamic_cast<const EMovanta*>(&Causa);
    // Outside the EMovanta family the name comes from typeid, so its spelling depends on the
    // compiler.
    return QString::fromLatin1(nossa ? nossa->ClassName() : typeid(Causa).name());
}

[[noreturn]] void Falhar(const QString& Texto, const std::exception& Causa)
{
    // This test must come first: a plain Exception carries only text, and the codes and SQL would
    // be lost.
    if (const auto* erro = dynamic_cast<const db::EDatabaseError*>(&Causa))
        throw db::EDatabaseError(Texto + erro->Message(), erro->SqlCode(), erro->GdsCodes(), erro->Sql());
    throw Exception(Texto + MensagemDe(Causa));
}

[[noreturn]] void FalharComClasse(const QString& Texto, const std::exception& Causa, const QString& Separador)
{
    const QString sufixo = Separador + ClasseDe(Causa);
    if (const auto* erro = dynamic_cast<const db::EDatabaseError*>(&Causa))
        throw db::EDatabaseError(Texto + erro->Message() + sufixo, erro->SqlCode(), erro->GdsCodes(), erro->Sql());
    throw Exception(Texto + MensagemDe(Causa) + sufixo);
}

}  // namespace produto
