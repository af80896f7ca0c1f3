/*
 * Records what a billed order does to goods on consignment. For each live item the operation's
 * flags decide the movement: a shipment opens a new consignment, while a return or a billing draws
 * on existing ones, either those named by the item's lots or the oldest first. The product's
 * balance in COMPPROD is changed first, then the consignment, its movement and the lots under
 * them. Balances are not stored per consignment but summed from its movements, so the point at
 * which a movement is inserted matters to every balance read around it.
 */
#include "invoicing/issuing/consignacao_fatura.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/interface/message_util.h"
#include "invoicing/entryform/documento_entrada.h"
#include "invoicing/issuing/consulta_fatura.h"
#include "invoicing/issuing/motor_fatura.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/pedidos/parceiros/cliente.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/parafat.h"
#include "params/parametros_bo.h"

#include <QDateTime>
#include <QMap>
#include <optional>

using consultaFatura::executa;
using consultaFatura::Parametros;
using consultaFatura::primeiroValor;
using consultaFatura::vincula;

namespace {

// Only an exact "S" counts, so text that may carry padding has to be trimmed before it is passed.
bool sim(const QString& Valor) { return Valor == QLatin1String("S"); }

// Types '01' and '05' add, every other type subtracts: 10 shipped as '01', 3 returned as '03' and
// 2 billed as '04' leave 5. The placeholder is the alias of the table holding the quantity, while
// the type is always read from the movement M, so the same sum serves consignments and lots.
const QString kSaldo = QStringLiteral(
    "SUM(CASE WHEN M.TIPOMOV IN ('01', '05') THEN %1.QUANTIDADE ELSE -%1.QUANTIDADE END)");

}  // namespace

// What one item moves: the movement type, the COMPPROD balance column and
// its sign, and the agent whose consignments are searched.
struct TConsignacaoFatura::TMovimento {
    QString Tipo;
    // Goes into the SQL text as a column name, so it must stay one of the fixed names set in
    // PGravaConsignacao.
    QString Coluna;
    // Multiplies the quantity for COMPPROD only; movements store positive quantities and take
    // their sign from the type.
    double Sinal = 1;
    // "C" searches under the item's customer, "F" under the supplier code of the order's customer.
    QString TipoAgente = QStringLiteral("C");
    QString Agente;
    // Keeps a billing away from gravaDevolucaoLotes even when lots are controlled.
    bool Faturamento = false;
};

// One of the four flags is enough. Without an operation the answer is false and nothing is
// written.
bool TConsignacaoFatura::FOperacaoConsignacao() const
{
    const TCdoperc* op = m_.CdOperc();
    return op
           && (sim(op->GetSaidconsig()) || sim(op->GetDevconsig()) || sim(op->GetFaturamentoconsignacao())
               || sim(op->GetDevconsignaovend()));
}

// Cancelled items are skipped. An exception from one item ends the loop, leaving the later items
// unwritten.
void TConsignacaoFatura::PGravaConsignacaoItens()
{
    if (!FOperacaoConsignacao())
        return;
    for (const TPedidoi& item : m_.Entrada().PedidoI())
        if (item.GetCancelado() != QLatin1String("S"))
            PGravaConsignacao(item);
}

// A shipment is handled completely and returns; the other flags build one movement that is then
// applied to the product balance and to the consignments. Nothing is written when no flag is on.
void TConsignacaoFatura::PGravaConsignacao(const TPedidoi& Item)
{
    const TCdoperc* op = m_.CdOperc();
    if (!op)
        return;
    try {
        // The quantity in the product's standard unit is the one used for the balances.
        const double quantidade = Item.GetQtdeunidpadrao();
        // Tested first and left with a return, so a shipment wins over whatever other flags the
        // operation has.
        if (sim(op->GetSaidconsig())) {
            gravaSaldoProduto(Item, {QStringLiteral("01"), QStringLiteral("ESTOQUEEMCONSIG"), 1}, quantidade);
            gravaSaida(Item, quantidade);
            return;
        }
        // A later flag that is on replaces an earlier one.
        std::optional<TMovimento> mov;
        if (sim(op->GetDevconsig()))
            mov = TMovimento{QStringLiteral("03"), QStringLiteral("ESTOQUEEMCONSIG"), -1};
        if (sim(op->GetFaturamentoconsignacao()))
            mov = TMovimento{QStringLiteral("04"), QStringLiteral("ESTOQUEEMCONSIG"), -1};
        if (sim(op->GetDevconsignaovend())) {
            // The form's CheckImprimir chooses between types '06' and '07'. This movement lowers
            // ESTOQUECONSIG instead of ESTOQUEEMCONSIG and looks for consignments of a supplier.
            mov = TMovimento{m_.Marcado(QStringLiteral("CheckImprimir")) ? QStringLiteral("06") : QStringLiteral("07"),
                             QStringLiteral("ESTOQUECONSIG"), -1, QStringLiteral("F")};
            const TCliente* cliente = m_.Entrada().Cliente();
            mov->Agente = cliente ? cliente->GetCodfornec() : QString();
        }
        if (!mov)
            return;
        // Filled in here because it depends on the item; for "F" the agent was already set above.
        if (mov->TipoAgente == QLatin1String("C"))
            mov->Agente = Item.GetCodcliente();
        // Taken from the operation and not from the movement chosen, so it stays true even if the
        // last flag replaced the billing's movement.
        mov->Faturamento = sim(op->GetFaturamentoconsignacao());
        // The product balance moves once per item by the whole quantity, however many consignments
        // share it afterwards.
        gravaSaldoProduto(Item, *mov, quantidade);
        const auto parafat = m_.Parametros()->RetornaParafat();
        // Both the company parameter and the product must ask for lot control; the product is read
        // only when the parameter is on. The value is trimmed because sim() accepts nothing but
        // "S".
        const bool lotes =
            parafat && sim(parafat->GetControlelote())
            && sim(primeiroValor(m_.Conexao(), QStringLiteral("SELECT CONTROLELOTE FROM PRODUTO WHERE CODPROD = :P"),
                                 {{QStringLiteral("P"), Item.GetCodprod()}})
                       .toString()
                       .trimmed());
        // A return under lot control goes back to the documents its lots came from. Everything
        // else, including a billing with lots, is spread over the agent's consignments.
        if (lotes && !mov->Faturamento)
            gravaDevolucaoLotes(Item, *mov);
        else
            baixaConsignacoes(Item, *mov, quantidade, lotes);
    } catch (const std::exception& e) {
        // The product code is added to the reason so that the user can find the item, and the
        // error is raised again rather than swallowed.
        throw Exception(QStringLiteral("Não foi possível gravar a Consignação do Produto \"") + Item.GetCodprod()
                        + QStringLiteral("\" devido ao seguinte erro:\r") + MensagemDe(e));
    }
}

// Updates the row of branch, product and grade, and inserts it when the update touched none.
void TConsignacaoFatura::gravaSaldoProduto(const TPedidoi& Item, const TMovimento& Mov, double Quantidade)
{
    // The signed quantity serves both statements: returning 3 gives -3, which takes a balance of
    // 10 to 7.
    const Parametros chave{{QStringLiteral("E"), Item.GetCodempresa()},
                           {QStringLiteral("P"), Item.GetCodprod()},
                           {QStringLiteral("G"), Item.GetCodgrade()},
                           {QStringLiteral("Q"), Mov.Sinal * Quantidade}};
    // COALESCE is needed because adding to a NULL balance would leave it NULL.
    if (executa(m_.Conexao(),
                QStringLiteral("UPDATE COMPPROD SET %1 = COALESCE(%1, 0) + :Q WHERE CODEMPRESA = :E AND CODPROD = :P "
                               "AND CODGRADE = :G")
                    .arg(Mov.Coluna),
                chave)
        > 0)
        return;
    // Only a decrease tells the user about the missing row, since a first shipment may well find
    // none. The insert below follows in both cases.
    if (Mov.Sinal < 0)
        TMessageUtil::MostrarInformacao(QStringLiteral("Atenção. Não localizou o registro do produto \"")
                                        + Item.GetCodprod() + QStringLiteral("\" no arquivo CompProd."));
    // The balance column not being moved starts at an explicit zero in the new row.
    const QString outra = Mov.Coluna == QLatin1String("ESTOQUECONSIG") ? QStringLiteral("ESTOQUEEMCONSIG")
                                                                        : QStringLiteral("ESTOQUECONSIG");
    executa(m_.Conexao(),
            QStringLiteral("INSERT INTO COMPPROD (CODEMPRESA, CODPROD, CODGRADE, %1, %2, QUANTBLOQUEADA, PRECOMEDIO) "
                           "VALUES (:E, :P, :G, :Q, 0, 0, 0)")
                .arg(Mov.Coluna, outra),
            chave);
}

// The order of the inserts follows the keys: the consignment first, then its '01' movement, then
// the lots, which need both ids. The opening movement is what gives the consignment its balance.
void TConsignacaoFatura::gravaSaida(const TPedidoi& Item, double Quantidade)
{
    // Starts in situation "0"; situacao() later moves it to "1" or "2".
    const int id = FInsereConsignacao(Item.GetCodempresa(), QStringLiteral("C"), Item.GetCodcliente(), Quantidade,
                                      QStringLiteral("0"), Item.GetCodgrade(), Item.GetCodprod(), Item.GetCodpedido());
    const int idMv = FInsereMvConsignacao(id, QStringLiteral("01"), Quantidade, Item.GetCodcliente(),
                                          QStringLiteral("C"), Item.GetCodpedido());
    TSQLQuery q(m_.Conexao());
    // One lot row per lot of the consignment, however many items moved it.
    q.SQL() << QStringLiteral("SELECT CODLOTE, SUM(QUANTIDADE) AS QUANTIDADE FROM MVLOTES WHERE CODEMPRESA = :E "
                              "AND DOCUMENTO = :D AND CODPROD = :P GROUP BY CODLOTE");
    vincula(q, {{QStringLiteral("E"), Item.GetCodempresa()},
                {QStringLiteral("D"), Item.GetCodpedido()},
                {QStringLiteral("P"), Item.GetCodprod()}});
    // Each lot is written twice, under the consignment as what was shipped and under the movement
    // as what counts for the lot's balance. A product without lot movements writes neither.
    for (q.Open(); !q.Eof(); q.Next()) {
        const QString lote = q.FieldByName(QStringLiteral("CODLOTE")).AsString();
        const double qtd = q.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat();
        PInsereConsignacaoLote(id, lote, qtd);
        PInsereMvConsignacaoLote(idMv, lote, qtd);
    }
}

// Groups the item's lots by the document they were shipped with and writes one movement for each.
// Lots A 2 and B 3 from one document and A 1 from another give two movements, of 5 and 1.
void TConsignacaoFatura::gravaDevolucaoLotes(const TPedidoi& Item, const TMovimento& Mov)
{
    // The lots this item returns, per shipping document and lot.
    QMap<QString, QList<QPair<QString, double>>> porOrigem;
    {
        TSQLQuery q(m_.Conexao());
        q.SQL() << QStringLiteral("SELECT DOCTOORIG, CODLOTE, SUM(QUANTIDADE) AS QUANTIDADE FROM MVLOTES WHERE "
                                  "CODEMPRESA = :E AND DOCUMENTO = :D AND CODPROD = :P AND ID_ITEM = :I "
                                  "GROUP BY DOCTOORIG, CODLOTE");
        vincula(q, {{QStringLiteral("E"), Item.GetCodempresa()},
                    {QStringLiteral("D"), Item.GetCodpedido()},
                    {QStringLiteral("P"), Item.GetCodprod()},
                    {QStringLiteral("I"), Item.GetId_Item()}});
        // Rows are gathered before the updates, so the reading query is closed by the time the
        // consignments are written.
        for (q.Open(); !q.Eof(); q.Next())
            porOrigem[q.FieldByName(QStringLiteral("DOCTOORIG")).AsString()].append(
                {q.FieldByName(QStringLiteral("CODLOTE")).AsString(), q.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat()});
    }
    for (auto it = porOrigem.cbegin(); it != porOrigem.cend(); ++it) {
        // The document is compared as stored; it is trimmed only for the error message.
        const QVariant id = primeiroValor(
            m_.Conexao(),
            QStringLiteral("SELECT IDCONSIGNACAO FROM CONSIGNACAO WHERE CODEMPRESA = :E AND TIPOAGENTE = :T "
                           "AND CODIGOAGENTE = :A AND DOCUMENTO = :D AND CODPROD = :P AND CODGRADE = :G"),
            {{QStringLiteral("E"), Item.GetCodempresa()},
             {QStringLiteral("T"), Mov.TipoAgente},
             {QStringLiteral("A"), Mov.Agente},
             {QStringLiteral("D"), it.key()},
             {QStringLiteral("P"), Item.GetCodprod()},
             {QStringLiteral("G"), Item.GetCodgrade()}});
        // A return must go back to the consignment it left with.
        if (id.isNull())
            throw Exception(QStringLiteral("A consignação do documento ") + it.key().trimmed()
                            + QStringLiteral(" não foi localizada."));
        // The movement carries the total of its lots, so the balance of the consignment and those
        // of its lots stay in step.
        double soma = 0;
        for (const auto& l : it.value())
            soma += l.second;
        const int idMv = FInsereMvConsignacao(id.toInt(), Mov.Tipo, soma, Item.GetCodcliente(), QStringLiteral("C"),
                                              Item.GetCodpedido());
        // Must follow the insert above, because the balance is summed from the movements. With 5
        // shipped and 5 now returned it reads 0 and the situation becomes "2"; anything left gives
        // "1".
        situacao(id.toInt(), FSaldoConsignacao(id.toInt()) > 0 ? QStringLiteral("1") : QStringLiteral("2"));
        for (const auto& l : it.value())
            PInsereMvConsignacaoLote(idMv, l.first, l.second);
    }
}

// Spreads the quantity over the agent's consignments in the order they were created. With 8 to
// take and balances of 5 and 10, the first gives 5 and becomes "2", the second gives 3 and becomes
// "1".
void TConsignacaoFatura::baixaConsignacoes(const TPedidoi& Item, const TMovimento& Mov, double Quantidade, bool Lotes)
{
    // The list is complete before any update, so changing SITUACAO below cannot disturb the query
    // that filters on it.
    QList<QPair<int, QString>> consignacoes;
    {
        TSQLQuery q(m_.Conexao());
        // With lot control the consignments already settled are left out by their situation;
        // without it all of the agent's consignments for the product are listed.
        q.SQL() << QStringLiteral("SELECT IDCONSIGNACAO, DOCUMENTO FROM CONSIGNACAO WHERE CODEMPRESA = :E "
                                  "AND TIPOAGENTE = :T AND CODIGOAGENTE = :A AND CODPROD = :P AND CODGRADE = :G%1 "
                                  "ORDER BY IDCONSIGNACAO")
                       .arg(Lotes ? QStringLiteral(" AND SITUACAO <> '2'") : QString());
        vincula(q, {{QStringLiteral("E"), Item.GetCodempresa()},
                    {QStringLiteral("T"), Mov.TipoAgente},
                    {QStringLiteral("A"), Mov.Agente},
                    {QStringLiteral("P"), Item.GetCodprod()},
                    {QStringLiteral("G"), Item.GetCodgrade()}});
        for (q.Open(); !q.Eof(); q.Next())
            consignacoes.append({q.FieldByName(QStringLiteral("IDCONSIGNACAO")).AsInteger(),
                                 q.FieldByName(QStringLiteral("DOCUMENTO")).AsString()});
    }
    double resta = Quantidade;
    for (const auto& [id, documento] : consignacoes) {
        if (resta <= 0)
            break;
        // Read before this item's movement is inserted, so it is what can still be taken.
        const double saldo = FSaldoConsignacao(id);
        double tomada = 0;
        // A quantity equal to the balance also settles the consignment: 5 against 5 leaves nothing
        // on either side.
        if (resta >= saldo) {
            tomada = saldo;
            resta -= saldo;
            situacao(id, QStringLiteral("2"));
        } else {
            tomada = resta;
            resta = 0;
            situacao(id, QStringLiteral("1"));
        }
        const int idMv = FInsereMvConsignacao(id, Mov.Tipo, tomada, Item.GetCodcliente(), QStringLiteral("C"),
                                              Item.GetCodpedido());
        // Without lot control the movement alone is enough.
        if (!Lotes)
            continue;
        TSQLQuery q(m_.Conexao());
        // Lists the lots recorded against the consignment's own document; how much each still has
        // is asked separately below.
        q.SQL() << QStringLiteral("SELECT CODLOTE FROM MVLOTES WHERE CODEMPRESA = :E AND TIPOMOV = :T "
                                  "AND DOCTOORIG = :D AND CODPROD = :P");
        vincula(q, {{QStringLiteral("E"), Item.GetCodempresa()},
                    {QStringLiteral("T"), Item.GetTipopedido()},
                    {QStringLiteral("D"), documento},
                    {QStringLiteral("P"), Item.GetCodprod()}});
        // Only the part taken from this consignment is shared among its lots. Taking 6 from lots
        // holding 4 and 5 gives 4 and then 2.
        double lote = tomada;
        for (q.Open(); !q.Eof() && lote > 0; q.Next()) {
            const QString codLote = q.FieldByName(QStringLiteral("CODLOTE")).AsString();
            // Read afresh for each row: the query may list a lot more than once, and the second
            // reading already includes what was inserted for the first.
            const double saldoLote = FSaldoConsignacaoLote(id, Item.GetCodprod(), codLote);
            if (saldoLote <= 0)
                continue;
            const double parte = qMin(saldoLote, lote);
            PInsereMvConsignacaoLote(idMv, codLote, parte);
            lote -= parte;
        }
    }
}

// The values written through here are "1" for a consignment with a balance left and "2" for a
// settled one.
void TConsignacaoFatura::situacao(int IdConsignacao, const QString& Situacao)
{
    executa(m_.Conexao(), QStringLiteral("UPDATE CONSIGNACAO SET SITUACAO = :S WHERE IDCONSIGNACAO = :I"),
            {{QStringLiteral("S"), Situacao}, {QStringLiteral("I"), IdConsignacao}});
}

// A consignment without movements gives a NULL sum, which converts to 0.
double TConsignacaoFatura::FSaldoConsignacao(int IdConsignacao)
{
    return primeiroValor(m_.Conexao(),
                         QStringLiteral("SELECT ") + kSaldo.arg(QStringLiteral("M"))
                             + QStringLiteral(" FROM MVCONSIGNACAO M WHERE M.IDCONSIGNACAO = :I"),
                         {{QStringLiteral("I"), IdConsignacao}})
        .toDouble();
}

// The quantity comes from the lot row and the sign from its parent movement. CONSIGNACAO is joined
// only to restrict the result to the product.
double TConsignacaoFatura::FSaldoConsignacaoLote(int IdConsignacao, const QString& CodProd, const QString& CodLote)
{
    return primeiroValor(m_.Conexao(),
                         QStringLiteral("SELECT ") + kSaldo.arg(QStringLiteral("L"))
                             + QStringLiteral(" FROM MVCONSIGNACAO M INNER JOIN MVCONSIGNACAOLOTE L ON "
                                              "(L.IDMVCONSIGNACAO = M.IDMVCONSIGNACAO) INNER JOIN CONSIGNACAO C ON "
                                              "(C.IDCONSIGNACAO = M.IDCONSIGNACAO) WHERE M.IDCONSIGNACAO = :I "
                                              "AND C.CODPROD = :P AND L.CODLOTE = :L"),
                         {{QStringLiteral("I"), IdConsignacao},
                          {QStringLiteral("P"), CodProd},
                          {QStringLiteral("L"), CodLote}})
        .toDouble();
}

// The id is drawn before the insert because the caller needs it for the movement and the lots.
// RDB$DATABASE is Firebird's one-row table, used here to read the generator; a number drawn is not
// given back on a rollback, so gaps are normal.
int TConsignacaoFatura::FInsereConsignacao(const QString& CodEmpresa, const QString& TipoAgente,
                                           const QString& CodigoAgente, double Quantidade, const QString& Situacao,
                                           const QString& CodGrade, const QString& CodProd, const QString& Documento)
{
    const int id = primeiroValor(m_.Conexao(), QStringLiteral("SELECT GEN_ID(GEN_IDCONSIGNACAO, 1) FROM RDB$DATABASE"))
                       .toInt();
    executa(m_.Conexao(),
            QStringLiteral("INSERT INTO CONSIGNACAO (IDCONSIGNACAO, CODEMPRESA, TIPOAGENTE, CODIGOAGENTE, CODPROD, "
                           "CODGRADE, DOCUMENTO, QUANTIDADE, SITUACAO) VALUES (:I, :E, :T, :A, :P, :G, :D, :Q, :S)"),
            {{QStringLiteral("I"), id},
             {QStringLiteral("E"), CodEmpresa},
             {QStringLiteral("T"), TipoAgente},
             {QStringLiteral("A"), CodigoAgente},
             {QStringLiteral("P"), CodProd},
             {QStringLiteral("G"), CodGrade},
             {QStringLiteral("D"), Documento},
             {QStringLiteral("Q"), Quantidade},
             {QStringLiteral("S"), Situacao}});
    return id;
}

// Returns the id the lot rows of the movement hang on. The quantity is passed positive, since
// TIPOMOV decides whether it adds or subtracts.
int TConsignacaoFatura::FInsereMvConsignacao(int IdConsignacao, const QString& TipoMov, double Quantidade,
                                             const QString& CodigoAgente, const QString& TipoAgente,
                                             const QString& Documento)
{
    const int id =
        primeiroValor(m_.Conexao(), QStringLiteral("SELECT GEN_ID(GEN_IDMVCONSIGNACAO, 1) FROM RDB$DATABASE")).toInt();
    // The date is the run's movement date at midnight, not the moment of the write.
    executa(m_.Conexao(),
            QStringLiteral("INSERT INTO MVCONSIGNACAO (IDMVCONSIGNACAO, IDCONSIGNACAO, TIPOMOV, DATAMOVIMENTO, QUANTIDADE, "
                           "CODIGOAGENTE, TIPOAGENTE, DOCUMENTO) VALUES (:I, :C, :T, :DT, :Q, :A, :TA, :D)"),
            {{QStringLiteral("I"), id},
             {QStringLiteral("C"), IdConsignacao},
             {QStringLiteral("T"), TipoMov},
             {QStringLiteral("DT"), QDateTime(TMotorFatura::DataMovimento(), QTime(0, 0))},
             {QStringLiteral("Q"), Quantidade},
             {QStringLiteral("A"), CodigoAgente},
             {QStringLiteral("TA"), TipoAgente},
             {QStringLiteral("D"), Documento}});
    return id;
}

// Nothing refers to this row by its key, so the generator is called inside the insert and no id is
// returned.
void TConsignacaoFatura::PInsereConsignacaoLote(int IdConsignacao, const QString& CodLote, double Quantidade)
{
    executa(m_.Conexao(),
            QStringLiteral("INSERT INTO CONSIGNACAOLOTE (IDCONSIGNACAOLOTE, IDCONSIGNACAO, CODLOTE, QUANTIDADE) "
                           "VALUES (GEN_ID(GEN_IDCONSIGNACAOLOTE, 1), :C, :L, :Q)"),
            {{QStringLiteral("C"), IdConsignacao}, {QStringLiteral("L"), CodLote}, {QStringLiteral("Q"), Quantidade}});
}

// Hangs on the movement, not on the consignment; that link is how FSaldoConsignacaoLote finds the
// type and so the sign of the quantity.
void TConsignacaoFatura::PInsereMvConsignacaoLote(int IdMvConsignacao, const QString& CodLote, double Quantidade)
{
    executa(m_.Conexao(),
            QStringLiteral("INSERT INTO MVCONSIGNACAOLOTE (IDMVCONSIGNACAOLOTE, IDMVCONSIGNACAO, CODLOTE, QUANTIDADE) "
                           "VALUES (GEN_ID(GEN_IDMVCONSIGNACAOLOTE, 1), :M, :L, :Q)"),
            {{QStringLiteral("M"), IdMvConsignacao}, {QStringLiteral("L"), CodLote}, {QStringLiteral("Q"), Quantidade}});
}
