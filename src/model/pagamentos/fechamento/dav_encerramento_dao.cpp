/*
 * Keeps one closing row per DAV by replacing rather than updating: Inserir first deletes whatever
 * row the DAV has, then inserts the new one under an id drawn from NovoId. Retornar and Excluir
 * find the row through the same condition on branch and DAV id.
 */
#include "model/pagamentos/fechamento/dav_encerramento_dao.h"

#include "core/db/custom_connection.h"
#include "core/db/sql_query.h"
#include "core/db/stored_proc.h"
#include "model/pagamentos/falha_escrita.h"

namespace {

const char* const kDaoEncerramento = "TDav_encerramentoDaoImpl";

const QString kDoDavEncerramento = QStringLiteral("CODEMPRESA = :CODEMPRESA AND ID_DAV = :ID_DAV");

// The values are bound by name, so the order here need not follow the arguments, which put the DAV
// id before the branch.
TCondicaoSQL condicaoDoDavEncerramento(const QString& Id_dav, const QString& CodEmpresa)
{
    return TCondicaoSQL(kDoDavEncerramento,
                        {{QStringLiteral("CODEMPRESA"), CodEmpresa}, {QStringLiteral("ID_DAV"), Id_dav}});
}

}  // namespace

TDav_encerramentoDaoImpl::TDav_encerramentoDaoImpl(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("DAV_ENCERRAMENTO"), {QStringLiteral("ID_ENCERRA")})
{
}

std::unique_ptr<TDav_encerramento> TDav_encerramentoDaoImpl::Retornar(const QString& Id_dav, const QString& CodEmpresa)
{
    return Primeiro(condicaoDoDavEncerramento(Id_dav, CodEmpresa));
}

bool TDav_encerramentoDaoImpl::Excluir(const QString& Id_dav, const QString& CodEmpresa)
{
    try {
        TSQLQuery& q = Consulta(QStringLiteral("DELETE FROM DAV_ENCERRAMENTO WHERE ") + kDoDavEncerramento,
                                condicaoDoDavEncerramento(Id_dav, CodEmpresa));
        q.ExecSQL();
        return q.RowsAffected() > 0;
    } catch (const std::exception& e) {
        pagamentos::FalhaDeEscrita("apagar", kDaoEncerramento, e);
    }
}

bool TDav_encerramentoDaoImpl::Inserir(const TDav_encerramento& Linha)
{
    // A false result only means there was no earlier row. The call stays outside the try so that
    // its "apagar" failure is not wrapped again as "inserir". If the insert then fails, only the
    // caller's rollback brings the old row back.
    Excluir(Linha.GetId_dav(), Linha.GetCodempresa());
    try {
        TSQLQuery& q = Consulta(QStringLiteral(
            "INSERT INTO DAV_ENCERRAMENTO (ID_ENCERRA, ID_DAV, CODEMPRESA, TROCOGERADO, CREDITOGERADO) "
            "VALUES (:ID_ENCERRA, :ID_DAV, :CODEMPRESA, :TROCOGERADO, :CREDITOGERADO)"));
        db::TVinculadorModelo(Mapeamento(), q.Params()).Vincular(&Linha);
        // Must come after Vincular, which has just bound the id held by the row. Linha is const,
        // so the caller does not learn the new id.
        q.ParamByName(QStringLiteral("ID_ENCERRA")).SetAsInteger(NovoId());
        q.ExecSQL();
        return q.RowsAffected() > 0;
    } catch (const std::exception& e) {
        pagamentos::FalhaDeEscrita("inserir", kDaoEncerramento, e);
    }
}

int TDav_encerramentoDaoImpl::NovoId()
{
    TStoredProc proc(Conexao(), true);
    proc.StoredProcName = QStringLiteral("GETCODPEDIDO");
    proc.ExecProc();
    return proc.ParamByName(QStringLiteral("CODPEDIDO"))->Value.toInt();
}
