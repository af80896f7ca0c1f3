// The serial numbers of the invoice's items and their text in the items'
// free description (PRDNCAD) on an NF-e.

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "invoicing/entryform/documento_entrada.h"
#include "invoicing/issuing/estoque_fatura.h"
#include "invoicing/issuing/linhas_formulario_fatura.h"
#include "invoicing/issuing/estoque_fatura_util.h"
#include "invoicing/issuing/motor_fatura.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/itens/prdncad.h"
#include "model/pedidos/itens/prdncad_dao.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/produto/cadastro/produto.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/parafat.h"
#include "params/parametros_bo.h"

namespace {

// Expects the SQL text and all parameters to be set already, since it opens the query itself. An
// empty result gives an empty list, which PAbreSeriesItem takes as the cue to look further.
QStringList lerSeriesEstoque(TSQLQuery& q)
{
    QStringList series;
    q.Open();
    for (q.First(); !q.Eof(); q.Next())
        series << q.FieldByName(QStringLiteral("NUMSERIE")).AsString().trimmed();
    return series;
}

}  // namespace

// Looks in two places: first the CONTSER rows of the document itself, then those of the document
// it was imported from. The list is empty when neither place has a serial for the item.
QStringList TEstoqueFatura::PAbreSeriesItem(const QString& CodEmpresa, const QString& TipoMov,
                                            const QString& CodPedido, const QString& CodProd, int IdItem)
{
    TSQLConnection* cn = m_.Conexao();
    // The engine's own operation wins over the one of the entry form. Without either, the serials
    // are searched as moved ones; only an operation with "N" turns the search to the reservation
    // columns.
    const TCdoperc* op = m_.CdOperc() ? m_.CdOperc() : m_.Entrada().CdOperc();
    const bool movidas = !op || op->GetAtualest() != QLatin1String("N");
    TSQLQuery q(cn);
    if (movidas)
        q.SQL() << QStringLiteral(
            "SELECT NUMSERIE FROM CONTSER WHERE CODEMPRESA = :CODEMPRESA AND TIPOMOV = :TIPO AND DOCUMENTO = "
            ":DOCUMENTO AND CODPROD = :CODPROD AND COALESCE(ID_ITEM, 0) = :ID_ITEM");
    else
        q.SQL() << QStringLiteral(
            "SELECT NUMSERIE FROM CONTSER WHERE CODEMPRESA = :CODEMPRESA AND TIPODOCRESERVA = :TIPO AND "
            "DOCTORESERVA = :DOCUMENTO AND COALESCE(ID_ITEM_RESERVA, 0) = :ID_ITEM AND CODPROD = :CODPROD");
    // Both SQL texts use the same five parameter names, so one set of bindings serves either; a
    // parameter renamed in one text must be renamed in the other.
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("TIPO")).SetAsString(TipoMov);
    q.ParamByName(QStringLiteral("DOCUMENTO")).SetAsString(CodPedido);
    q.ParamByName(QStringLiteral("CODPROD")).SetAsString(CodProd);
    q.ParamByName(QStringLiteral("ID_ITEM")).SetAsInteger(IdItem);
    QStringList series = lerSeriesEstoque(q);
    if (!series.isEmpty())
        return series;

    // Reached only when the document has no serials of its own. The COALESCE lets an order with a
    // null FATURADO pass the test, as a null compared with 'X' would drop the row.
    TSQLQuery o(cn);
    o.SQL() << QStringLiteral(
        "SELECT CODPEDIDOIMPORTADO, TIPOPEDIDOIMPORTADO FROM PEDIDOC WHERE CODEMPRESA = :CODEMPRESA AND "
        "TIPOPEDIDO = :TIPOPEDIDO AND CODPEDIDO = :CODPEDIDO AND COALESCE(FATURADO, '') <> 'X'");
    o.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    o.ParamByName(QStringLiteral("TIPOPEDIDO")).SetAsString(TipoMov);
    o.ParamByName(QStringLiteral("CODPEDIDO")).SetAsString(CodPedido);
    o.Open();
    if (o.IsEmpty() || o.FieldByName(QStringLiteral("CODPEDIDOIMPORTADO")).AsString().trimmed().isEmpty())
        return series;
    TSQLQuery i(cn);
    // Imported serials may lack an item number, so rows with neither id match any item of the
    // product. For IdItem 3, a row with ID_ITEM 3 or ID_ITEM_RESERVA 3 matches, and so does one
    // with both at 0, but not one with ID_ITEM 4 and no reservation. The "> 0" tests leave IdItem
    // 0 with just the unnumbered rows.
    i.SQL() << QStringLiteral(
        "SELECT NUMSERIE FROM CONTSER WHERE CODEMPRESA = :CODEMPRESA AND TIPOMOV = :TIPO AND DOCUMENTO = :DOCUMENTO "
        "AND CODPROD = :CODPROD AND ((COALESCE(ID_ITEM, 0) = 0 AND COALESCE(ID_ITEM_RESERVA, 0) = 0) OR "
        "(ID_ITEM > 0 AND ID_ITEM = :ID_ITEM) OR (ID_ITEM_RESERVA > 0 AND ID_ITEM_RESERVA = :ID_ITEM))");
    i.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    i.ParamByName(QStringLiteral("TIPO")).SetAsString(o.FieldByName(QStringLiteral("TIPOPEDIDOIMPORTADO")).AsString());
    i.ParamByName(QStringLiteral("DOCUMENTO")).SetAsString(o.FieldByName(QStringLiteral("CODPEDIDOIMPORTADO")).AsString());
    i.ParamByName(QStringLiteral("CODPROD")).SetAsString(CodProd);
    i.ParamByName(QStringLiteral("ID_ITEM")).SetAsInteger(IdItem);
    return lerSeriesEstoque(i);
}

// Gives the serials of one item as a single text, such as "A1 / A2", and an empty text when serial
// control is off or no serial is found.
QString TEstoqueFatura::FRetSeries(const QString& CodProd, int IdItem)
{
    const auto parafat = m_.Parametros()->RetornaParafat();
    if (!parafat || parafat->GetControleserie() != QLatin1String("S"))
        return {};
    // The layout matters just for a printed form: on an NF-e the first test fails and the layout
    // is not consulted.
    if (!m_.FUsaNFe && !TLinhasFormularioFatura(m_).FLinhaLayout(QStringLiteral("Número de Séries")))
        return {};
    return PAbreSeriesItem(TMotorFatura::Filial(), tipoMovimento(), numOrdem(), CodProd, IdItem)
        .join(QStringLiteral(" / "))
        .trimmed();
}

// Repeats the serial control test of FRetSeries so that the whole item loop is skipped when there
// is nothing to do.
void TEstoqueFatura::PGravaSeriesPrdNCad(TVendaNF& Venda)
{
    const auto parafat = m_.Parametros()->RetornaParafat();
    if (!m_.FUsaNFe || !parafat || parafat->GetControleserie() != QLatin1String("S") || !Venda.vItens)
        return;
    // These three values are the key the text is stored under. The serials are looked up by
    // FRetSeries under the engine's branch, tipoMovimento() and numOrdem() instead, so both keys
    // have to point to the same document.
    const TPedidoc* cab = Venda.vCabecalho.get();
    const QString empresa = cab ? cab->GetCodempresa() : TMotorFatura::Filial();
    const QString tipo = cab ? cab->GetTipopedido() : TMotorFatura::TipoPedidoNota;
    const QString pedido = cab ? cab->GetCodpedido() : numOrdem();
    for (const auto& item : Venda.vItens->Itens()) {
        const QString codProd = item->GetProduto() ? item->GetProduto()->GetCodprod() : QString();
        const QString series = FRetSeries(codProd, item->GetIdItem()).trimmed();
        // Items without serials keep their PRDNCAD row untouched. The prefix has to go on
        // containing "No.Serie", because PGravaLinhasPrdNCad recognises a serial text by it.
        if (!series.isEmpty())
            PGravaLinhasPrdNCad(empresa, tipo, pedido, codProd, QStringLiteral("No.Serie(s) - ") + series,
                                item->GetIdItem());
    }
}

void TEstoqueFatura::PGravaLinhasPrdNCad(const QString& CodEmpresa, const QString& TipoPedido,
                                         const QString& CodPedido, const QString& CodProd, const QString& Texto,
                                         int IdItem)
{
    TSQLConnection* cn = m_.Conexao();
    // Runs its query only when called, so the product is not read if the existing row already
    // supplies a description. An unknown product gives an empty text.
    const auto descricaoProduto = [&] {
        TSQLQuery q(cn);
        q.SQL() << QStringLiteral("SELECT DESCRICAO FROM PRODUTO WHERE CODPROD = :CODPROD");
        q.ParamByName(QStringLiteral("CODPROD")).SetAsString(CodProd);
        q.Open();
        return q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("DESCRICAO")).AsString();
    };
    TPrdncadDao dao(cn);
    QString descricao;
    // An existing row lends its first line as the description, so it must be read before it is
    // deleted below.
    if (const auto atual = dao.RetornaPrdncad(CodEmpresa, TipoPedido, CodPedido, CodProd, IdItem)) {
        descricao = atual->GetLinha1().trimmed();
        // A blank first line is replaced by the product's description for serial texts only; other
        // texts are then stored without a description.
        if (descricao.isEmpty() && Texto.contains(QLatin1String("No.Serie")))
            descricao = descricaoProduto();
        dao.Excluir(CodEmpresa, TipoPedido, CodPedido, CodProd, IdItem);
    } else {
        descricao = descricaoProduto();
    }
    // The untrimmed text goes to the free description, while the trimmed copy is cut into lines,
    // so that a missing description does not cost the first line a leading blank.
    const QString texto = descricao + QLatin1Char(' ') + Texto;
    const QString cortado = texto.trimmed();
    TPrdncad linha;
    linha.SetCodempresa(CodEmpresa);
    linha.SetTipopedido(TipoPedido);
    linha.SetCodpedido(CodPedido);
    linha.SetCodprod(CodProd);
    // The cut is by position and may split a word. A text of 120 characters fills positions 0-49,
    // 50-99 and 100-119; what lies beyond 150 is kept in the free description alone, and a shorter
    // text leaves the later lines empty.
    linha.SetLinha1(cortado.mid(0, 50).trimmed());
    linha.SetLinha2(cortado.mid(50, 50).trimmed());
    linha.SetLinha3(cortado.mid(100, 50).trimmed());
    linha.SetDesclivre(texto);
    linha.SetId_item(IdItem);
    dao.Inserir(linha);
}
