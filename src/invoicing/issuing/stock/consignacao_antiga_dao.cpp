/*
 * Inserts and changes rows of the older consignment tables through bound parameters. An insert
 * sends its full column list in one statement, while a change goes through alteraLinhaAtual, which
 * treats the values the data set has read as a lock: the UPDATE matches only if they are all still
 * in the table. The caller must therefore have the data set open and standing on the row to
 * change. After a change that data set has been reopened, so values read from it earlier are out
 * of date.
 */
#include "invoicing/issuing/stock/consignacao_antiga_dao.h"

#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "invoicing/issuing/base/consulta_fatura.h"

#include <QDateTime>
#include <QStringList>

namespace consignacaoAntigaDao {

// A valid day is bound as its midnight; an invalid QDate becomes an empty QVariant.
QVariant data(const QDate& Data) { return Data.isValid() ? QVariant(QDateTime(Data, QTime(0, 0))) : QVariant(); }

// A value read from a row as it is bound again: null stays null.
QVariant valorDoCampo(const TField& Campo) { return Campo.IsNull() ? QVariant() : Campo.AsVariant(); }

// One column the action "A" changes: set to Valor, or increased by it.
struct TAlteracao {
    // Goes into the SQL text as it stands, unlike Valor, which is bound; it must be a fixed column
    // name and not something typed by a user.
    QString Coluna;
    QVariant Valor;
    bool Soma = false;
};

// Compares by position, so Valores needs one entry for each field of DataSet, in the same order; a
// shorter list would be read past its end.
bool mesmaLinha(TSQLQuery& DataSet, const QList<QVariant>& Valores)
{
    for (int i = 0; i < DataSet.FieldCount(); ++i)
        if (valorDoCampo(DataSet.Fields(i)) != Valores.at(i))
            return false;
    return true;
}

// Writes the changes into the row DataSet stands on, found by every column
// it read, then reads DataSet again and moves it to the changed row. A row
// that is no longer there (another station changed it) raises.
void alteraLinhaAtual(TSQLConnection* Conexao, TSQLQuery& DataSet, const QString& Tabela,
                      const QList<TAlteracao>& Alteracoes)
{
    if (!DataSet.Active() || DataSet.IsEmpty() || DataSet.Eof())
        throw Exception(QStringLiteral("Não há registro de %1 para alterar.").arg(Tabela));
    QStringList atribuicoes;
    QStringList condicoes;
    db::ValoresSql parametros;
    // Starts as a copy of the current row and becomes the row as it should look after the UPDATE;
    // it serves to find that row again once the data set is reopened.
    QList<QVariant> novos;
    for (int i = 0; i < DataSet.FieldCount(); ++i)
        novos << valorDoCampo(DataSet.Fields(i));
    for (int i = 0; i < Alteracoes.size(); ++i) {
        const TAlteracao& a = Alteracoes.at(i);
        const QString nome = QStringLiteral("N%1").arg(i);
        atribuicoes << (a.Soma ? QStringLiteral("%1 = COALESCE(%1, 0) + :%2") : QStringLiteral("%1 = :%2"))
                           .arg(a.Coluna, nome);
        parametros << qMakePair(nome, a.Valor);
        // A column that DataSet did not select is still updated; it just takes no part in finding
        // the row again.
        for (int c = 0; c < DataSet.FieldCount(); ++c)
            if (DataSet.Fields(c).FieldName().compare(a.Coluna, Qt::CaseInsensitive) == 0)
                novos[c] = a.Soma ? QVariant(novos.at(c).toDouble() + a.Valor.toDouble()) : a.Valor;
    }
    // IS NOT DISTINCT FROM holds for two nulls, where "=" would match no row as soon as one column
    // is null. The prefixes N and W keep the new values and the old ones apart among the
    // parameters.
    for (int i = 0; i < DataSet.FieldCount(); ++i) {
        const QString nome = QStringLiteral("W%1").arg(i);
        condicoes << QStringLiteral("%1 IS NOT DISTINCT FROM :%2").arg(DataSet.Fields(i).FieldName(), nome);
        parametros << qMakePair(nome, valorDoCampo(DataSet.Fields(i)));
    }
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                   .arg(Tabela, atribuicoes.join(QStringLiteral(", ")), condicoes.join(QStringLiteral(" AND ")));
    // The row's values go to the server as the type the data set read
    // them with; a null value as NULL.
    consultaFatura::vincula(q, parametros);
    q.ExecSQL();
    // Zero rows means that at least one column no longer has the value read. Rows alike in every
    // column read would all be changed together, since nothing else tells them apart.
    if (q.RowsAffected() == 0)
        throw Exception(QStringLiteral("O registro de %1 foi alterado por outro usuário.").arg(Tabela));
    DataSet.Close();
    DataSet.Open();
    // If no row equals the expected one, for instance because the change took it out of the data
    // set's own filter, the walk ends at Eof; callers should test that before reading fields.
    while (!DataSet.Eof() && !mesmaLinha(DataSet, novos))
        DataSet.Next();
}

}  // namespace consignacaoAntigaDao

using namespace consignacaoAntigaDao;

void TEspeconDao::AbreBaixa(TSQLQuery& Query, const QString& CodEmpresa, const QString& TipoAgente,
                            const QString& CodigoAgente, const QString& TipoMovConsig, const QString& Documento,
                            const QString& DocumentoBaixado, const QString& CodProd)
{
    Query.Close();
    Query.SQL().clear();
    // All columns are selected because AlteraBaixa compares every column read; a shorter list
    // would let changes in the omitted columns pass unnoticed.
    Query.SQL() << QStringLiteral("SELECT * FROM ESPECON WHERE CODEMPRESA = :E AND TIPOAGENTE = :T AND CODIGOAGENTE = :A "
                                  "AND TIPOMOVCONSIG = :M AND DOCUMENTO = :D AND DOCUMENTOBAIXADO = :B AND CODPROD = :P");
    Query.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    Query.ParamByName(QStringLiteral("T")).SetAsString(TipoAgente);
    Query.ParamByName(QStringLiteral("A")).SetAsString(CodigoAgente);
    Query.ParamByName(QStringLiteral("M")).SetAsString(TipoMovConsig);
    Query.ParamByName(QStringLiteral("D")).SetAsString(Documento);
    Query.ParamByName(QStringLiteral("B")).SetAsString(DocumentoBaixado);
    Query.ParamByName(QStringLiteral("P")).SetAsString(CodProd);
    Query.Open();
}

// The agent's code comes before its type here, while AbreBaixa takes the type first. Both are
// strings, so the compiler accepts them swapped.
void TEspeconDao::Insere(const QString& CodEmpresa, const QString& CodigoAgente, const QString& TipoAgente,
                         const QString& Documento, const QString& DocumentoBaixado, const QString& TipoMovConsig,
                         const QString& CodProd, const QString& CodGrade, int Sequencia, const QDate& Dt_Movimento,
                         double QuantidadeBaixa)
{
    db::ExecutarSql(conexao_,
                    QStringLiteral("INSERT INTO ESPECON (CODEMPRESA, CODIGOAGENTE, TIPOAGENTE, DOCUMENTO, DOCUMENTOBAIXADO, "
                                   "TIPOMOVCONSIG, CODPROD, CODGRADE, SEQUENCIA, DT_MOVIMENTO, QUANTIDADEBAIXA) VALUES "
                                   "(:E, :A, :T, :D, :B, :M, :P, :G, :S, :DT, :Q)"),
                    {{QStringLiteral("E"), CodEmpresa},
                     {QStringLiteral("A"), CodigoAgente},
                     {QStringLiteral("T"), TipoAgente},
                     {QStringLiteral("D"), Documento},
                     {QStringLiteral("B"), DocumentoBaixado},
                     {QStringLiteral("M"), TipoMovConsig},
                     {QStringLiteral("P"), CodProd},
                     {QStringLiteral("G"), CodGrade},
                     {QStringLiteral("S"), Sequencia},
                     {QStringLiteral("DT"), data(Dt_Movimento)},
                     {QStringLiteral("Q"), QuantidadeBaixa}});
}

// The quantity is added to the stored one and the document replaces the stored one: 3 already
// settled and 2 more leave 5 under the new document.
void TEspeconDao::AlteraBaixa(TSQLQuery& DataSet, double QuantidadeBaixa, const QString& DocumentoBaixado)
{
    alteraLinhaAtual(conexao_, DataSet, QStringLiteral("ESPECON"),
                     {{QStringLiteral("QUANTIDADEBAIXA"), QuantidadeBaixa, true},
                      {QStringLiteral("DOCUMENTOBAIXADO"), DocumentoBaixado}});
}

// Here the parameter B is the quantity settled, while in the ESPECON insert it is the settling
// document. Both quantities are stored as given, with no check of one against the other.
void TMercconDao::Insere(const QString& CodEmpresa, const QString& CodigoAgente, const QString& TipoAgente,
                         const QString& Documento, const QString& TipoMovConsig, const QString& CodProd,
                         const QString& CodGrade, int Sequencia, const QDate& Dt_Movimento, double Pr_Custo,
                         double ValorUnit, double Quantidade, double QuantidadeBaixada)
{
    db::ExecutarSql(conexao_,
                    QStringLiteral("INSERT INTO MERCCON (CODEMPRESA, CODIGOAGENTE, TIPOAGENTE, DOCUMENTO, TIPOMOVCONSIG, "
                                   "CODPROD, CODGRADE, SEQUENCIA, DT_MOVIMENTO, PR_CUSTO, VALORUNIT, QUANTIDADE, "
                                   "QUANTIDADEBAIXADA) VALUES (:E, :A, :T, :D, :M, :P, :G, :S, :DT, :C, :V, :Q, :B)"),
                    {{QStringLiteral("E"), CodEmpresa},
                     {QStringLiteral("A"), CodigoAgente},
                     {QStringLiteral("T"), TipoAgente},
                     {QStringLiteral("D"), Documento},
                     {QStringLiteral("M"), TipoMovConsig},
                     {QStringLiteral("P"), CodProd},
                     {QStringLiteral("G"), CodGrade},
                     {QStringLiteral("S"), Sequencia},
                     {QStringLiteral("DT"), data(Dt_Movimento)},
                     {QStringLiteral("C"), Pr_Custo},
                     {QStringLiteral("V"), ValorUnit},
                     {QStringLiteral("Q"), Quantidade},
                     {QStringLiteral("B"), QuantidadeBaixada}});
}

// Cost and unit value are replaced, not averaged: 10 units at 5.00 followed by 4 at 6.00 leave 14
// at 6.00. The settled quantity is not touched.
void TMercconDao::AlteraMercadoria(TSQLQuery& DataSet, double Pr_Custo, double ValorUnit, double Quantidade)
{
    alteraLinhaAtual(conexao_, DataSet, QStringLiteral("MERCCON"),
                     {{QStringLiteral("PR_CUSTO"), Pr_Custo},
                      {QStringLiteral("VALORUNIT"), ValorUnit},
                      {QStringLiteral("QUANTIDADE"), Quantidade, true}});
}

int TMercconDao::MaiorSequencia()
{
    // There is no filter, so the maximum runs over all companies and agents; MAX over no rows is
    // null, which toInt turns into 0.
    return db::PrimeiroValor(conexao_, QStringLiteral("SELECT MAX(SEQUENCIA) FROM MERCCON")).toInt();
}
