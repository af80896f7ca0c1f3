/*
 * Describes the batches of an invoice item, as XML groups and as plain text.
 * PGerarGruposRastreabilidade finds the batch rows through the order or the invoice, writes one
 * group for each and, in the newer layout, adds a single med group with the registration data.
 * FTextoLotesItem loads the batches of the whole invoice once into the shared g_ state and then
 * formats those of one product. Both fall back on the batch register when a row lacks usable
 * dates.
 */
#include "core/funcoes/relogio.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/texto/preenchimento.h"
#include "model/estoque/lotes/lotemovbaixa_dao.h"
#include "model/estoque/lotes/lotes_dao.h"
#include "model/produto/cadastro/produto_dao.h"
#include "nfe/generator/consultas_rastreabilidade_nfe.h"
#include "nfe/generator/geracao_nfe.h"
#include "nfe/generator/gerador_nfe.h"
#include "nfe/generator/gerar_xml_nfe.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/paranfe.h"
#include "params/gerais/paradiv.h"
#include "params/parametros_bo.h"

#include <libxml/tree.h>

namespace rastreabilidadeDetalhe {

using G = TClassGerarXmlNfe;

// The manufacturing and expiry dates of the batch row, or of its LOTES row
// when the row lacks one.
struct Datas {
    QDate fabricacao, validade;
};

// A date of the batch register; one not given is the zero date.
QDate dataCadastro(const QDateTime& Data)
{
    return Data.isValid() ? Data.date() : QDate(1899, 12, 30);
}

// The two dates are taken as a pair. The row's own are used only if both columns exist and are
// filled and the manufacturing date lies after the zero date; otherwise both come from the
// register, even if one was present. A batch not found there yields two zero dates.
Datas datasDoLote(TSQLConnection* Conexao, const TItemNFe& Linha, const QString& CodProd, const QString& Filial)
{
    const TField* fab = Linha.q.FindField(QStringLiteral("DT_FABRICACAO"));
    const TField* val = Linha.q.FindField(QStringLiteral("DT_VALIDADE"));
    if (fab && val && !fab->IsNull() && !val->IsNull() && fab->AsDateTime().date() > QDate(1899, 12, 30))
        return {fab->AsDateTime().date(), val->AsDateTime().date()};
    QDateTime fabricacao, validade;
    if (!TLotesDaoImpl(Conexao).RetornaDatasLote(CodProd, Filial, Linha.texto("CODLOTE"), fabricacao, validade))
        return {QDate(1899, 12, 30), QDate(1899, 12, 30)};
    return {dataCadastro(fabricacao), dataCadastro(validade)};
}

}  // namespace rastreabilidadeDetalhe

// Writes under Prod. Item supplies the product, the item id and the maximum price, while batch and
// registration data come mostly from the rows found here.
void TGeradorNFe::PGerarGruposRastreabilidade(const TItemNFe& Item, xmlNodePtr Prod)
{
    using namespace rastreabilidadeDetalhe;
    xmlDocPtr d = g_.documento;
    TParametrosBO* parametros = g_.parametros.get();
    const QDate hoje = relogio::hoje();
    // Chooses between two shapes: rastro groups followed by one med, or, in the older form, one
    // med per batch that also carries vPMC.
    const bool rastro = g_.paranfeLogada->GetVersaolayout().trimmed() == QLatin1String("4.00")
                        && hoje >= parametros->RetornaParaDiv(QStringLiteral("DATA_NT_1.5"))->GetCampoDate().date();
    const QString codProd = Item.texto("CODPROD");
    TConsultasRastreabilidadeNFe consultas(g_.conexao);
    // The batches read; none until a query runs.
    std::unique_ptr<TSQLQuery> lotes = std::make_unique<TSQLQuery>(g_.conexao);
    TSQLQuery* q = lotes.get();
    QString filialLote = g_.codEmpresa;
    // Replaces the current query and tells whether it has rows. An empty item id runs nothing and
    // leaves the previous query in place.
    const auto porPedido = [&](const QString& Tipo, const QString& Pedido, const QString& IdItem) {
        if (IdItem.isEmpty())
            return false;
        lotes = consultas.LotesItemPedido(g_.codEmpresa, Tipo, Pedido, codProd, IdItem);
        // The assignment above destroyed the old query, so q has to be taken again at once.
        q = lotes.get();
        return !q->IsEmpty();
    };
    // Without order keys the invoice itself is queried. Otherwise the order, the order imported
    // into it and the return's order are tried in turn, stopping at the first that has rows; the
    // imported one needs its item id translated first.
    if (g_.campo("TIPOPEDIDO").isEmpty() && g_.campo("CODPEDIDO").isEmpty()) {
        lotes = consultas.LotesItemNota(g_.numNF, g_.serie, g_.codEmpresa, codProd);
        q = lotes.get();
    } else if (!porPedido(g_.campo("TIPOPEDIDO"), g_.campo("CODPEDIDO"), Item.texto("ID_ITEM"))
               && !(!g_.campo("CODPEDIDOIMPORTADO").isEmpty()
                    && porPedido(g_.campo("TIPOPEDIDOIMPORTADO"), g_.campo("CODPEDIDOIMPORTADO"),
                                 FIdItemImportado(g_.codEmpresa, Item.texto("ID_ITEM"))))
               && !g_.campo("CODPEDIDODEVOLUCAO").isEmpty()) {
        porPedido(g_.campo("TIPOPEDIDODEVOLUCAO"), g_.campo("CODPEDIDODEVOLUCAO"), Item.texto("ID_ITEM"));
    }
    const QString vPMC = Nfe::FFormataNumero(Item.valor("PRECOMAXVENDA"), 2);
    for (q->First(); !q->Eof(); q->Next()) {
        const TItemNFe lote{*q};
        // The branch recorded in the batch row takes precedence, as an order may belong to another
        // branch than the invoice.
        const Datas datas
            = datasDoLote(g_.conexao, lote, codProd,
                          lote.texto("CODEMPRESAPEDIDO").isEmpty() ? filialLote : lote.texto("CODEMPRESAPEDIDO"));
        xmlNodePtr g = Nfe::FCriarElemento(d, rastro ? QStringLiteral("rastro") : QStringLiteral("med"));
        Nfe::PAdicionarNo(Prod, g);
        const auto tag = [&](const char* Nome, const QString& Valor) {
            Nfe::PAdicionarTag(d, g, QString::fromLatin1(Nome), Valor, true, true);
        };
        tag("nLote", lote.texto("CODLOTE"));
        tag("qLote", Nfe::FFormataNumero(lote.valor("QUANTIDADE"), 3));
        tag("dFab", Nfe::FFormataDataXML(datas.fabricacao));
        tag("dVal", Nfe::FFormataDataXML(datas.validade));
        if (!rastro)
            tag("vPMC", vPMC);
    }
    // In the older form the med groups are already complete.
    if (!rastro)
        return;
    // The medicine group, without batch data.
    const bool nota2018
        = hoje >= parametros->RetornaParaDiv(QStringLiteral("DATA_NT_2018.005_1.0"))->GetCampoDate().date()
          || g_.opcoesItens.nota2018005;
    const bool devolucao = Nfe::FDevolucaoVenda(*g_.operacao);
    double registro = 0;
    int isento = 0;
    QString motivo;
    // The loop above left the cursor at the end; without the rewind the first row could not be
    // read below.
    q->First();
    // A return prefers the number in the product register, then the item's, and takes the
    // exemption from the item. Other operations use the first batch row, so without batches they
    // get no med group.
    if (devolucao) {
        if (!TProdutoDaoImpl(g_.conexao).RetornaRegistroAnvisa(codProd, registro))
            registro = Item.valor("CODREGISTROANVISA");
        isento = int(Item.valor("ISENTOANVISA"));
        motivo = Item.texto("MOTIVOISENTOANVISA");
    } else if (!q->IsEmpty()) {
        const TItemNFe primeiro{*q};
        registro = primeiro.valor("CODREGISTROANVISA");
        isento = int(primeiro.valor("ISENTOANVISA"));
        motivo = primeiro.texto("MOTIVOISENTOANVISA");
    } else {
        return;
    }
    // The exemption counts only under the 2018 rule. It then wins over a registration number; with
    // neither of them the group is omitted.
    const bool exento = nota2018 && isento == 1;
    if (!(registro > 0 || exento))
        return;
    xmlNodePtr med = Nfe::FCriarElemento(d, QStringLiteral("med"));
    Nfe::PAdicionarNo(Prod, med);
    if (exento) {
        Nfe::PAdicionarTag(d, med, QStringLiteral("cProdANVISA"), QStringLiteral("ISENTO"), true, true);
        // The reason is cut to 255 characters to keep within the field.
        Nfe::PAdicionarTag(d, med, QStringLiteral("xMotivoIsencao"), motivo.left(255), true, true);
    } else {
        // The cast to an integer matters: QString::number on the double would turn 1234567890123
        // into 1.23457e+12.
        QString codigo = Nfe::FRemoveAcentos(FStrZero(QString::number(qlonglong(registro)), 13));
        codigo.replace(QLatin1Char('\r'), QLatin1Char(' '));
        codigo.remove(QLatin1Char('\n'));
        if (registro != 0 && codigo.trimmed() != QLatin1String("0"))
            Nfe::PAdicionarTag(d, med, QStringLiteral("cProdANVISA"), codigo.trimmed(), true, true);
    }
    Nfe::PAdicionarTag(d, med, QStringLiteral("vPMC"), vPMC, true, true);
}

// Returns the batches of one product joined by semicolons, or an empty text when it has none. The
// first call reads the batches of all products, so later items cost no further query for the list.
QString TGeradorNFe::FTextoLotesItem(const QString& CodProd)
{
    using namespace rastreabilidadeDetalhe;
    // A separate flag, because an invoice without batches leaves the map empty and would otherwise
    // be read again for each item.
    if (!g_.lotesNotaLidos) {
        // The orders' write-offs of every product; a product without them
        // takes the invoice's own write-offs.
        const auto ler = [](const QList<TLoteBaixaNota>& Lotes, QHash<QString, QList<TGeracaoNFe::LoteNota>>& Destino) {
            for (const TLoteBaixaNota& l : Lotes)
                Destino[l.CodProd].append({l.CodLote, l.Quantidade, l.Fabricacao, l.Validade});
        };
        ler(TConsultasRastreabilidadeNFe(g_.conexao).LotesPedidosNota(g_.numNF, g_.serie, g_.codEmpresa), g_.lotesNota);
        // Kept in a map of its own so that a product is taken whole from one source. With batches
        // A in the orders and A and B in the invoice's write-offs, only the orders' A is listed;
        // merging directly would repeat it.
        QHash<QString, QList<TGeracaoNFe::LoteNota>> proprios;
        ler(TLotemovbaixaDaoImpl(g_.conexao).RetornaLotesNota(g_.numNF + QStringLiteral("CE"), g_.codEmpresa),
            proprios);
        for (auto it = proprios.cbegin(); it != proprios.cend(); ++it)
            if (!g_.lotesNota.contains(it.key()))
                g_.lotesNota.insert(it.key(), it.value());
        g_.lotesNotaLidos = true;
    }
    QStringList partes;
    TLotesDaoImpl cadastro(g_.conexao);
    for (const TGeracaoNFe::LoteNota& lote : g_.lotesNota.value(CodProd)) {
        QDateTime fabricacao, validade;
        // A batch unknown to the register is left out, even when its write-off holds both dates.
        if (!cadastro.RetornaDatasLote(CodProd, g_.codEmpresa, lote.codLote, fabricacao, validade))
            continue;
        Datas datas{lote.fabricacao, lote.validade};
        // One unusable date replaces both, as in datasDoLote.
        if (!datas.fabricacao.isValid() || !datas.validade.isValid() || datas.fabricacao <= QDate(1899, 12, 30))
            datas = {dataCadastro(fabricacao), dataCadastro(validade)};
        // The four values go into a single arg call, which substitutes them in one pass; chained
        // calls would treat a %2 inside a batch code as a placeholder.
        partes << QStringLiteral("Lote: %1 Qtd: %2 Fab: %3 Val: %4")
                      .arg(lote.codLote, Nfe::FFormataNumero(lote.quantidade, 2),
                           datas.fabricacao.toString(QStringLiteral("dd/MM/yyyy")),
                           datas.validade.toString(QStringLiteral("dd/MM/yyyy")));
    }
    return partes.join(QStringLiteral("; "));
}
