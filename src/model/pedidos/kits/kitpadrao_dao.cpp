/*
 * Answers questions about KITPADRAO rows and deletes them on the given connection. EhKit keeps its
 * query between calls and only changes the parameter; the other two methods build a fresh query
 * each time.
 */
#include "model/pedidos/kits/kitpadrao_dao.h"

#include "core/conexao/query_bde_dbexpress.h"
#include "core/db/sql_query.h"

TKitpadraoDao::TKitpadraoDao(TCustomConnection* Conexao) : conexao_(Conexao) {}

TKitpadraoDao::~TKitpadraoDao() = default;

bool TKitpadraoDao::EhKit(const QString& CodKit)
{
    if (!ehKit_) {
        ehKit_ = std::make_unique<TQueryBdeDbExpress>(conexao_);
        // One row is enough to answer, so FIRST 1 spares reading the kit's other components.
        ehKit_->SQL() << QStringLiteral("SELECT FIRST 1 CODKIT FROM KITPADRAO WHERE CODKIT = :CODKIT");
    }
    TQueryBdeDbExpress& q = *ehKit_;
    q.ParamByName(QStringLiteral("CODKIT")).SetAsString(CodKit);
    q.Open();
    const bool kit = !q.IsEmpty();
    // Closed here so that the kept query holds no open result and can take the next code.
    q.Close();
    return kit;
}

QList<QPair<QString, double>> TKitpadraoDao::Componentes(const QString& CodKit)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT CODPROD, QUANTIDADE FROM KITPADRAO WHERE CODKIT = :K ORDER BY CODPROD");
    q.ParamByName(QStringLiteral("K")).SetAsString(CodKit);
    q.Open();
    QList<QPair<QString, double>> componentes;
    for (q.First(); !q.Eof(); q.Next())
        componentes << qMakePair(q.FieldByName(QStringLiteral("CODPROD")).AsString(),
                                 q.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat());
    return componentes;
}

int TKitpadraoDao::ExcluirKit(const QString& CodKit)
{
    TSQLQuery d(conexao_);
    d.SQL() << QStringLiteral("DELETE FROM KITPADRAO WHERE CODKIT = :CODKIT");
    d.ParamByName(QStringLiteral("CODKIT")).SetAsString(CodKit);
    d.ExecSQL();
    // 0 means the code had no rows, which is not treated as an error.
    return d.RowsAffected();
}
