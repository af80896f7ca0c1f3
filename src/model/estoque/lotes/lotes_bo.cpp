/*
 * Answers lot lookups through one shared object that keeps no state of its own. Each call builds a
 * DAO on the connection TConexao holds at that moment and hands the caller ownership of the
 * result.
 */
#include "model/estoque/lotes/lotes_bo.h"

#include "core/conexao/conexao.h"
#include "core/db/erro_banco.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "model/estoque/lotes/lotes_dao.h"
#include "model/estoque/lotes/mvlotes_dao.h"

#include <cmath>

TLotesBO* TLotesBO::getInstancia()
{
    static TLotesBO instancia;
    return &instancia;
}

std::unique_ptr<TMvlotes> TLotesBO::RetornaMvlotes(const QString& CodEmpresa, const QString& CodProd,
                                                   const QString& CodLote, const QString& TipoMov,
                                                   const QString& Documento)
{
    // The DAO takes movement type and document before product and lot, unlike this method; all are
    // QString, so a swapped pair would still compile.
    TMvlotesDao dao(TConexao::getInstancia()->GetConexao());
    return dao.RetornaMovimento(CodEmpresa, TipoMov, Documento, CodProd, CodLote);
}

std::unique_ptr<TLotes> TLotesBO::RetornaLoteBaixado(const QString& CodEmpresa, const QString& CodProd,
                                                     const QString& CodLote, double Quantidade)
{
    try {
        TLotesDaoImpl dao(TConexao::getInstancia()->GetConexao());
        // The quantity is compared as the lot screens show it: to the cent.
        const double quantidade = std::round(Quantidade * 100.0) / 100.0;
        // The bound quantity is the rounded one: 12.346 is compared as 12.35. Descending
        // DT_ENTRADA puts the latest entry that has at least that much written off first.
        return dao.RetornaLotePorFiltro(TCondicaoSQL(
            QStringLiteral("CODEMPRESA = :CODEMPRESA AND CODPROD = :CODPROD AND CODLOTE = :CODLOTE AND "
                           "QTDEBAIXADA >= :QUANTIDADE ORDER BY DT_ENTRADA DESC"),
            {{QStringLiteral("CODEMPRESA"), CodEmpresa},
             {QStringLiteral("CODPROD"), CodProd},
             {QStringLiteral("CODLOTE"), CodLote},
             {QStringLiteral("QUANTIDADE"), quantidade}}));
    } catch (const std::exception& e) {
        // The cause's text follows the prefix after a carriage return.
        db::RelancarComMensagem(QStringLiteral("Falha ao retornar lotes.\r") + MensagemDe(e), e);
    }
}
