/*
 * Keeps the cancellation reason of an invoice in COMPLNFREDF, one row per branch, number and
 * series. Each method starts from the same three key parameters, and the two writers add the
 * reason to them. Existe lets a caller choose between AtualizaMotivo and Insere, since the update
 * creates no row.
 */
#include "model/fiscal/notas/complnfredf_dao.h"

#include "core/db/sql_direto.h"

namespace {

db::ValoresSql complnfredfChave(const QString& CodEmpresa, const QString& NumNf, const QString& Serie)
{
    // The names E, N and S must match the :E, :N and :S markers in the three statements below.
    return {{QStringLiteral("E"), CodEmpresa}, {QStringLiteral("N"), NumNf}, {QStringLiteral("S"), Serie}};
}

}  // namespace

bool TComplnfredfDao::Existe(const QString& CodEmpresa, const QString& NumNf, const QString& Serie)
{
    return db::ExisteLinha(conexao_,
                           QStringLiteral("SELECT 1 FROM COMPLNFREDF WHERE CODEMPRESA = :E AND NUMNF = :N AND SERIE = :S"),
                           complnfredfChave(CodEmpresa, NumNf, Serie));
}

void TComplnfredfDao::AtualizaMotivo(const QString& CodEmpresa, const QString& NumNf, const QString& Serie,
                                     const QString& Motivo)
{
    auto valores = complnfredfChave(CodEmpresa, NumNf, Serie);
    valores.append({QStringLiteral("M"), Motivo});
    // When no row has this key, the UPDATE simply changes nothing.
    db::ExecutarSql(conexao_,
                    QStringLiteral("UPDATE COMPLNFREDF SET MOTIVOCANC = :M WHERE CODEMPRESA = :E AND NUMNF = :N "
                                   "AND SERIE = :S"),
                    valores);
}

void TComplnfredfDao::Insere(const QString& CodEmpresa, const QString& NumNf, const QString& Serie,
                             const QString& Motivo)
{
    auto valores = complnfredfChave(CodEmpresa, NumNf, Serie);
    valores.append({QStringLiteral("M"), Motivo});
    db::ExecutarSql(conexao_,
                    QStringLiteral("INSERT INTO COMPLNFREDF (CODEMPRESA, NUMNF, SERIE, MOTIVOCANC) VALUES (:E, :N, :S, :M)"),
                    valores);
}
