#include "core/funcoes/relogio.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/texto/preenchimento.h"
#include "model/estoque/lotes/lotemovbaixa_dao.h"
#include "model/estoque/lotes/lotes_dao.h"
#include "model/produto/cadastro/produto_dao.h"
#include "nfe/generator/consultas_rastreabilidade_nfe.h"
#include "nfe/generator/geracao_nfe.h"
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

void TClassGerarXmlNfe::PGerarGruposRastreabilidade(TGeracaoNFe& Ger, const TItemNFe& Item, xmlNodePtr Prod)
{
    using namespace rastreabilidadeDetalhe;
    xmlDocPtr d = Ger.documento;
    TParametrosBO* parametros = Ger.parametros.get();
    const QDate hoje = relogio::hoje();
    const bool rastro = Ger.paranfeLogada->GetVersaolayout().trimmed() == QLatin1String("4.00")
                        && hoje >= parametros->RetornaParaDiv(QStringLiteral("DATA_NT_1.5"))->GetCampoDate().date();
    const QString codProd = Item.texto("CODPROD");
    TConsultasRastreabilidadeNFe consultas(Ger.conexao);
    // The batches read; none until a query runs.
    std::unique_ptr<TSQLQuery> lotes = std::make_unique<TSQLQuery>(Ger.conexao);
    TSQLQuery* q = lotes.get();
    QString filialLote = Ger.codEmpresa;
    const auto porPedido = [&](const QString& Tipo, const QString& Pedido, const QString& IdItem) {
        if (IdItem.isEmpty())
            return false;
        lotes = consultas.LotesItemPedido(Ger.codEmpresa, Tipo, Pedido, codProd, IdItem);
        q = lotes.get();
        return !q->IsEmpty();
    };
    if (Ger.campo("TIPOPEDIDO").isEmpty() && Ger.campo("CODPEDIDO").isEmpty()) {
        lotes = consultas.LotesItemNota(Ger.numNF, Ger.serie, Ger.codEmpresa, codProd);
        q = lotes.get();
    } else if (!porPedido(Ger.campo("TIPOPEDIDO"), Ger.campo("CODPEDIDO"), Item.texto("ID_ITEM"))
               && !(!Ger.campo("CODPEDIDOIMPORTADO").isEmpty()
                    && porPedido(Ger.campo("TIPOPEDIDOIMPORTADO"), Ger.campo("CODPEDIDOIMPORTADO"),
                                 FIdItemImportado(Ger, Ger.codEmpresa, Item.texto("ID_ITEM"))))
               && !Ger.campo("CODPEDIDODEVOLUCAO").isEmpty()) {
        porPedido(Ger.campo("TIPOPEDIDODEVOLUCAO"), Ger.campo("CODPEDIDODEVOLUCAO"), Item.texto("ID_ITEM"));
    }
    const QString vPMC = FFormataNumero(Item.valor("PRECOMAXVENDA"), 2);
    for (q->First(); !q->Eof(); q->Next()) {
        const TItemNFe lote{*q};
        const Datas datas = datasDoLote(Ger.conexao, lote, codProd,
                                        lote.texto("CODEMPRESAPEDIDO").isEmpty() ? filialLote
                                                                                 : lote.texto("CODEMPRESAPEDIDO"));
        xmlNodePtr g = FCriarElemento(d, rastro ? QStringLiteral("rastro") : QStringLiteral("med"));
        PAdicionarNo(Prod, g);
        const auto tag = [&](const char* Nome, const QString& Valor) {
            PAdicionarTag(d, g, QString::fromLatin1(Nome), Valor, true, true);
        };
        tag("nLote", lote.texto("CODLOTE"));
        tag("qLote", FFormataNumero(lote.valor("QUANTIDADE"), 3));
        tag("dFab", FFormataDataXML(datas.fabricacao));
        tag("dVal", FFormataDataXML(datas.validade));
        if (!rastro)
            tag("vPMC", vPMC);
    }
    if (!rastro)
        return;
    // The medicine group, without batch data.
    const bool nota2018 = hoje >= parametros->RetornaParaDiv(QStringLiteral("DATA_NT_2018.005_1.0"))->GetCampoDate().date()
                          || Ger.opcoesItens.nota2018005;
    const bool devolucao = FDevolucaoVenda(*Ger.operacao);
    double registro = 0;
    int isento = 0;
    QString motivo;
    q->First();
    if (devolucao) {
        if (!TProdutoDaoImpl(Ger.conexao).RetornaRegistroAnvisa(codProd, registro))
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
    const bool exento = nota2018 && isento == 1;
    if (!(registro > 0 || exento))
        return;
    xmlNodePtr med = FCriarElemento(d, QStringLiteral("med"));
    PAdicionarNo(Prod, med);
    if (exento) {
        PAdicionarTag(d, med, QStringLiteral("cProdANVISA"), QStringLiteral("ISENTO"), true, true);
        PAdicionarTag(d, med, QStringLiteral("xMotivoIsencao"), motivo.left(255), true, true);
    } else {
        QString codigo = FRemoveAcentos(FStrZero(QString::number(qlonglong(registro)), 13));
        codigo.replace(QLatin1Char('\r'), QLatin1Char(' '));
        codigo.remove(QLatin1Char('\n'));
        if (registro != 0 && codigo.trimmed() != QLatin1String("0"))
            PAdicionarTag(d, med, QStringLiteral("cProdANVISA"), codigo.trimmed(), true, true);
    }
    PAdicionarTag(d, med, QStringLiteral("vPMC"), vPMC, true, true);
}

QString TClassGerarXmlNfe::FTextoLotesItem(TGeracaoNFe& Ger, const QString& CodProd)
{
    using namespace rastreabilidadeDetalhe;
    if (!Ger.lotesNotaLidos) {
        // The orders' write-offs of every product; a product without them
        // takes the invoice's own write-offs.
        const auto ler = [](const QList<TLoteBaixaNota>& Lotes, QHash<QString, QList<TGeracaoNFe::LoteNota>>& Destino) {
            for (const TLoteBaixaNota& l : Lotes)
                Destino[l.CodProd].append({l.CodLote, l.Quantidade, l.Fabricacao, l.Validade});
        };
        ler(TConsultasRastreabilidadeNFe(Ger.conexao).LotesPedidosNota(Ger.numNF, Ger.serie, Ger.codEmpresa),
            Ger.lotesNota);
        QHash<QString, QList<TGeracaoNFe::LoteNota>> proprios;
        ler(TLotemovbaixaDaoImpl(Ger.conexao).RetornaLotesNota(Ger.numNF + QStringLiteral("CE"), Ger.codEmpresa),
            proprios);
        for (auto it = proprios.cbegin(); it != proprios.cend(); ++it)
            if (!Ger.lotesNota.contains(it.key()))
                Ger.lotesNota.insert(it.key(), it.value());
        Ger.lotesNotaLidos = true;
    }
    QStringList partes;
    TLotesDaoImpl cadastro(Ger.conexao);
    for (const TGeracaoNFe::LoteNota& lote : Ger.lotesNota.value(CodProd)) {
        QDateTime fabricacao, validade;
        if (!cadastro.RetornaDatasLote(CodProd, Ger.codEmpresa, lote.codLote, fabricacao, validade))
            continue;
        Datas datas{lote.fabricacao, lote.validade};
        if (!datas.fabricacao.isValid() || !datas.validade.isValid() || datas.fabricacao <= QDate(1899, 12, 30))
            datas = {dataCadastro(fabricacao), dataCadastro(validade)};
        partes << QStringLiteral("Lote: %1 Qtd: %2 Fab: %3 Val: %4")
                      .arg(lote.codLote, FFormataNumero(lote.quantidade, 2),
                           datas.fabricacao.toString(QStringLiteral("dd/MM/yyyy")),
                           datas.validade.toString(QStringLiteral("dd/MM/yyyy")));
    }
    return partes.join(QStringLiteral("; "));
}
