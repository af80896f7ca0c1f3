/*
 * Reads, inserts and deletes the item rows of ICMS ST refund invoices. Whole rows pass through the
 * model mapping of the base class, while the entry invoice query and the deletion by invoice use
 * SQL of their own. An invoice is identified by branch, number and series together.
 */
#include "model/impostos/ressarcimento/nfsaidiressarcimentost_dao.h"
#include "core/db/sql_direto.h"

#include "core/db/erro_banco.h"
#include "core/funcoes/excecao.h"
#include "model/pagamentos/falha_escrita.h"
#include "core/db/sql_query.h"

TNfsaidiressarcimentostDao::TNfsaidiressarcimentostDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("NFSAIDIRESSARCIMENTOST"), {QStringLiteral("ID")})
{
}

std::unique_ptr<TColNfsaidiressarcimentost> TNfsaidiressarcimentostDao::RetornarLista(const TCondicaoSQL& Condicao)
{
    auto lista = std::make_unique<TColNfsaidiressarcimentost>();
    // Acrescentar fills the list and returns how many rows it added, so a caller gets either a
    // list with rows or nullptr, and must test for null before using it.
    if (Acrescentar(*lista, Condicao) == 0)
        return nullptr;
    return lista;
}

std::unique_ptr<TColNfsaidiressarcimentost> TNfsaidiressarcimentostDao::RetornarDaNota(const QString& CodEmpresa,
                                                                                       const QString& NumNF,
                                                                                       const QString& Serie)
{
    try {
        return RetornarLista(TCondicaoSQL(QStringLiteral("CODEMPRESA = :CODEMPRESA AND NUMNF = :NUMNF AND SERIE = :SERIE"),
                                          {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                                           {QStringLiteral("NUMNF"), NumNF},
                                           {QStringLiteral("SERIE"), Serie}}));
    } catch (const std::exception& e) {
        // This call has to leave by an exception, as no return value follows it.
        db::RelancarComMensagem(MensagemDe(e), e);
    }
}

bool TNfsaidiressarcimentostDao::Inserir(const TNfsaidiressarcimentost& Linha)
{
    try {
        // InserirModelo takes a non-const pointer, hence the cast; it works on the caller's own
        // row, not on a copy.
        InserirModelo(const_cast<TNfsaidiressarcimentost*>(&Linha));
        return true;
    } catch (const std::exception& e) {
        pagamentos::FalhaDeEscrita("inserir", "TNfsaidiressarcimentostDao", e);
    }
}

void TNfsaidiressarcimentostDao::InserirLista(const TColNfsaidiressarcimentost& Lista)
{
    // The exception of a failing row ends the loop. If the second of three rows fails, the first
    // is already written and the third is not tried, so undoing the first is left to whoever holds
    // the transaction.
    for (TNfsaidiressarcimentost* linha : Lista.Itens())
        Inserir(*linha);
}

QList<TEntradaRessarcimentoST> TNfsaidiressarcimentostDao::RetornaEntradasNota(const QString& CodEmpresa,
                                                                               const QString& NumNF,
                                                                               const QString& Serie)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT CHAVEACESSONFENT, DTEMISSAONFENT, NUMNFENTRADA, SERIENFENTRADA, "
                              "CODFORNECE FROM NFSAIDIRESSARCIMENTOST WHERE CODEMPRESA = :E AND NUMNF = :N "
                              "AND SERIE = :S");
    q.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("N")).SetAsString(NumNF);
    q.ParamByName(QStringLiteral("S")).SetAsString(Serie);
    q.Open();
    QList<TEntradaRessarcimentoST> entradas;
    const auto texto = [&q](const char* C) { return q.FieldByName(QString::fromLatin1(C)).AsString().trimmed(); };
    // Rows are not grouped: two items that came from the same entry invoice give two equal
    // elements.
    for (; !q.Eof(); q.Next()) {
        // The null test comes first, so AsDateTime is called only when a date is stored.
        const TField& data = q.FieldByName(QStringLiteral("DTEMISSAONFENT"));
        entradas.append({texto("CHAVEACESSONFENT"), data.IsNull() ? QDateTime() : data.AsDateTime(),
                         texto("NUMNFENTRADA"), texto("SERIENFENTRADA"), texto("CODFORNECE")});
    }
    q.Close();
    return entradas;
}

void TNfsaidiressarcimentostDao::ExcluiDaNota(const QString& CodEmpresa, const QString& NumNF, const QString& Serie)
{
    db::ExecutarSql(Conexao(),
                    QStringLiteral("DELETE FROM NFSAIDIRESSARCIMENTOST WHERE CODEMPRESA = :E AND NUMNF = :N AND SERIE = :S"),
                    {{QStringLiteral("E"), CodEmpresa}, {QStringLiteral("N"), NumNF}, {QStringLiteral("S"), Serie}});
}
