/*
 * Stores the voided number ranges in INUTILIZACAONFE and looks them up again, over a connection
 * the caller provides. For a new record ProximoId supplies the key, which Inserir writes exactly
 * as it finds it in the record. Listar and ExisteFaixa compare limits for equality, so they
 * recognise a range only by the same first and last number.
 */
#include "nfe/exchange/inutilizacaonfe_dao.h"

#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"

// CodEmpresa switches the whole filter: when it is empty, the series and limits are ignored even
// if given. Otherwise all four must match, so a row for 10 to 12 is not found by asking for 10 to
// 11.
std::unique_ptr<TColInutilizacaonfe> TInutilizacaonfeDAO::Listar(const QString& CodEmpresa, const QString& Serie,
                                                                 int LimiteInicial, int LimiteFinal)
{
    TSQLQuery q(conexao_);
    QString sql = QStringLiteral("SELECT INUTILIZACAONFE.IDINUTILIZACAONFE, INUTILIZACAONFE.LIMITEINICIAL, "
                                 "INUTILIZACAONFE.LIMITEFINAL, INUTILIZACAONFE.XMLENVIO, INUTILIZACAONFE.XMLRETORNO, "
                                 "INUTILIZACAONFE.STATUS, INUTILIZACAONFE.MOTIVO, INUTILIZACAONFE.SERIE, "
                                 "INUTILIZACAONFE.DATA, INUTILIZACAONFE.CODEMPRESA FROM INUTILIZACAONFE");
    if (!CodEmpresa.isEmpty())
        sql += QStringLiteral("\nWHERE CODEMPRESA = :PCODEMPRESA AND SERIE = :PSERIE AND LIMITEINICIAL = :PINICIAL "
                              "AND LIMITEFINAL = :PFINAL");
    q.SQL() << sql + QStringLiteral(" ORDER BY IDINUTILIZACAONFE");
    // Must be the same test that added the WHERE clause, since the parameters exist in the
    // statement only then.
    if (!CodEmpresa.isEmpty()) {
        q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
        q.ParamByName(QStringLiteral("PSERIE")).SetAsString(Serie);
        q.ParamByName(QStringLiteral("PINICIAL")).SetAsInteger(LimiteInicial);
        q.ParamByName(QStringLiteral("PFINAL")).SetAsInteger(LimiteFinal);
    }
    q.Open();
    // The caller has to test the pointer before using the list; a list that is returned has at
    // least one row.
    if (q.Eof())
        return nullptr;
    auto lista = std::make_unique<TColInutilizacaonfe>();
    for (; !q.Eof(); q.Next()) {
        TInutilizacaonfe m;
        m.IdInutilizacaonfe = q.FieldByName(QStringLiteral("IDINUTILIZACAONFE")).AsInteger();
        m.LimiteInicial = q.FieldByName(QStringLiteral("LIMITEINICIAL")).AsInteger();
        m.LimiteFinal = q.FieldByName(QStringLiteral("LIMITEFINAL")).AsInteger();
        m.XmlEnvio = q.FieldByName(QStringLiteral("XMLENVIO")).AsString();
        m.XmlRetorno = q.FieldByName(QStringLiteral("XMLRETORNO")).AsString();
        m.Status = q.FieldByName(QStringLiteral("STATUS")).AsString();
        m.Motivo = q.FieldByName(QStringLiteral("MOTIVO")).AsString();
        m.Serie = q.FieldByName(QStringLiteral("SERIE")).AsString();
        // Only the day is kept; a time of day in the column is dropped.
        m.Data = q.FieldByName(QStringLiteral("DATA")).AsDateTime().date();
        m.CodEmpresa = q.FieldByName(QStringLiteral("CODEMPRESA")).AsString();
        lista->push_back(m);
    }
    q.Close();
    return lista;
}

// Returns true or raises, so false does not occur and callers must be ready for the exception.
bool TInutilizacaonfeDAO::Inserir(const TInutilizacaonfe& M)
{
    try {
        TSQLQuery q(conexao_);
        q.SQL() << QStringLiteral("INSERT INTO INUTILIZACAONFE (IDINUTILIZACAONFE, LIMITEINICIAL, LIMITEFINAL, "
                                  "XMLENVIO, XMLRETORNO, STATUS, MOTIVO, SERIE, DATA, CODEMPRESA) VALUES "
                                  "(:IDINUTILIZACAONFE, :LIMITEINICIAL, :LIMITEFINAL, :XMLENVIO, :XMLRETORNO, :STATUS, "
                                  ":MOTIVO, :SERIE, :DATA, :CODEMPRESA)");
        q.ParamByName(QStringLiteral("IDINUTILIZACAONFE")).SetAsInteger(M.IdInutilizacaonfe);
        q.ParamByName(QStringLiteral("LIMITEINICIAL")).SetAsInteger(M.LimiteInicial);
        q.ParamByName(QStringLiteral("LIMITEFINAL")).SetAsInteger(M.LimiteFinal);
        // The two XML texts are bound as memo because they hold whole documents, unlike the short
        // columns around them.
        q.ParamByName(QStringLiteral("XMLENVIO")).SetAsMemo(M.XmlEnvio);
        q.ParamByName(QStringLiteral("XMLRETORNO")).SetAsMemo(M.XmlRetorno);
        q.ParamByName(QStringLiteral("STATUS")).SetAsString(M.Status);
        q.ParamByName(QStringLiteral("MOTIVO")).SetAsString(M.Motivo);
        q.ParamByName(QStringLiteral("SERIE")).SetAsString(M.Serie);
        // A null QTime with a valid date makes midnight, so the column gets the plain day.
        q.ParamByName(QStringLiteral("DATA")).SetAsDateTime(QDateTime(M.Data, QTime()));
        q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(M.CodEmpresa);
        q.ExecSQL();
    } catch (const std::exception& e) {
        // The cause is kept behind the fixed prefix, so the user sees both the place and the
        // database's reason.
        throw Exception(QStringLiteral("Ocorreu um erro ao tentar inserir os dados da TInutilizacaonfeDAO.\rMotivo: ") +
                        MensagemDe(e));
    }
    return true;
}

int TInutilizacaonfeDAO::ProximoId()
{
    // GEN_ID moves the generator outside transaction control: a number taken and then rolled back
    // is not given again, which leaves gaps but no duplicates. RDB$DATABASE serves as Firebird's
    // one-row table.
    return db::PrimeiroValor(conexao_,
                             QStringLiteral("SELECT GEN_ID(G_IDINUTILIZACAONFE, 1) AS PROXIMO FROM RDB$DATABASE"))
        .toInt();
}

bool TInutilizacaonfeDAO::ExisteFaixa(int LimiteInicial, int LimiteFinal)
{
    // Compares both limits exactly: with 10 to 20 recorded, asking for 12 to 15 answers false.
    return db::ExisteLinha(conexao_,
                           QStringLiteral("SELECT 1 FROM INUTILIZACAONFE WHERE LIMITEINICIAL = :I AND LIMITEFINAL = :F"),
                           {{QStringLiteral("I"), LimiteInicial}, {QStringLiteral("F"), LimiteFinal}});
}
