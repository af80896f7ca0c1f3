/*
 * Reads and writes covenant payments of invoices that bill several orders. Reading, inserting and
 * updating one row rest on the base class and its column mapping, while deleting uses its own SQL
 * because it works on a whole invoice. The three writes answer true or raise, so false is not a
 * result callers will see.
 */
#include "model/pagamentos/fechamento/convencefatvarped_dao.h"

#include "core/db/sql_query.h"
#include "model/pagamentos/falha_escrita.h"

namespace {
const char* const kDaoConvenioVariosPedidos = "TConvencefatvarpedDAO";
}

// These five columns are the row's key, and Retornar filters by the same five; keep the two in
// step.
TConvencefatvarpedDAO::TConvencefatvarpedDAO(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("CONVENCEFATVARPED"),
                 {QStringLiteral("CODEMPRESA"), QStringLiteral("NUMERONFE"), QStringLiteral("SERIENFE"),
                  QStringLiteral("CONVENIO"), QStringLiteral("MATRICULA")})
{
}

std::unique_ptr<TConvencefatvarped> TConvencefatvarpedDAO::Retornar(const QString& CodEmpresa,
                                                                    const QString& NumeroNFe,
                                                                    const QString& SerieNFe,
                                                                    const QString& Convenio,
                                                                    const QString& Matricula)
{
    return Primeiro(TCondicaoSQL(QStringLiteral("CODEMPRESA = :CODEMPRESA AND NUMERONFE = :NUMERONFE "
                                                "AND SERIENFE = :SERIENFE AND CONVENIO = :CONVENIO "
                                                "AND MATRICULA = :MATRICULA"),
                                 {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                                  {QStringLiteral("NUMERONFE"), NumeroNFe},
                                  {QStringLiteral("SERIENFE"), SerieNFe},
                                  {QStringLiteral("CONVENIO"), Convenio},
                                  {QStringLiteral("MATRICULA"), Matricula}}));
}

bool TConvencefatvarpedDAO::Inserir(const TConvencefatvarped& Item)
{
    try {
        // InserirModelo takes a non-const pointer, hence the cast; Item should therefore not be an
        // object that was itself declared const.
        InserirModelo(const_cast<TConvencefatvarped*>(&Item));
        return true;
    } catch (const std::exception& e) {
        // FalhaDeEscrita is [[noreturn]], which is why no return follows the catch.
        pagamentos::FalhaDeEscrita("inserir", kDaoConvenioVariosPedidos, e);
    }
}

// The item's key fields select the row, so they must still hold the values it was stored with.
bool TConvencefatvarpedDAO::Atualizar(const TConvencefatvarped& Item)
{
    try {
        AtualizarModelo(&Item);
        return true;
    } catch (const std::exception& e) {
        pagamentos::FalhaDeEscrita("atualizar", kDaoConvenioVariosPedidos, e);
    }
}

// Uses three of the five key columns on purpose: an invoice paid through two covenants loses both
// rows in one call. Finding none still answers true.
bool TConvencefatvarpedDAO::Excluir(const QString& CodEmpresa, const QString& NumeroNFe, const QString& SerieNFe)
{
    try {
        TSQLQuery& q = Consulta(QStringLiteral("DELETE FROM CONVENCEFATVARPED WHERE CODEMPRESA = :CODEMPRESA "
                                               "AND NUMERONFE = :NUMERONFE AND SERIENFE = :SERIENFE"),
                                TCondicaoSQL({}, {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                                                  {QStringLiteral("NUMERONFE"), NumeroNFe},
                                                  {QStringLiteral("SERIENFE"), SerieNFe}}));
        q.ExecSQL();
        return true;
    } catch (const std::exception& e) {
        pagamentos::FalhaDeEscrita("apagar", kDaoConvenioVariosPedidos, e);
    }
}
