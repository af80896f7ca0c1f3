/*
 * Starts two kinds of report by calling whichever sender is registered for each, so this code
 * needs no knowledge of the senders. Each start function looks up its own registry entry and tells
 * the caller whether there was one.
 */
#include "core/rede/relatorios_fabricante.h"

namespace relatoriosFabricante {

namespace {
const Registro<RelatorioIdBanco>::Valor& relatorioIdBanco()
{
    return Registro<RelatorioIdBanco>::atual();
}
const Registro<RelatorioVersao>::Valor& relatorioVersao()
{
    return Registro<RelatorioVersao>::atual();
}
}  // namespace

bool iniciarRelatorioIdBanco(TSQLConnection* Conexao, const QString& Data, const QString& IdBanco,
                             const QString& CodCliente)
{
    if (!relatorioIdBanco())
        return false;
    // Runs in the caller's thread; the true below says that the sender was called, not that the
    // report arrived.
    relatorioIdBanco()(Conexao, Data, IdBanco, CodCliente);
    return true;
}

bool iniciarRelatorioVersao(TSQLConnection* Conexao, const QString& CodCliente, const QString& Sistema,
                            const QString& Versao)
{
    if (!relatorioVersao())
        return false;
    relatorioVersao()(Conexao, CodCliente, Sistema, Versao);
    return true;
}

}  // namespace relatoriosFabricante
