/*
 * Writes the cobr group of an NF-e, with its invoice summary and instalments, from the receivables
 * already recorded for the sale. PGerarTagCobr tries several origin keys in turn, the order
 * itself, the order it was imported from, and service orders, and accepts a set only if its total
 * fits the invoice. If none fits, it returns without touching the document or the shared state.
 * Otherwise it sets g_.grupoCobranca, adds the XML and may return a text about the instalments
 * through Parcelas.
 */
#include "core/funcoes/relogio.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/funcoes.h"
#include "core/sessao/sessao_atual.h"
#include "core/texto/preenchimento.h"
#include "model/fiscal/pdv/nfe_cupom_dao.h"
#include "model/pagamentos/titulos/docurec_dao.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "nfe/generator/consultas_geracao_nfe.h"
#include "nfe/generator/geracao_nfe.h"
#include "nfe/generator/gerador_nfe.h"
#include "nfe/generator/gerar_xml_nfe.h"
#include "params/faturamento/paranfe.h"
#include "params/parametros_bo.h"

#include <QDateTime>

#include <libxml/tree.h>

namespace cobrancaNFeDetalhe {

using Recebiveis = TRecebiveisNFe;
using Parcela = TRecebiveisNFe::Parcela;

// The receivables of one origin key (or of the service orders of an order)
// due after (or on, with the option 0) the emission date.
Recebiveis ler(TGeracaoNFe& G, const QString& Chave, const QDate& Emissao, bool Inclusivo, bool OrdemServico)
{
    return TDocurecDao(G.conexao)
        .RetornaRecebiveisNFe(G.codEmpresa, Chave, G.campo("CODCLIENTE"), Emissao, Inclusivo, OrdemServico);
}

}  // namespace cobrancaNFeDetalhe

void TGeradorNFe::PGerarTagCobr(QString& Parcelas)
{
    using namespace cobrancaNFeDetalhe;
    TParametrosBO* parametros = g_.parametros.get();
    const QString logada = sessaoAtual::codigoFilial();
    const int aVistaComoDinheiro =
        parametros->RetornaParaDivEmp(logada, QStringLiteral("RECEBERAVISTACOMODINHEIRO_NFE"))->GetCampoInteger();
    const bool inclusivo = aVistaComoDinheiro == 0;
    // The logged branch's layout governs the search and the tags written, while the layout in
    // g_.paranfe is used only for the cash test.
    const bool layoutLogada4 = g_.paranfeLogada->GetVersaolayout().trimmed() == QLatin1String("4.00");
    const bool layoutNota4 = g_.paranfe->GetVersaolayout().trimmed() == QLatin1String("4.00");
    const QDate emissao = g_.cabecalho.FieldByName(QStringLiteral("DT_EMISSAO")).AsDateTime().date();
    const QString tipoPedido = g_.campo("TIPOPEDIDO");
    const QString codPedido = g_.campo("CODPEDIDO");

    const QString tipoNota
        = TNfepediDao(g_.conexao)
              .RetornaTipoPedidoNota(g_.codEmpresa, g_.numNF, TFuncoes::ConverterSerieNF(g_.serie, false));
    // For an order of type "65" the receivables may also cover services that are outside the
    // invoice: 100 of invoice and 50 of services allow 150.
    const double permitido
        = tipoNota == QLatin1String("65") && g_.totalServicosPedidos > 0 ? g_.vNF + g_.totalServicosPedidos : g_.vNF;
    // Needs at least one instalment and a total not above the limit, apart from a 0.001 tolerance
    // for floating point. With a limit of 150, 150.00 passes and 150.01 does not; a smaller total
    // is accepted.
    const auto aceita = [&](const Recebiveis& R, double Limite) {
        return !R.Parcelas.isEmpty() && R.ValorReceber - Limite <= 0.001;
    };
    // True means that the receivables may be used. It is false only in layout 4.00 with option 1,
    // when the single instalment falls due on its own emission day.
    const auto umaParcelaAVista = [&](const Recebiveis& R) {
        if (!layoutNota4 || R.Parcelas.size() != 1 || aVistaComoDinheiro != 1)
            return true;
        return R.Parcelas.first().Vencimento != R.Parcelas.first().Emissao;
    };
    const auto pedidoImportado = [&](const QString& Tipo, const QString& Codigo) {
        return TPedidocDaoImpl(g_.conexao).RetornaPedidoImportado(g_.codEmpresa, g_.campo("CODCLIENTE"), Codigo, Tipo);
    };

    Recebiveis escolhidos;
    bool achou = false;
    // The origin key is the order's type followed by its code. An invoice without an order uses
    // "VP" with its own number and series.
    QString chave = tipoPedido + codPedido;
    if (chave.trimmed().isEmpty())
        chave = QStringLiteral("VP") + g_.numNF + g_.serie;
    escolhidos = ler(g_, chave, emissao, inclusivo, false);
    achou = aceita(escolhidos, permitido) && umaParcelaAVista(escolhidos);
    // Fallbacks, tried only when the first key gave nothing acceptable; each one replaces
    // escolhidos.
    if (!achou) {
        const bool vencPdv = g_.paranfe->GetGerarvencpdv().trimmed() == QLatin1String("S");
        const bool vencEcf = g_.paranfe->GetGerarvencecf().trimmed() == QLatin1String("S");
        QPair<QString, QString> importado;
        chave.clear();
        if (vencPdv || vencEcf || layoutLogada4) {
            importado = pedidoImportado(tipoPedido, codPedido);
            chave = importado.first + importado.second;
            // Before layout 4.00 each type of imported order needs its own option: "55" needs
            // vencPdv and "56" needs vencEcf. Layout 4.00 accepts both without them.
            if (!layoutLogada4 && ((!vencPdv && importado.first == QLatin1String("55"))
                                   || (!vencEcf && importado.first == QLatin1String("56"))))
                chave.clear();
        }
        if (chave.trimmed().isEmpty())
            return;
        escolhidos = ler(g_, chave, emissao, inclusivo, false);
        achou = aceita(escolhidos, permitido) && umaParcelaAVista(escolhidos);
        if (!achou) {
            // The same key again, now for the service orders. The limit here is the invoice total
            // alone, without the services added in permitido.
            escolhidos = ler(g_, chave, emissao, inclusivo, true);
            achou = aceita(escolhidos, g_.vNF) && umaParcelaAVista(escolhidos);
        }
        // An imported order of type "56" may itself have been imported, so the search goes one
        // level further back.
        if (!achou && vencEcf && importado.first == QLatin1String("56")) {
            const auto doCupom = pedidoImportado(QStringLiteral("56"), importado.second);
            chave = doCupom.first + doCupom.second;
            if (chave.trimmed().isEmpty())
                return;
            escolhidos = ler(g_, chave, emissao, inclusivo, false);
            achou = aceita(escolhidos, permitido);
        }
    }
    if (!achou)
        return;

    // From here on a set has been accepted and the document is changed.
    g_.grupoCobranca = true;
    xmlDocPtr d = g_.documento;
    const auto tag = [d](xmlNodePtr No, const char* Nome, const QString& Valor) {
        Nfe::PAdicionarTag(d, No, QString::fromLatin1(Nome), Valor, true, true);
    };
    xmlNodePtr cobr = Nfe::FCriarElemento(d, QStringLiteral("cobr"));
    Nfe::PAdicionarNo(g_.infNFe, cobr);
    const QDate hoje = relogio::hoje();
    // The fat group depends on a date held in the parameters, and vDesc on a second one. No
    // discount is calculated, so vOrig and vLiq are the same sum.
    if (layoutLogada4 && hoje >= parametros->RetornaParaDiv(QStringLiteral("DATA_NT_1.5"))->GetCampoDate().date()) {
        xmlNodePtr fat = Nfe::FCriarElemento(d, QStringLiteral("fat"));
        tag(fat, "nFat", g_.numNF);
        tag(fat, "vOrig", Nfe::FFormataNumero(escolhidos.ValorReceber, 2));
        if (hoje >= parametros->RetornaParaDivEmp(logada, QStringLiteral("DATA_NT_1.6_FAT"))->GetCampoDate().date())
            tag(fat, "vDesc", QStringLiteral("0.00"));
        tag(fat, "vLiq", Nfe::FFormataNumero(escolhidos.ValorReceber, 2));
        Nfe::PAdicionarNo(cobr, fat);
    }
    // From the configured date on, instalments are numbered in sequence instead of carrying their
    // document numbers.
    const bool sequencia = layoutLogada4
                           && hoje >= parametros->RetornaParaDivEmp(g_.codEmpresa, QStringLiteral("DATA_NT_1.6_DUP"))
                                          ->GetCampoDate()
                                          .date();
    int n = 1;
    for (const Parcela& p : escolhidos.Parcelas) {
        xmlNodePtr dup = Nfe::FCriarElemento(d, QStringLiteral("dup"));
        // The sequence is padded to three digits, as in 001 and 002.
        tag(dup, "nDup", sequencia ? FStrZero(QString::number(n), 3) : p.CodDocto.trimmed());
        tag(dup, "dVenc", Nfe::FFormataDataXML(p.Vencimento));
        tag(dup, "vDup", Nfe::FFormataNumero(p.Valor, 2));
        Nfe::PAdicionarNo(cobr, dup);
        // The numbered form no longer shows the document numbers, so they are gathered here,
        // separated by commas.
        if (sequencia)
            Parcelas += (Parcelas.isEmpty() ? QString() : QStringLiteral(", ")) + p.CodDocto.trimmed();
        ++n;
    }
    // Beyond 12 instalments the list is replaced, not extended, by the description of the order's
    // payment terms.
    if (escolhidos.Parcelas.size() > 12)
        Parcelas = TConsultasGeracaoNFe(g_.conexao).DescricaoPrazoPedido(logada, tipoPedido, codPedido);
}
