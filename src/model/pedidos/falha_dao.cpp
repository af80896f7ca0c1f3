/*
 * Builds the failure texts of the order DAOs and raises them. A failed write becomes a plain
 * Exception, while the other two raisers go through RelancarComMensagem with the cause, whose
 * class name closes their text.
 */
#include "model/pedidos/falha_dao.h"

#include "core/db/erro_banco.h"
#include "core/funcoes/excecao.h"

namespace pedidos {

QString ClasseDe(const std::exception& Causa)
{
    // A cause outside the EMovanta family, such as a std::bad_alloc, is reported as "Exception".
    const EMovanta* nossa = dynamic_cast<const EMovanta*>(&Causa);
    return QLatin1String(nossa ? nossa->ClassName() : "Exception");
}

QString TextoFalhaDeEscrita(const char* Acao, const char* Dao, const std::exception& Causa)
{
    // The cause is appended after arg has run, so a %1 inside it stays as text.
    return QStringLiteral("Ocorreu um erro ao tentar %1 os dados da %2.\rMotivo: ")
               .arg(QLatin1String(Acao), QLatin1String(Dao))
           + MensagemDe(Causa);
}

void FalhaDeEscrita(const char* Acao, const char* Dao, const std::exception& Causa)
{
    throw Exception(TextoFalhaDeEscrita(Acao, Dao, Causa));
}

}  // namespace pedidos

namespace pedidos {

void FalhaComClasse(const QString& Texto, const std::exception& Causa)
{
    db::RelancarComMensagem(Texto + QLatin1Char('\r') + MensagemDe(Causa) + QLatin1Char('\r') + ClasseDe(Causa), Causa);
}

}  // namespace pedidos

namespace pedidos {

void FalhaComPrefixo(const QString& Prefixo, const std::exception& Causa)
{
    db::RelancarComMensagem(Prefixo + MensagemDe(Causa) + QLatin1Char('\r') + ClasseDe(Causa), Causa);
}

}  // namespace pedidos
