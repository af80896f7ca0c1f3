/*
 * Moves MVABAST rows between free and invoiced through EMITIDO. Rows at 'N' are listed, MarcaNota
 * writes an invoice on one of them, and LiberaDaNota puts an invoice's rows back to 'N' so they
 * are listed again. No method here starts or commits a transaction.
 */
#include "model/estoque/movimento/mvabast_dao.h"

#include "core/db/condicao_sql.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/db/sql_direto.h"

TMvabastDao::TMvabastDao(TSQLConnection* Conexao) : conexao_(Conexao) {}

TMvabastDao::~TMvabastDao() = default;

void TMvabastDao::AbreNaoEmitidos(TSQLQuery& Query, const QStringList& Produtos, const QStringList& Grades)
{
    TCondicaoSQL onde(QStringLiteral("EMITIDO = 'N'"));
    // With either list empty, no filter is added and every row at 'N' is opened. The lists are
    // tested separately: products A, B with grades 1, 2 also match A with grade 2.
    if (!Produtos.isEmpty() && !Grades.isEmpty())
        onde.Texto += QStringLiteral(" AND CODPROD IN ") + ListaEmParametros(QStringLiteral("PPROD"), Produtos, onde)
                      + QStringLiteral(" AND CODGRADE IN ") + ListaEmParametros(QStringLiteral("PGRADE"), Grades, onde);
    Query.Close();
    Query.SQL().clear();
    Query.SQL() << ComCondicao(QStringLiteral("SELECT DATA, HORA, CODBICO, LITRAGEM FROM MVABAST"), onde);
    for (const auto& [nome, valor] : onde.Parametros)
        Query.ParamByName(nome).SetAsString(valor.toString());
    Query.Open();
}

// The row is found by the DATA, HORA and CODBICO that AbreNaoEmitidos selects. The test on EMITIDO
// keeps a row already marked from being given another invoice.
void TMvabastDao::MarcaNota(const QString& NumNF, const QString& Serie, const QString& Emitido,
                            const QDateTime& Data, const QString& Hora, const QString& CodBico)
{
    // Built on the first call and kept; later calls replace all six parameters, so no value
    // carries over.
    if (!marca_) {
        marca_ = std::make_unique<TSQLQuery>(conexao_);
        marca_->SQL() << QStringLiteral("UPDATE MVABAST SET NUMNF = :PNumNF, SERIE = :PSerie, EMITIDO = :PEmitido WHERE "
                                        "DATA = :PData AND HORA = :Hora AND CODBICO = :CodBico AND EMITIDO = 'N'");
    }
    TSQLQuery& q = *marca_;
    q.ParamByName(QStringLiteral("PNumNF")).SetAsString(NumNF);
    q.ParamByName(QStringLiteral("PSerie")).SetAsString(Serie);
    q.ParamByName(QStringLiteral("PEmitido")).SetAsString(Emitido);
    q.ParamByName(QStringLiteral("PData")).SetAsDateTime(Data);
    q.ParamByName(QStringLiteral("Hora")).SetAsString(Hora);
    q.ParamByName(QStringLiteral("CodBico")).SetAsString(CodBico);
    q.ExecSQL();
}

void TMvabastDao::LiberaDaNota(const QString& NumNF, const QString& Serie,
                               const QList<QPair<QString, QString>>& Itens)
{
    // Without pairs the parentheses below would be empty and the SQL invalid.
    if (Itens.isEmpty())
        return;
    db::ValoresSql valores{{QStringLiteral("N"), NumNF}, {QStringLiteral("S"), Serie}};
    QStringList itens;
    for (int i = 0; i < Itens.size(); ++i) {
        // The index keeps names distinct: the second pair gives (CODPROD = :P1 AND CODGRADE =
        // :G1), so product and grade must match together.
        const QString p = QStringLiteral("P%1").arg(i), g = QStringLiteral("G%1").arg(i);
        itens << QStringLiteral("(CODPROD = :%1 AND CODGRADE = :%2)").arg(p, g);
        valores << qMakePair(p, QVariant(Itens.at(i).first)) << qMakePair(g, QVariant(Itens.at(i).second));
    }
    // AND binds tighter than OR, so without the outer parentheses the second pair would release
    // rows of other invoices.
    db::ExecutarSql(conexao_,
                    QStringLiteral("UPDATE MVABAST SET NUMNF = '', SERIE = '', EMITIDO = 'N' "
                                   "WHERE NUMNF = :N AND SERIE = :S AND (")
                        + itens.join(QStringLiteral(" OR ")) + QStringLiteral(")"),
                    valores);
}
