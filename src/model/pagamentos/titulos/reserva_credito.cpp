/*
 * Reads a customer's open credits and attaches to each the rows that record its use. Both kinds of
 * row come through the same credit DAO and are told apart by TIPOREGISTRO: one filter selects the
 * credits, then a second, built from each credit found, selects its uses. A system setting decides
 * whether the search stays within one branch.
 */
#include "model/pagamentos/titulos/reserva_credito.h"

#include "core/db/condicao_sql.h"
#include "core/db/erro_banco.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "model/pagamentos/titulos/creditos.h"
#include "model/pagamentos/titulos/creditos_dao.h"
#include "params/parametros_bo.h"
#include "params/vendas/paratlm.h"

namespace {

TCondicaoSQL filtroCreditos(const QString& CodEmpresa, const QString& CodCliente)
{
    // Without a settings object the search stays within the given branch, the same as for any
    // value other than "S".
    const auto paratlm = TParametrosBO::getInstancia()->RetornaParatlm();
    const bool todasFiliais = paratlm && paratlm->GetUsarcreditotodasfiliais() == QLatin1String("S");
    // The balance is computed in the query: 100 with 40 used leaves 60 and is listed, 100 with 100
    // used leaves 0 and is not.
    TCondicaoSQL filtro(QStringLiteral("CODCLIENTE = :CODCLIENTE AND (VALORMOVIMENTO - VALORAPROVEITADO) > 0 "
                                       "AND TIPOREGISTRO = 'C'"),
                        {{QStringLiteral("CODCLIENTE"), CodCliente}});
    // The text and its parameter are added together, so the statement never has one without the
    // other.
    if (!todasFiliais) {
        filtro.Texto += QStringLiteral(" AND CODEMPRESA = :CODEMPRESA");
        filtro.Parametros.append({QStringLiteral("CODEMPRESA"), CodEmpresa});
    }
    return filtro;
}

// The branch comes from the credit itself, not from the caller's request: when all branches are
// searched, a credit may belong to another one and its uses are looked up there.
TCondicaoSQL filtroMovimentos(const TCreditos& Credito)
{
    return TCondicaoSQL(QStringLiteral("CODEMPRESA = :CODEMPRESA AND TIPODOCUMENTO = :TIPODOCUMENTO "
                                       "AND DOCUMENTO = :DOCUMENTO AND CODCLIENTE = :CODCLIENTE "
                                       "AND TIPOREGISTRO = 'M'"),
                        {{QStringLiteral("CODEMPRESA"), Credito.CodEmpresa()},
                         {QStringLiteral("TIPODOCUMENTO"), Credito.GetTipodocumento()},
                         {QStringLiteral("DOCUMENTO"), Credito.GetDocumento()},
                         {QStringLiteral("CODCLIENTE"), Credito.GetCodcliente()}});
}

}  // namespace

TReservaCredito::TReservaCredito(TSQLConnection* Conexao) : conexao_(Conexao)
{
    try {
        creditos_ = std::make_unique<TCreditosDaoImpl>(Conexao);
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Erro ao instanciar Reserva de Créditos.\r") + MensagemDe(e));
    }
}

TReservaCredito::~TReservaCredito() = default;

std::unique_ptr<TColCreditos> TReservaCredito::RetornarCreditos(const QString& CodEmpresa, const QString& CodCliente)
{
    try {
        auto creditos = creditos_->RetornarLista(filtroCreditos(CodEmpresa, CodCliente));
        if (!creditos)
            return nullptr;
        // Runs one more query per credit. A failure in any of them discards the whole list, so the
        // caller never gets credits with only some of their uses loaded.
        for (TCreditos* credito : creditos->Itens())
            credito->Movimentos = creditos_->RetornarLista(filtroMovimentos(*credito));
        return creditos;
    } catch (const std::exception& e) {
        db::RelancarComMensagem(QStringLiteral("Erro ao obter créditos.\r") + MensagemDe(e), e);
    }
}
