// The invoice counters as the issuing form draws and gives back its numbers.
#include "model/fiscal/notas/numeracao/numeracao_nf_dao.h"

#include "core/db/sql_direto.h"

namespace {

// Turns the counter into its column name, because a column cannot be bound as a parameter. Only
// these fixed names reach the SQL text. Servico leaves the switch and takes the final return,
// which also gives the function a result on every path.
QString colunaContador(TNumernfDao::Contador Qual)
{
    switch (Qual) {
    case TNumernfDao::Contador::Nota:
        return QStringLiteral("NUMNF");
    case TNumernfDao::Contador::NotaD:
        return QStringLiteral("NUMNFD");
    case TNumernfDao::Contador::Servico:
        break;
    }
    return QStringLiteral("NUMNFA");
}

}  // namespace

// A result of 0 means the branch has no row, so nothing was locked and another station is not held
// back.
int TNumernfDao::TravaFilial(const QString& Codempresa)
{
    return RepeteAposConflito([&] {
        return db::ExecutarSql(Conexao(),
                               QStringLiteral("UPDATE NUMERNF SET CODEMPRESA = CODEMPRESA WHERE CODEMPRESA = :PCodEmpresa"),
                               {{QStringLiteral("PCodEmpresa"), Codempresa}});
    });
}

int TNumernfDao::AvancaContador(Contador Qual, const QString& Codempresa)
{
    // Both %1 marks are replaced by the one arg call. For Servico the text sets NUMNFA =
    // COALESCE(NUMNFA, 0) + 1, so NULL becomes 1 and 7 becomes 8.
    return RepeteAposConflito([&] {
        return db::ExecutarSql(Conexao(),
                               QStringLiteral("UPDATE NUMERNF SET %1 = COALESCE(%1, 0) + 1 WHERE CODEMPRESA = :PCodEmpresa")
                                   .arg(colunaContador(Qual)),
                               {{QStringLiteral("PCodEmpresa"), Codempresa}});
    });
}

// Takes no lock itself. Read after AvancaContador in the same transaction, it gives the number
// just drawn, because the update still holds the row.
QVariant TNumernfDao::ValorContador(Contador Qual, const QString& Codempresa)
{
    return db::PrimeiroValor(Conexao(),
                             QStringLiteral("SELECT %1 FROM NUMERNF WHERE CODEMPRESA = :PCodEmpresa").arg(colunaContador(Qual)),
                             {{QStringLiteral("PCodEmpresa"), Codempresa}});
}

int TNumernfDao::ContaFilial(const QString& Codempresa)
{
    return db::PrimeiroValor(Conexao(), QStringLiteral("SELECT COUNT(*) FROM NUMERNF WHERE CODEMPRESA = :PCodEmpresa"),
                             {{QStringLiteral("PCodEmpresa"), Codempresa}})
        .toInt();
}

// Starting at 1 leaves the counters as one AvancaContador from 0 would, so 1 counts as already
// drawn and the next advance gives 2.
void TNumernfDao::InsereFilial(const QString& Codempresa)
{
    db::ExecutarSql(Conexao(),
                    QStringLiteral("INSERT INTO NUMERNF (CODEMPRESA, NUMNF, NUMNFD, NUMNFA) VALUES (:PCodEmpresa, 1, 1, 1)"),
                    {{QStringLiteral("PCodEmpresa"), Codempresa}});
}

// Sets the value outright, whether higher or lower than the current one. It does not go through
// RepeteAposConflito, so an update conflict reaches the caller at the first attempt.
int TNumernfDao::GravaContadorSerieD(const QString& Codempresa, int NumNfD)
{
    return db::ExecutarSql(Conexao(),
                           QStringLiteral("UPDATE NUMERNF SET NUMNFD = :NUMNFD WHERE CODEMPRESA = :CODEMPRESA"),
                           {{QStringLiteral("NUMNFD"), NumNfD}, {QStringLiteral("CODEMPRESA"), Codempresa}});
}

// With NumNfD 30, the next advance of NUMNFD gives 31, while the other two counters, at 0, give 1.
void TNumernfDao::InsereFilialSerieD(const QString& Codempresa, int NumNfD)
{
    db::ExecutarSql(Conexao(),
                    QStringLiteral("INSERT INTO NUMERNF (CODEMPRESA, NUMNF, NUMNFD, NUMNFA) VALUES (:CODEMPRESA, 0, "
                                   ":NUMNFD, 0)"),
                    {{QStringLiteral("NUMNFD"), NumNfD}, {QStringLiteral("CODEMPRESA"), Codempresa}});
}

// With NUMNFA at 12, giving back 12 leaves 11; if it has moved on to 13, nothing changes. The
// caller is not told which of the two happened.
void TNumernfDao::DevolveContadorServico(const QString& Codempresa, int Numero)
{
    db::ExecutarSql(Conexao(),
                    QStringLiteral("UPDATE NUMERNF SET NUMNFA = NUMNFA - 1 WHERE CODEMPRESA = :PCODEMPRESA AND "
                                   "NUMNFA = :PNUMNFA"),
                    {{QStringLiteral("PCODEMPRESA"), Codempresa}, {QStringLiteral("PNUMNFA"), Numero}});
}
