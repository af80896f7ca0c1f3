/*
 * Reads and writes the LOTES table, where one lot of a product is spread over several entries, one
 * for each document that brought it in. Model lookups build a text and a TCondicaoSQL and pass
 * them to primeiro or lista, which turn rows into TLotes and give a null pointer when nothing
 * matches. Sums, locks and date lookups run their own query and return plain values. The writes
 * start no transaction, so joining several steps into one unit is up to the caller. TravarLote
 * belongs before SomaLote, in the same transaction, when the sum decides a later write.
 */
#include "model/estoque/lotes/lotes_dao.h"

#include "core/datas/datas.h"
#include "core/db/sql_direto.h"
#include "core/db/custom_connection.h"
#include "core/db/erro_banco.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "model/pagamentos/falha_escrita.h"
#include "params/faturamento/cdoperc.h"
#include "core/db/field.h"

namespace {

// Goes into the error texts of the constructor and of Inserir as the name of the failing object.
constexpr const char* kDaoLotes = "TLotesDaoImpl";

const QString kSelectLotes = QStringLiteral("Select * From Lotes");
// Earliest validity first, then lot code, so a caller that walks the list from the top meets the
// lots that expire soonest.
const QString kOrdemLotes = QStringLiteral("ORDER BY LOTES.DT_VALIDADE, LOTES.CODLOTE ");

// A lot as the user sees it: its entries of one branch, product, lot code
// and pair of dates taken together.
const QString kSelectAgrupado = QStringLiteral(
    "SELECT CODEMPRESA, CODPROD, CODLOTE, DT_FABRICACAO, DT_VALIDADE, "
    "SUM(COALESCE(QUANTIDADE, 0)) AS QUANTIDADE, SUM(COALESCE(QTDEBAIXADA, 0)) AS QTDEBAIXADA, "
    "SUM(COALESCE(QTDERESERVADA, 0)) AS QTDERESERVADA FROM LOTES WHERE CODEMPRESA = :CODEMPRESA "
    "AND CODPROD = :CODPROD");
// Closes the text begun by kSelectAgrupado, after any further AND conditions. The five grouped
// columns are the ones selected there without SUM, so a column added to one text has to be added
// to the other.
const QString kGrupo =
    QStringLiteral(" GROUP BY CODEMPRESA, CODPROD, CODLOTE, DT_FABRICACAO, DT_VALIDADE ORDER BY DT_VALIDADE, CODLOTE");

// The zero date counts as no date, just like an invalid QDateTime. RetornaLotesAgrupados then
// leaves that date out of its conditions.
bool semDataLote(const QDateTime& d)
{
    return !d.isValid() || datas::ehDataZero(d);
}

// Puts the given text and a carriage return before the cause and throws again. Being noreturn, it
// lets the methods that return a value end their catch block with this call and no return
// statement. Texto is read as UTF-8 because some of the messages carry accented letters.
[[noreturn]] void falhaLotes(const char* Texto, const std::exception& e)
{
    db::RelancarComMensagem(QString::fromUtf8(Texto) + QLatin1Char('\r') + MensagemDe(e), e);
}

}  // namespace

// Conexao must be a usable connection already, since the columns of LOTES are asked for here. The
// answer is kept for the life of the object, so an ID column added later is not noticed until
// another DAO is made.
TLotesDaoImpl::TLotesDaoImpl(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("LOTES"))
{
    try {
        // Not every database has the ID column. RetornaLotesBaixadosDocumento selects it only when
        // it is there, and Inserir chooses by it between a plain insert and one that brings the
        // new number back.
        temId_ = Conexao->ColunasDaTabela(QStringLiteral("LOTES")).contains(QStringLiteral("ID"));
    } catch (const std::exception& e) {
        db::RelancarComMensagem(QStringLiteral("Erro ao instanciar %1.\r").arg(QLatin1String(kDaoLotes)) + MensagemDe(e), e);
    }
}

// Builds a lot from the first row and returns false from the callback, which ends the walk.
// Without rows the callback never runs and the pointer stays null. Which row is first depends on
// the ORDER BY in Texto, if it has one.
std::unique_ptr<TLotes> TLotesDaoImpl::primeiro(const QString& Texto, const TCondicaoSQL& Valores,
                                                db::ColunaAusente Ausente)
{
    std::unique_ptr<TLotes> lote;
    Percorrer(Consulta(Texto, Valores), Ausente, [&](const db::TLeitorModelo& l) {
        lote.reset(l.Novo<TLotes>());
        return false;
    });
    return lote;
}

// Returning true keeps the walk going to the last row. An empty result becomes a null pointer, not
// an empty collection, so callers have to test the pointer before they ask for Count.
std::unique_ptr<TColLotes> TLotesDaoImpl::lista(const QString& Texto, const TCondicaoSQL& Valores,
                                                db::ColunaAusente Ausente)
{
    auto lotes = std::make_unique<TColLotes>();
    Percorrer(Consulta(Texto, Valores), Ausente, [&](const db::TLeitorModelo& l) {
        lotes->Adicionar(l.Novo<TLotes>());
        return true;
    });
    if (lotes->Count() == 0)
        return nullptr;
    return lotes;
}

// Filtro serves twice: ComCondicao works its condition into the text, and its parameters are then
// bound to the same query. The order has to come after the condition, so it is appended last.
// Since the select takes the whole row, a column the model expects and does not find is an error
// here.
std::unique_ptr<TColLotes> TLotesDaoImpl::RetornarLista(const TCondicaoSQL& Filtro)
{
    return lista(ComCondicao(kSelectLotes, Filtro) + QLatin1Char('\n') + kOrdemLotes, Filtro, db::ColunaAusente::Erro);
}

// Finds one entry by its full key. NUMDOCORIG is compared through COALESCE, so an entry that holds
// null there matches when NumDocOrig is empty text; a plain comparison with null would never be
// true.
std::unique_ptr<TLotes> TLotesDaoImpl::RetornaLote(const QString& CodEmpresa, const QString& TipoMov,
                                                   const QString& CodFornec, const QString& Documento,
                                                   const QString& CodProd, const QString& CodLote,
                                                   const QString& NumDocOrig)
{
    auto lote = primeiro(kSelectLotes + QStringLiteral(" WHERE CODEMPRESA = :CODEMPRESA AND TIPOMOV = :TIPOMOV AND "
                                                       "CODFORNEC = :CODFORNEC AND DOCUMENTO = :DOCUMENTO AND "
                                                       "CODPROD = :CODPROD AND CODLOTE = :CODLOTE AND "
                                                       "COALESCE(NUMDOCORIG, '') = :NUMDOCORIG"),
                         TCondicaoSQL({}, {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                                           {QStringLiteral("TIPOMOV"), TipoMov},
                                           {QStringLiteral("CODFORNEC"), CodFornec},
                                           {QStringLiteral("DOCUMENTO"), Documento},
                                           {QStringLiteral("CODPROD"), CodProd},
                                           {QStringLiteral("CODLOTE"), CodLote},
                                           {QStringLiteral("NUMDOCORIG"), NumDocOrig}}),
                         db::ColunaAusente::Erro);
    // The ID is cleared on the way out, as in RetornaLotePorFiltro, so the result cannot be used
    // to address the row by ID. Lots from RetornarLista keep theirs.
    if (lote)
        lote->SetID(0);
    return lote;
}

// Filtro.Texto is placed straight after Where, so it must be a non-empty condition without that
// word. There is no ORDER BY: if several entries match, the database decides which one comes back.
std::unique_ptr<TLotes> TLotesDaoImpl::RetornaLotePorFiltro(const TCondicaoSQL& Filtro)
{
    auto lote = primeiro(kSelectLotes + QStringLiteral(" Where ") + Filtro.Texto, Filtro, db::ColunaAusente::Erro);
    if (lote)
        lote->SetID(0);
    return lote;
}

// The supplier is not part of this key. Two suppliers with the same document number, product and
// lot both match, and one of their entries is returned.
std::unique_ptr<TLotes> TLotesDaoImpl::RetornaLoteDocumento(const QString& CodEmpresa, const QString& TipoMov,
                                                            const QString& Documento, const QString& CodProd,
                                                            const QString& CodLote)
{
    try {
        return RetornaLotePorFiltro(TCondicaoSQL(QStringLiteral("CODEMPRESA = :CODEMPRESA AND TIPOMOV = :TIPOMOV AND "
                                                                "DOCUMENTO = :DOCUMENTO AND CODPROD = :CODPROD AND "
                                                                "CODLOTE = :CODLOTE"),
                                                 {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                                                  {QStringLiteral("TIPOMOV"), TipoMov},
                                                  {QStringLiteral("DOCUMENTO"), Documento},
                                                  {QStringLiteral("CODPROD"), CodProd},
                                                  {QStringLiteral("CODLOTE"), CodLote}}));
    } catch (const std::exception& e) {
        falhaLotes("Erro ao obter lote.", e);
    }
}

// A lot usually has several entries, and this returns one of them in no fixed order. Use it for
// what the entries share; for quantities, RetornaSaldoLote or SomaLote add up the whole lot.
std::unique_ptr<TLotes> TLotesDaoImpl::RetornaLoteProduto(const QString& CodEmpresa, const QString& CodProd,
                                                          const QString& CodLote)
{
    try {
        return RetornaLotePorFiltro(TCondicaoSQL(
            QStringLiteral("CODEMPRESA = :CODEMPRESA AND CODPROD = :CODPROD AND CODLOTE = :CODLOTE"),
            {{QStringLiteral("CODEMPRESA"), CodEmpresa},
             {QStringLiteral("CODPROD"), CodProd},
             {QStringLiteral("CODLOTE"), CodLote}}));
    } catch (const std::exception& e) {
        falhaLotes("Erro ao obter lote.", e);
    }
}

// Lists the product's lots in the branch, grouped by lot code and pair of dates. There is no
// condition on the balance, so lots that are used up are listed too; RetornaLotesAgrupados with
// SomenteLivres leaves those out.
std::unique_ptr<TColLotes> TLotesDaoImpl::RetornaLotesDisponiveis(const QString& CodProd, const QString& CodEmpresa)
{
    try {
        // The grouped select brings only the key, the dates and three sums, so model fields such
        // as the document or the supplier have no column. Ignorar lets the lot be built without
        // them.
        return lista(kSelectAgrupado + kGrupo,
                     TCondicaoSQL({}, {{QStringLiteral("CODEMPRESA"), CodEmpresa}, {QStringLiteral("CODPROD"), CodProd}}),
                     db::ColunaAusente::Ignorar);
    } catch (const std::exception& e) {
        falhaLotes("Erro ao retornar coleção de lotes.", e);
    }
}

// Takes the first group by validity and then lot code. With both dates given there is at most one
// group for a lot code; with a date missing there may be more, and the others are dropped.
std::unique_ptr<TLotes> TLotesDaoImpl::RetornaLoteAgrupado(const QString& CodEmpresa, const QString& CodProd,
                                                           const QString& CodLote, const QDateTime& DtFabricacao,
                                                           const QDateTime& DtValidade)
{
    auto grupos = RetornaLotesAgrupados(CodEmpresa, CodProd, CodLote, DtFabricacao, DtValidade, false);
    if (!grupos || grupos->Count() == 0)
        return nullptr;
    // The lot is copied because the collection it came from is destroyed when this method returns.
    return std::make_unique<TLotes>(*grupos->GetItem(0));
}

std::unique_ptr<TColLotes> TLotesDaoImpl::RetornaLotesAgrupados(const QString& CodEmpresa, const QString& CodProd,
                                                                const QString& CodLote, const QDateTime& DtFabricacao,
                                                                const QDateTime& DtValidade, bool SomenteLivres)
{
    // The condition object carries the whole statement: its text starts as the select up to the
    // WHERE conditions, and each optional filter adds its SQL and its parameter together. An empty
    // lot code or a missing date adds nothing, which means no restriction, not a search for null.
    TCondicaoSQL onde(kSelectAgrupado, {{QStringLiteral("CODEMPRESA"), CodEmpresa}, {QStringLiteral("CODPROD"), CodProd}});
    if (!CodLote.isEmpty()) {
        onde.Texto += QStringLiteral(" AND CODLOTE = :CODLOTE");
        onde.Parametros.append({QStringLiteral("CODLOTE"), CodLote});
    }
    // Lot dates are stored as days.
    if (!semDataLote(DtFabricacao)) {
        // The time of day is cut off before binding. A date given as 10 March 14:30 is searched as
        // 10 March 00:00; with the time left in, it would not equal the stored day.
        onde.Texto += QStringLiteral(" AND DT_FABRICACAO = :DT_FABRICACAO");
        onde.Parametros.append({QStringLiteral("DT_FABRICACAO"), QDateTime(DtFabricacao.date(), QTime(0, 0))});
    }
    if (!semDataLote(DtValidade)) {
        onde.Texto += QStringLiteral(" AND DT_VALIDADE = :DT_VALIDADE");
        onde.Parametros.append({QStringLiteral("DT_VALIDADE"), QDateTime(DtValidade.date(), QTime(0, 0))});
    }
    // The test applies to each entry before the grouping, so the sums cover just the entries with
    // something free. With one entry of 10 fully written off and another of 5 with 2 written off,
    // the group shows 5 and 2, not 15 and 12.
    if (SomenteLivres)
        onde.Texto += QStringLiteral(" AND COALESCE(QUANTIDADE, 0) - COALESCE(QTDEBAIXADA, 0) - "
                                     "COALESCE(QTDERESERVADA, 0) > 0");
    return lista(onde.Texto + kGrupo, onde, db::ColunaAusente::Ignorar);
}

// Quantity less write-offs over the entries of the lot; reservations are not taken off. SUM skips
// nulls, so entries of 10 with a null write-off and 5 with 3 written off give 15 - 3 = 12. A lot
// without entries gives 0.
double TLotesDaoImpl::RetornaSaldoLote(const QString& CodEmpresa, const QString& CodProd, const QString& CodLote)
{
    TSQLQuery& q = Consulta(QStringLiteral("SELECT COALESCE(SUM(QUANTIDADE), 0) - COALESCE(SUM(QTDEBAIXADA), 0) "
                                           "FROM LOTES WHERE CODEMPRESA = :CODEMPRESA AND CODPROD = :CODPROD AND "
                                           "CODLOTE = :CODLOTE"),
                            TCondicaoSQL({}, {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                                              {QStringLiteral("CODPROD"), CodProd},
                                              {QStringLiteral("CODLOTE"), CodLote}}));
    q.Open();
    const double saldo = q.IsEmpty() ? 0 : q.Fields(0).AsFloat();
    // The query was obtained by reference from Consulta and is not owned here, so it is closed
    // before returning.
    q.Close();
    return saldo;
}

// Maps supplier code to name for the suppliers that have lots of this product, whatever the
// branch. The codes are trimmed to serve as keys, so a lookup has to use a trimmed code as well.
// The subquery with IN keeps a supplier with many lots from coming back once per lot.
QHash<QString, QString> TLotesDaoImpl::RetornaNomesFornecedores(const QString& CodProd)
{
    TSQLQuery& q = Consulta(QStringLiteral("SELECT F.CODFORNEC, F.NOME FROM FORNECE F WHERE F.CODFORNEC IN "
                                           "(SELECT L.CODFORNEC FROM LOTES L WHERE L.CODPROD = :CODPROD)"),
                            TCondicaoSQL({}, {{QStringLiteral("CODPROD"), CodProd}}));
    q.Open();
    QHash<QString, QString> nomes;
    for (; !q.Eof(); q.Next())
        nomes.insert(q.Fields(0).AsString().trimmed(), q.Fields(1).AsString());
    q.Close();
    return nomes;
}

// Returns the lot's entries that have a write-off, provided the given document wrote off from that
// lot. The link is made by branch, product and lot code, not by entry, so each written-off entry
// of the lot comes back even if the document used just one. EXISTS keeps several movements of the
// document from repeating an entry.
std::unique_ptr<TColLotes> TLotesDaoImpl::RetornaLotesBaixadosDocumento(const QString& TipoMov,
                                                                        const QString& Documento,
                                                                        const QString& CodLote,
                                                                        const QString& CodEmpresa,
                                                                        const QString& CodProd)
{
    try {
        return lista(QStringLiteral("SELECT L.CODLOTE, L.DT_FABRICACAO, L.DT_VALIDADE%1 FROM LOTES L "
                                    "WHERE L.CODEMPRESA = :CODEMPRESA AND L.CODPROD = :CODPROD AND "
                                    "L.CODLOTE = :CODLOTE AND L.QTDEBAIXADA > 0 AND EXISTS (SELECT 1 FROM "
                                    "LOTEMOVBAIXA M WHERE M.CODEMPRESA = L.CODEMPRESA AND M.CODPROD = L.CODPROD "
                                    "AND M.CODLOTE = L.CODLOTE AND M.TIPOMOV = :TIPOMOV AND "
                                    "M.DOCUMENTO = :DOCUMENTO)")
                         .arg(temId_ ? QStringLiteral(", L.ID") : QString()),
                     TCondicaoSQL({}, {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                                       {QStringLiteral("CODPROD"), CodProd},
                                       {QStringLiteral("CODLOTE"), CodLote},
                                       {QStringLiteral("TIPOMOV"), TipoMov},
                                       {QStringLiteral("DOCUMENTO"), Documento}}),
                     db::ColunaAusente::Ignorar);
    } catch (const std::exception& e) {
        falhaLotes("Erro ao retornar coleção de lotes.", e);
    }
}

// Sums the lots together with what the invoice's own lot lines say came in. The condition has to
// stand before GROUP BY, so the grouping is appended after ComCondicao has done its part. In
// Filtro, columns that several of the joined tables have need their table name or the alias
// NFLOTES.
std::unique_ptr<TColLotes> TLotesDaoImpl::RetornaLotesNFEntrada(const TCondicaoSQL& Filtro)
{
    TSQLQuery& q = Consulta(
        ComCondicao(QStringLiteral("SELECT LOTES.CODEMPRESA, LOTES.TIPOMOV, LOTES.CODPROD, LOTES.CODLOTE, "
                                   "SUM(LOTES.QUANTIDADE) AS QUANTIDADE, SUM(LOTES.QTDEBAIXADA) AS QTDEBAIXADA, "
                                   "SUM(NFLOTES.QUANTIDADE) AS QTDENFENTRADA FROM LOTES "
                                   "INNER JOIN NFENTRI ON NFENTRI.CODEMPRESA = LOTES.CODEMPRESA "
                                   "AND NFENTRI.CODPROD = LOTES.CODPROD AND NFENTRI.NUMERONF = LOTES.DOCUMENTO "
                                   "INNER JOIN NFENTRILOTES NFLOTES ON NFLOTES.CODEMPRESA = NFENTRI.CODEMPRESA "
                                   "AND NFLOTES.NUMERONF = NFENTRI.NUMERONF AND NFLOTES.CODFORNEC = NFENTRI.CODFORNEC "
                                   "AND NFLOTES.CODPROD = NFENTRI.CODPROD AND NFLOTES.CODGRADE = NFENTRI.CODGRADE "
                                   "AND NFLOTES.ID_ITEM = NFENTRI.ID_ITEM AND NFLOTES.CODLOTE = LOTES.CODLOTE"),
                    Filtro) +
            QStringLiteral("\nGROUP BY LOTES.CODEMPRESA, LOTES.TIPOMOV, LOTES.CODPROD, LOTES.CODLOTE "
                           "ORDER BY LOTES.CODLOTE"),
        Filtro);
    auto lotes = std::make_unique<TColLotes>();
    Percorrer(q, db::ColunaAusente::Ignorar, [&](const db::TLeitorModelo& l) {
        TLotes* lote = l.Novo<TLotes>();
        // This sum is set by hand from the query, which stands on the same row the reader is
        // building the lot from. It therefore has to be read inside the callback, before the walk
        // moves on.
        lote->SetQtdeNFEntrada(q.FieldByName(QStringLiteral("QTDENFENTRADA")).AsFloat());
        lotes->Adicionar(lote);
        return true;
    });
    if (lotes->Count() == 0)
        return nullptr;
    return lotes;
}

// Looks for a lot that came back through a sale return issued on or after DataEmissao and still
// has a balance. Filtro.Texto is inserted after the last condition, so it must be empty or begin
// with AND. Its parameters must not be named DATAEMISSAO or OPERDEV followed by a number, which
// are added here.
std::unique_ptr<TLotes> TLotesDaoImpl::RetornaLoteDevolvido(const TCondicaoSQL& Filtro, const QDateTime& DataEmissao)
{
    // The operations DAO needs a TSQLConnection, while this class holds the more general type,
    // hence the cast and its check.
    auto* sql = dynamic_cast<TSQLConnection*>(Conexao());
    if (!sql)
        throw Exception(QStringLiteral("Conexão inválida."));
    const auto operacoes = TCdopercDaoImpl(sql).Lista(
        TCondicaoSQL(QStringLiteral("DEVVENDA = :DEVVENDA"), {{QStringLiteral("DEVVENDA"), QStringLiteral("S")}}));
    // With no sale return operation there can be no returned lot. Leaving here also avoids an
    // empty IN list, which is not valid SQL.
    if (!operacoes || operacoes->Count() == 0)
        return nullptr;

    TCondicaoSQL valores({}, Filtro.Parametros);
    valores.Parametros.append({QStringLiteral("DATAEMISSAO"), DataEmissao});
    QStringList devolucoes;
    for (int i = 0; i < operacoes->Count(); ++i) {
        // Each operation code gets a parameter of its own. Two operations produce the list
        // ":OPERDEV0, :OPERDEV1", with their codes bound under those names.
        const QString nome = QStringLiteral("OPERDEV%1").arg(i);
        devolucoes << QLatin1Char(':') + nome;
        valores.Parametros.append({nome, operacoes->GetItem(i)->GetCodoper()});
    }
    // A sale return brings a lot back as an entry whose document is the
    // lot movement's kind followed by its document.
    const QString texto =
        QStringLiteral("SELECT LOTES.CODEMPRESA, LOTES.TIPOMOV, LOTES.CODPROD, LOTES.CODLOTE, "
                       "SUM(LOTES.QUANTIDADE) AS QUANTIDADE, SUM(LOTES.QTDEBAIXADA) AS QTDEBAIXADA FROM NFSAIDC N "
                       "INNER JOIN NFSAIDI I ON I.CODEMPRESA = N.CODEMPRESA AND I.NUMNF = N.NUMNF "
                       "AND I.SERIE = N.SERIE "
                       "INNER JOIN MVLOTES M ON M.CODEMPRESA = N.CODEMPRESA AND M.TIPOMOV = '06' "
                       "AND M.DOCUMENTO = N.CODPEDIDO AND M.CODPROD = I.CODPROD AND M.ID_ITEM = I.ID_ITEM "
                       "INNER JOIN LOTES ON LOTES.CODEMPRESA = M.CODEMPRESA AND LOTES.TIPOMOV = '01' "
                       "AND LOTES.DOCUMENTO = M.TIPOMOV || M.DOCUMENTO AND LOTES.CODFORNEC = M.CODFORNEC "
                       "AND LOTES.CODPROD = M.CODPROD AND LOTES.CODLOTE = M.CODLOTE "
                       "WHERE N.DT_EMISSAO >= :DATAEMISSAO AND COALESCE(N.CANCELADO, 'N') = 'N' "
                       "AND N.CODOPER IN (%1)\n%2\n"
                       "GROUP BY LOTES.CODEMPRESA, LOTES.TIPOMOV, LOTES.CODPROD, LOTES.CODLOTE "
                       "ORDER BY LOTES.CODLOTE")
            .arg(devolucoes.join(QStringLiteral(", ")), Filtro.Texto);
    // Only the first group by lot code is looked at. If it has nothing left, the answer is a null
    // pointer even when later groups exist, so Filtro should narrow the search to the lot wanted.
    auto lote = primeiro(texto, valores, db::ColunaAusente::Ignorar);
    if (!lote || lote->GetQuantidade() - lote->GetQtdebaixada() <= 0)
        return nullptr;
    return lote;
}

// DataSet is the running account, one row per product and lot, and QuantidadeItem is the amount
// served so far, carried from call to call. The database gives a lot's balance the first time;
// after that the Saldo in DataSet counts, because it already reflects what earlier calls took.
// Pass the same DataSet through a whole distribution.
void TLotesDaoImpl::DistribuirLoteDevolvido(TClientDataSet& DataSet, double& QuantidadeItem,
                                            const QDateTime& DataEmissao, double Quantidade,
                                            const TCondicaoSQL& Filtro)
{
    const auto lote = RetornaLoteDevolvido(Filtro, DataEmissao);
    if (!lote || QuantidadeItem == Quantidade)
        return;
    const QString chave = QStringLiteral("CodProd;codlote");
    // A row is added only if the lot is not in the account yet. A lot with 10 returned and 2
    // written off starts with a Saldo of 8. Refilling an existing row would give back what was
    // already handed out.
    if (!DataSet.Locate(chave, {lote->GetCodProd().trimmed(), lote->GetCodlote().trimmed()})) {
        DataSet.Append();
        DataSet.FieldByName(QStringLiteral("codprod")).SetValue(lote->GetCodProd().trimmed());
        DataSet.FieldByName(QStringLiteral("codlote")).SetValue(lote->GetCodlote().trimmed());
        DataSet.FieldByName(QStringLiteral("QtdDevolvida")).SetValue(lote->GetQuantidade());
        DataSet.FieldByName(QStringLiteral("QtdBaixada")).SetValue(lote->GetQtdebaixada());
        DataSet.FieldByName(QStringLiteral("Saldo")).SetValue(lote->GetQuantidade() - lote->GetQtdebaixada());
        DataSet.Post();
    }
    // After Locate finds the row, or Post stores the new one, the dataset stands on that lot, so
    // this reads the right Saldo in both cases.
    const double saldo = DataSet.FieldByName(QStringLiteral("Saldo")).AsFloat();
    if (saldo <= 0)
        return;
    DataSet.Edit();
    if (Quantidade >= saldo) {
        QuantidadeItem += saldo;
        DataSet.FieldByName(QStringLiteral("Saldo")).SetValue(0.0);
    } else {
        // The lot covers more than is wanted, so only the missing part is taken. With Quantidade
        // 5, QuantidadeItem 2 and saldo 8, falta is 3: QuantidadeItem becomes 5 and the row keeps
        // 5.
        const double falta = Quantidade - QuantidadeItem;
        QuantidadeItem += falta;
        DataSet.FieldByName(QStringLiteral("Saldo")).SetValue(saldo - falta);
    }
    DataSet.Post();
}

// Works out the balance of a lot for one invoice line and records the figures in DataSet, one row
// per trimmed product and lot code. When the line holds the whole lot, the result is returned at
// once and DataSet is not touched.
double TLotesDaoImpl::CalcularSaldoLoteNF(TClientDataSet& DataSet, const QString& CodProd, double QtdLote,
                                          double QtdBaixada, double QtdLoteNF, const QString& CodLote)
{
    // The whole lot came on this invoice line: nothing to share out.
    if (QtdLote == QtdLoteNF)
        return QtdLote - QtdBaixada;
    const bool achado = DataSet.Locate(QStringLiteral("CodProd;codlote"), {CodProd.trimmed(), CodLote.trimmed()});
    // An existing row is overwritten, so a second call for the same product and lot adds no
    // duplicate.
    if (achado)
        DataSet.Edit();
    else
        DataSet.Append();
    DataSet.FieldByName(QStringLiteral("codprod")).SetValue(CodProd.trimmed());
    DataSet.FieldByName(QStringLiteral("codlote")).SetValue(CodLote.trimmed());
    DataSet.FieldByName(QStringLiteral("QtdLote")).SetValue(QtdLote);
    DataSet.FieldByName(QStringLiteral("QtdBaixada")).SetValue(QtdBaixada);
    DataSet.FieldByName(QStringLiteral("QTDLOTENF")).SetValue(QtdLoteNF);
    if (!achado)
        DataSet.FieldByName(QStringLiteral("SaldoQtdBaixada")).SetValue(QtdBaixada);
    DataSet.Post();

    // Post ended the edit, so the row has to be opened again before another field can be set.
    DataSet.Edit();
    double resultado;
    // With a lot of 10, 4 of it on the invoice and 6 written off, 6 exceeds 4: SaldoQtdBaixada
    // becomes 2 and the result is 10 - 6 = 4. With 3 written off, SaldoQtdBaixada becomes 0 and
    // the result is 4 - 3 = 1.
    if (QtdBaixada > QtdLoteNF) {
        DataSet.FieldByName(QStringLiteral("SaldoQtdBaixada")).SetValue(QtdBaixada - QtdLoteNF);
        resultado = QtdLote - QtdBaixada;
    } else {
        DataSet.FieldByName(QStringLiteral("SaldoQtdBaixada")).SetValue(0.0);
        resultado = QtdLoteNF - QtdBaixada;
    }
    DataSet.Post();
    return resultado;
}

// Returns true or leaves by an exception; no path returns false. When the table has an ID column,
// Lote receives the number of the new row, otherwise it is left as it came.
bool TLotesDaoImpl::Inserir(TLotes& Lote)
{
    try {
        if (!temId_) {
            InserirModelo(&Lote);
            return true;
        }
        // The insert works on a copy, so a failure leaves the caller's lot unchanged. The ID is
        // copied back only once it is known to be filled.
        TLotes gravado = Lote;
        InserirModelo(&gravado, QStringLiteral("ID"));
        // A zero here means the database gave the row no number. The insert has already run by
        // then, so undoing it is a matter for the caller's transaction. The exception is thrown
        // inside the try and gets the same wrapping as other write failures.
        if (gravado.GetID() == 0)
            throw Exception(QStringLiteral("Não foi possível gravar o lote. As triggers no banco de dados "
                                           "possívelmente estão desativadas."));
        Lote.SetID(gravado.GetID());
        return true;
    } catch (const std::exception& e) {
        pagamentos::FalhaDeEscrita("inserir", kDaoLotes, e);
    }
}

// Inserts in list order and fills in each lot's ID as it goes. If one fails, the lots before it
// are already inserted, and only a rollback by the caller takes them out again. An empty list
// returns true.
bool TLotesDaoImpl::InserirLista(TColLotes& Lista)
{
    for (const auto& l : Lista.Itens())
        if (!Inserir(*l))
            return false;
    return true;
}

// Removes the document's entries for the branch across movement kinds, suppliers and products.
// False means that no row matched, not that the delete failed.
bool TLotesDaoImpl::ExcluirDocumento(const QString& CodEmpresa, const QString& Documento)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("DELETE FROM LOTES WHERE CODEMPRESA = :CODEMPRESA AND DOCUMENTO = :DOCUMENTO");
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("DOCUMENTO")).SetAsString(Documento);
    q.ExecSQL();
    return q.RowsAffected() > 0;
}

// Takes the product's lots in the branch together. Nulls count as 0 entry by entry, and
// reservations are not taken off.
double TLotesDaoImpl::RetornaSaldoProduto(const QString& CodEmpresa, const QString& CodProd)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT SUM(COALESCE(QUANTIDADE, 0) - COALESCE(QTDEBAIXADA, 0)) FROM LOTES "
                              "WHERE CODEMPRESA = :CODEMPRESA AND CODPROD = :CODPROD");
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("CODPROD")).SetAsString(CodProd);
    q.Open();
    const double valor = q.Eof() ? 0 : q.Fields(0).AsFloat();
    q.Close();
    return valor;
}

// Gives the number of entries beside the free amount, because the amount alone cannot tell a lot
// that does not exist from one that is used up. With Entradas 0 there was nothing to sum and Livre
// says nothing about the lot.
void TLotesDaoImpl::RetornaLivreLote(const QString& CodEmpresa, const QString& CodProd, const QString& CodLote,
                                     int& Entradas, double& Livre)
{
    TSQLQuery& q = Consulta(QStringLiteral(
        "SELECT COUNT(*) AS ENTRADAS, SUM(COALESCE(QUANTIDADE, 0) - COALESCE(QTDEBAIXADA, 0) "
        "- COALESCE(QTDERESERVADA, 0)) AS LIVRE FROM LOTES WHERE CODEMPRESA = :CODEMPRESA "
        "AND CODPROD = :CODPROD AND CODLOTE = :CODLOTE"));
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("CODPROD")).SetAsString(CodProd);
    q.ParamByName(QStringLiteral("CODLOTE")).SetAsString(CodLote);
    q.Open();
    Entradas = q.FieldByName(QStringLiteral("ENTRADAS")).AsInteger();
    Livre = q.FieldByName(QStringLiteral("LIVRE")).AsFloat();
    q.Close();
}

namespace {

// The lot's entries: those of its branch, product and lot code.
TCondicaoSQL condicaoDoLote(const QString& CodEmpresa, const QString& CodProd, const QString& CodLote)
{
    // TravarLote and SomaLote both build their WHERE from this, so the rows that are locked are
    // the rows that are summed. Changing the condition in just one of them would let a sum include
    // rows nobody holds.
    return TCondicaoSQL(QStringLiteral("CODEMPRESA = :CODEMPRESA AND CODPROD = :CODPROD AND CODLOTE = :CODLOTE"),
                        {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                         {QStringLiteral("CODPROD"), CodProd},
                         {QStringLiteral("CODLOTE"), CodLote}});
}

}  // namespace

// Locks the lot's entries until the transaction ends, so that others cannot change them between
// SomaLote and the write that follows. It is a separate step because Firebird does not accept WITH
// LOCK in a select with aggregates. A lot without entries has no rows to lock.
void TLotesDaoImpl::TravarLote(const QString& CodEmpresa, const QString& CodProd, const QString& CodLote)
{
    const TCondicaoSQL lote = condicaoDoLote(CodEmpresa, CodProd, CodLote);
    TSQLQuery trava(Conexao());
    trava.SQL() << QStringLiteral("SELECT QUANTIDADE FROM LOTES WHERE ") + lote.Texto + QStringLiteral(" WITH LOCK");
    for (const auto& [nome, valor] : lote.Parametros)
        trava.ParamByName(nome).Value = valor;
    trava.Open();
    // Firebird locks each row as it is fetched, so the result is read to the end. Stopping early
    // could leave later entries unlocked.
    while (!trava.Eof())
        trava.Next();
    trava.Close();
}

// Adds up the lot's balance, with or without its reservations. An entry of 10 with 4 written off
// and 3 reserved counts as 6, or as 3 when DescontaReservas is set. It takes no lock itself; call
// TravarLote first if the figure must still hold when writing.
double TLotesDaoImpl::SomaLote(const QString& CodEmpresa, const QString& CodProd, const QString& CodLote,
                               bool DescontaReservas)
{
    const TCondicaoSQL lote = condicaoDoLote(CodEmpresa, CodProd, CodLote);
    const QLatin1String expressao(
        DescontaReservas ? "COALESCE(QUANTIDADE, 0) - COALESCE(QTDEBAIXADA, 0) - COALESCE(QTDERESERVADA, 0)"
                         : "COALESCE(QUANTIDADE, 0) - COALESCE(QTDEBAIXADA, 0)");
    TSQLQuery soma(Conexao());
    soma.SQL() << QStringLiteral("SELECT SUM(%1) FROM LOTES WHERE ").arg(expressao) + lote.Texto;
    for (const auto& [nome, valor] : lote.Parametros)
        soma.ParamByName(nome).Value = valor;
    soma.Open();
    const double valor = soma.Fields(0).AsFloat();
    soma.Close();
    return valor;
}


// Takes the dates of the entry with the earliest manufacturing date, then the earliest validity;
// the lot code in the ORDER BY is the same for all the rows. A null date comes back as an invalid
// QDateTime. When it returns false, both output dates keep what the caller had in them.
bool TLotesDaoImpl::RetornaDatasLote(const QString& CodProd, const QString& CodEmpresa, const QString& CodLote,
                                     QDateTime& Fabricacao, QDateTime& Validade)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT DT_FABRICACAO, DT_VALIDADE FROM LOTES WHERE CODPROD = :P AND CODEMPRESA = :E "
                              "AND CODLOTE = :L ORDER BY CODLOTE, DT_FABRICACAO, DT_VALIDADE");
    q.ParamByName(QStringLiteral("P")).SetAsString(CodProd);
    q.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("L")).SetAsString(CodLote);
    q.Open();
    const bool existe = !q.IsEmpty();
    if (existe) {
        Fabricacao = q.Fields(0).IsNull() ? QDateTime() : q.Fields(0).AsDateTime();
        Validade = q.Fields(1).IsNull() ? QDateTime() : q.Fields(1).AsDateTime();
    }
    q.Close();
    return existe;
}

// Used by the entry form's entry lots (TServicosDocumentoDigEmNf).
bool TLotesDaoImpl::ExisteLote(const QString& CodEmpresa, const QString& TipoMov, const QString& CodFornec,
                               const QString& Documento, const QString& CodProd, const QString& CodLote)
{
    TSQLQuery q(Conexao());
    // Only the presence of a row matters, so one is enough. Unlike RetornaLote, the key leaves out
    // the original document number.
    q.SQL() << QStringLiteral(
        "SELECT FIRST 1 CODLOTE FROM LOTES WHERE CODEMPRESA = :PCODEMPRESA AND TIPOMOV = :PTIPOMOV"
        " AND CODFORNEC = :PCODFORNEC AND DOCUMENTO = :PDOCUMENTO AND CODPROD = :PCODPROD AND CODLOTE = :PCODLOTE");
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PTIPOMOV")).SetAsString(TipoMov);
    q.ParamByName(QStringLiteral("PCODFORNEC")).SetAsString(CodFornec);
    q.ParamByName(QStringLiteral("PDOCUMENTO")).SetAsString(Documento);
    q.ParamByName(QStringLiteral("PCODPROD")).SetAsString(CodProd);
    q.ParamByName(QStringLiteral("PCODLOTE")).SetAsString(CodLote);
    q.Open();
    const bool existe = !q.Eof();
    q.Close();
    return existe;
}

namespace {

// Binds the six parameters that the update and the insert of an entry lot share. Both statements
// must use exactly these names, and both write the kind '01' as a literal, which is why it is not
// bound here.
void chaveLoteEntrada(TSQLQuery& q, const QString& CodEmpresa, const QString& CodFornec, const QString& Documento,
                      const QString& CodProd, const QString& CodLote, double Quantidade)
{
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PCODFORNEC")).SetAsString(CodFornec);
    q.ParamByName(QStringLiteral("PDOCUMENTO")).SetAsString(Documento);
    q.ParamByName(QStringLiteral("PCODPROD")).SetAsString(CodProd);
    q.ParamByName(QStringLiteral("PCODLOTE")).SetAsString(CodLote);
    q.ParamByName(QStringLiteral("PQUANTIDADE")).SetAsFloat(Quantidade);
}

}  // namespace

// Quantidade is the amount to add, not the new total, and a negative one takes off. The addition
// happens in the database, so there is no earlier reading that could be out of date. The entry has
// to exist: with no match the update changes nothing and raises no error, which ExisteLote can
// tell beforehand.
void TLotesDaoImpl::SomaQuantidadeLoteEntrada(const QString& CodEmpresa, const QString& CodFornec,
                                              const QString& Documento, const QString& CodProd,
                                              const QString& CodLote, double Quantidade)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral(
        "UPDATE LOTES SET QUANTIDADE = COALESCE(QUANTIDADE, 0) + :PQUANTIDADE"
        " WHERE CODEMPRESA = :PCODEMPRESA AND TIPOMOV = '01' AND CODFORNEC = :PCODFORNEC"
        " AND DOCUMENTO = :PDOCUMENTO AND CODPROD = :PCODPROD AND CODLOTE = :PCODLOTE");
    chaveLoteEntrada(q, CodEmpresa, CodFornec, Documento, CodProd, CodLote, Quantidade);
    q.ExecSQL();
}

// Writes an entry of kind '01' without going through the model, so a generated ID is not brought
// back as in Inserir. The document is stored in NUMDOCORIG too, which RetornaLote compares as part
// of its key.
void TLotesDaoImpl::InsereLoteEntrada(const QString& CodEmpresa, const QString& CodFornec, const QString& Documento,
                                      const QString& CodProd, const QString& CodLote, const QDateTime& DtFabricacao,
                                      const QDateTime& DtValidade, const QDateTime& DtEntrada, double Quantidade,
                                      double Preco)
{
    TSQLQuery q(Conexao());
    // The write-off starts at 0, not null: DatasDoLoteEmEstoque, EntradasESaldoDoProduto and
    // LotesLivresDoProduto subtract it without COALESCE, and a null would drop the entry from
    // their results. QTDERESERVADA is not named and takes the column's default.
    q.SQL() << QStringLiteral(
        "INSERT INTO LOTES (CODEMPRESA, TIPOMOV, CODFORNEC, DOCUMENTO, CODPROD, CODLOTE,"
        " DT_FABRICACAO, DT_VALIDADE, DT_ENTRADA, QUANTIDADE, PRECO, QTDEBAIXADA, NUMDOCORIG)"
        " VALUES (:PCODEMPRESA, '01', :PCODFORNEC, :PDOCUMENTO, :PCODPROD, :PCODLOTE,"
        " :PDTFABRICACAO, :PDTVALIDADE, :PDTENTRADA, :PQUANTIDADE, :PPRECO, 0, :PDOCUMENTO)");
    q.ParamByName(QStringLiteral("PDTFABRICACAO")).SetAsDateTime(DtFabricacao);
    q.ParamByName(QStringLiteral("PDTVALIDADE")).SetAsDateTime(DtValidade);
    q.ParamByName(QStringLiteral("PDTENTRADA")).SetAsDateTime(DtEntrada);
    q.ParamByName(QStringLiteral("PPRECO")).SetAsFloat(Preco);
    chaveLoteEntrada(q, CodEmpresa, CodFornec, Documento, CodProd, CodLote, Quantidade);
    q.ExecSQL();
}

// The entry form's item save (invoicing/entryform/itementry).

std::pair<double, double> TLotesDaoImpl::LivreEReservadoDoLote(const QString& CodEmpresa, const QString& CodProd,
                                                               const QString& CodLote)
{
    TSQLQuery q(Conexao());
    // The kind is compared as text, so '01' and '06' are counted while '50' and above are not. The
    // outer COALESCE turns the sum of no rows into 0, so an unknown lot gives 0 for both figures.
    q.SQL() << QStringLiteral("SELECT COALESCE(SUM(QUANTIDADE - COALESCE(QTDEBAIXADA, 0) - COALESCE(QTDERESERVADA, "
                              "0)), 0) AS LIVRE, COALESCE(SUM(QTDERESERVADA), 0) AS RESERVADA FROM LOTES "
                              "WHERE CODEMPRESA = :E AND CODPROD = :P AND CODLOTE = :L AND TIPOMOV < '50'");
    q.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("P")).SetAsString(CodProd);
    q.ParamByName(QStringLiteral("L")).SetAsString(CodLote);
    q.Open();
    const std::pair<double, double> somas = {q.FieldByName(QStringLiteral("LIVRE")).AsFloat(),
                                             q.FieldByName(QStringLiteral("RESERVADA")).AsFloat()};
    q.Close();
    return somas;
}

// The invoice entry form's returns (entryform/specialdocs).

bool TLotesDaoImpl::DatasDoLoteEmEstoque(const QString& CodEmpresa, const QString& CodProd, const QString& CodLote,
                                         const std::optional<double>& SaldoMinimo, QVariant& Fabricacao,
                                         QVariant& Validade)
{
    TSQLQuery q(Conexao());
    // SaldoMinimo is tested against each entry, not the whole lot: with a minimum of 5, two
    // entries that have 3 left each do not qualify. Without a minimum, any entry of the lot will
    // do. FIRST 1 has no order, so which of several entries supplies the dates is not fixed.
    q.SQL() << QStringLiteral("SELECT FIRST 1 DT_FABRICACAO, DT_VALIDADE FROM LOTES WHERE CODEMPRESA = :E AND "
                              "CODPROD = :P AND CODLOTE = :L")
                   + (SaldoMinimo ? QStringLiteral(" AND (QUANTIDADE - QTDEBAIXADA) >= :Q") : QString());
    q.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("P")).SetAsString(CodProd);
    q.ParamByName(QStringLiteral("L")).SetAsString(CodLote);
    // The parameter exists only when the condition was added above, so both places have to make
    // the same test.
    if (SaldoMinimo)
        q.ParamByName(QStringLiteral("Q")).SetAsFloat(*SaldoMinimo);
    q.Open();
    const bool existe = !q.Eof();
    if (existe) {
        // The dates are handed over as QVariant, so the caller can still see a null. If no entry
        // is found, both keep their earlier values.
        Fabricacao = q.FieldByName(QStringLiteral("DT_FABRICACAO")).Value();
        Validade = q.FieldByName(QStringLiteral("DT_VALIDADE")).Value();
    }
    q.Close();
    return existe;
}

// The invoice entry form's item rules (invoicing/entryform/items).
std::pair<int, double> TLotesDaoImpl::EntradasESaldoDoProduto(const QString& CodProd)
{
    TSQLQuery q(Conexao());
    // There is no condition on the branch, so entries from all branches are counted. An entry with
    // a null in either quantity still counts in N, but SUM skips it in S.
    q.SQL() << QStringLiteral("SELECT COUNT(*) AS N, SUM(QUANTIDADE - QTDEBAIXADA) AS S FROM LOTES WHERE CODPROD = :P");
    q.ParamByName(QStringLiteral("P")).Value = QVariant(CodProd);
    q.Open();
    if (q.Eof())
        return {0, 0};
    // Without entries the sum is null, which QVariant turns into 0, so the result is a count of 0
    // and a balance of 0.
    return {q.FieldByName(QStringLiteral("N")).Value().toInt(), q.FieldByName(QStringLiteral("S")).Value().toDouble()};
}

// Lists the lots with a positive balance, earliest validity first. A lot code with two different
// pairs of dates appears twice, and reservations are not taken off.
QList<TLotesDaoImpl::TLoteLivre> TLotesDaoImpl::LotesLivresDoProduto(const QString& CodEmpresa, const QString& CodProd)
{
    TSQLQuery q(Conexao());
    // HAVING tests the sum of the group, where RetornaLotesAgrupados tests entry by entry. Entries
    // of 5 with 5 written off and 4 with 1 written off form one lot with 3 free.
    q.SQL() << QStringLiteral(
        "SELECT CODLOTE, DT_FABRICACAO, DT_VALIDADE, SUM(QUANTIDADE - QTDEBAIXADA) AS LIVRE FROM LOTES "
        "WHERE CODEMPRESA = :E AND CODPROD = :P GROUP BY CODLOTE, DT_FABRICACAO, DT_VALIDADE "
        "HAVING SUM(QUANTIDADE - QTDEBAIXADA) > 0 ORDER BY DT_VALIDADE, CODLOTE");
    q.ParamByName(QStringLiteral("E")).Value = QVariant(CodEmpresa);
    q.ParamByName(QStringLiteral("P")).Value = QVariant(CodProd);
    q.Open();
    QList<TLoteLivre> lotes;
    for (q.First(); !q.Eof(); q.Next())
        lotes.append({q.FieldByName(QStringLiteral("CODLOTE")).Value().toString(),
                      q.FieldByName(QStringLiteral("DT_FABRICACAO")).Value(),
                      q.FieldByName(QStringLiteral("DT_VALIDADE")).Value(),
                      q.FieldByName(QStringLiteral("LIVRE")).Value().toDouble()});
    q.Close();
    return lotes;
}

// Returns the entries one by one, without grouping and in no fixed order. A null date becomes an
// invalid QDateTime and a null quantity becomes 0.
QList<TLotesDaoImpl::TEntradaLote> TLotesDaoImpl::EntradasDoLote(const QString& CodEmpresa, const QString& CodProd,
                                                                const QString& CodLote)
{
    QList<TEntradaLote> entradas;
    // The columns are looked up by name in a hash. A name that differs from the one in the select
    // raises no error and just yields an empty value, so both have to be changed together.
    for (const QVariantHash& l : db::TodasLinhas(Conexao(),
                                                 QStringLiteral("SELECT DT_FABRICACAO, DT_VALIDADE, QUANTIDADE, "
                                                                "QTDEBAIXADA FROM LOTES WHERE CODEMPRESA = :E AND "
                                                                "CODPROD = :P AND CODLOTE = :L"),
                                                 {{QStringLiteral("E"), CodEmpresa},
                                                  {QStringLiteral("P"), CodProd},
                                                  {QStringLiteral("L"), CodLote}}))
        entradas.append({l.value(QStringLiteral("DT_FABRICACAO")).toDateTime(),
                         l.value(QStringLiteral("DT_VALIDADE")).toDateTime(),
                         l.value(QStringLiteral("QUANTIDADE")).toDouble(),
                         l.value(QStringLiteral("QTDEBAIXADA")).toDouble()});
    return entradas;
}

// --- the entry form's imports (importacao_*_dig_em_nf) ---------------------

QVariantHash TLotesDaoImpl::FornecedorEDatasDoLote(const QString& CodEmpresa, const QString& CodProd,
                                                   const QString& CodLote)
{
    // One entry stands for the whole lot here. If several suppliers delivered it, the database
    // decides whose code and dates are returned, as the select has no order.
    return db::PrimeiraLinha(Conexao(),
                             QStringLiteral("SELECT FIRST 1 CODFORNEC, DT_VALIDADE, DT_FABRICACAO FROM LOTES WHERE "
                                            "CODEMPRESA = :E AND CODPROD = :P AND CODLOTE = :L"),
                             {{QStringLiteral("E"), CodEmpresa},
                              {QStringLiteral("P"), CodProd},
                              {QStringLiteral("L"), CodLote}});
}

// Deletes the supplier's entries of this product whose document contains the given text, ignoring
// case. The match is on part of the number: "123" also removes the entries of documents "06123"
// and "1234", so pass a text long enough to tell them apart.
void TLotesDaoImpl::ExcluiLotesDoFornecedor(const QString& CodEmpresa, const QString& CodFornec,
                                            const QString& CodProd, const QString& Documento)
{
    // An empty text is contained in every document, so without this return the delete would take
    // all the supplier's lots of the product in the branch that have a document.
    if (Documento.isEmpty())
        return;
    db::ExecutarSql(Conexao(),
                    QStringLiteral("DELETE FROM LOTES WHERE CODEMPRESA = :E AND CODFORNEC = :F AND CODPROD = :P "
                                   "AND DOCUMENTO CONTAINING :D"),
                    {{QStringLiteral("E"), CodEmpresa}, {QStringLiteral("F"), CodFornec},
                     {QStringLiteral("P"), CodProd}, {QStringLiteral("D"), Documento}});
}
