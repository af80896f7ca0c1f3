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

void TClassGerarXmlNfe::PGerarTagCobr(TGeracaoNFe& G, QString& Parcelas)
{
    using namespace cobrancaNFeDetalhe;
    TParametrosBO* parametros = G.parametros.get();
    const QString logada = sessaoAtual::codigoFilial();
    const int aVistaComoDinheiro =
        parametros->RetornaParaDivEmp(logada, QStringLiteral("RECEBERAVISTACOMODINHEIRO_NFE"))->GetCampoInteger();
    const bool inclusivo = aVistaComoDinheiro == 0;
    const bool layoutLogada4 = G.paranfeLogada->GetVersaolayout().trimmed() == QLatin1String("4.00");
    const bool layoutNota4 = G.paranfe->GetVersaolayout().trimmed() == QLatin1String("4.00");
    const QDate emissao = G.cabecalho.FieldByName(QStringLiteral("DT_EMISSAO")).AsDateTime().date();
    const QString tipoPedido = G.campo("TIPOPEDIDO");
    const QString codPedido = G.campo("CODPEDIDO");

    const QString tipoNota = TNfepediDao(G.conexao).RetornaTipoPedidoNota(G.codEmpresa, G.numNF,
                                                                           TFuncoes::ConverterSerieNF(G.serie, false));
    const double permitido =
        tipoNota == QLatin1String("65") && G.totalServicosPedidos > 0 ? G.vNF + G.totalServicosPedidos : G.vNF;
    const auto aceita = [&](const Recebiveis& R, double Limite) {
        return !R.Parcelas.isEmpty() && R.ValorReceber - Limite <= 0.001;
    };
    const auto umaParcelaAVista = [&](const Recebiveis& R) {
        if (!layoutNota4 || R.Parcelas.size() != 1 || aVistaComoDinheiro != 1)
            return true;
        return R.Parcelas.first().Vencimento != R.Parcelas.first().Emissao;
    };
    const auto pedidoImportado = [&](const QString& Tipo, const QString& Codigo) {
        return TPedidocDaoImpl(G.conexao).RetornaPedidoImportado(G.codEmpresa, G.campo("CODCLIENTE"), Codigo, Tipo);
    };

    Recebiveis escolhidos;
    bool achou = false;
    QString chave = tipoPedido + codPedido;
    if (chave.trimmed().isEmpty())
        chave = QStringLiteral("VP") + G.numNF + G.serie;
    escolhidos = ler(G, chave, emissao, inclusivo, false);
    achou = aceita(escolhidos, permitido) && umaParcelaAVista(escolhidos);
    if (!achou) {
        const bool vencPdv = G.paranfe->GetGerarvencpdv().trimmed() == QLatin1String("S");
        const bool vencEcf = G.paranfe->GetGerarvencecf().trimmed() == QLatin1String("S");
        QPair<QString, QString> importado;
        chave.clear();
        if (vencPdv || vencEcf || layoutLogada4) {
            importado = pedidoImportado(tipoPedido, codPedido);
            chave = importado.first + importado.second;
            if (!layoutLogada4 && ((!vencPdv && importado.first == QLatin1String("55"))
                                   || (!vencEcf && importado.first == QLatin1String("56"))))
                chave.clear();
        }
        if (chave.trimmed().isEmpty())
            return;
        escolhidos = ler(G, chave, emissao, inclusivo, false);
        achou = aceita(escolhidos, permitido) && umaParcelaAVista(escolhidos);
        if (!achou) {
            escolhidos = ler(G, chave, emissao, inclusivo, true);
            achou = aceita(escolhidos, G.vNF) && umaParcelaAVista(escolhidos);
        }
        if (!achou && vencEcf && importado.first == QLatin1String("56")) {
            const auto doCupom = pedidoImportado(QStringLiteral("56"), importado.second);
            chave = doCupom.first + doCupom.second;
            if (chave.trimmed().isEmpty())
                return;
            escolhidos = ler(G, chave, emissao, inclusivo, false);
            achou = aceita(escolhidos, permitido);
        }
    }
    if (!achou)
        return;

    G.grupoCobranca = true;
    xmlDocPtr d = G.documento;
    const auto tag = [d](xmlNodePtr No, const char* Nome, const QString& Valor) {
        PAdicionarTag(d, No, QString::fromLatin1(Nome), Valor, true, true);
    };
    xmlNodePtr cobr = FCriarElemento(d, QStringLiteral("cobr"));
    PAdicionarNo(G.infNFe, cobr);
    const QDate hoje = relogio::hoje();
    if (layoutLogada4 && hoje >= parametros->RetornaParaDiv(QStringLiteral("DATA_NT_1.5"))->GetCampoDate().date()) {
        xmlNodePtr fat = FCriarElemento(d, QStringLiteral("fat"));
        tag(fat, "nFat", G.numNF);
        tag(fat, "vOrig", FFormataNumero(escolhidos.ValorReceber, 2));
        if (hoje >= parametros->RetornaParaDivEmp(logada, QStringLiteral("DATA_NT_1.6_FAT"))->GetCampoDate().date())
            tag(fat, "vDesc", QStringLiteral("0.00"));
        tag(fat, "vLiq", FFormataNumero(escolhidos.ValorReceber, 2));
        PAdicionarNo(cobr, fat);
    }
    const bool sequencia =
        layoutLogada4
        && hoje >= parametros->RetornaParaDivEmp(G.codEmpresa, QStringLiteral("DATA_NT_1.6_DUP"))->GetCampoDate().date();
    int n = 1;
    for (const Parcela& p : escolhidos.Parcelas) {
        xmlNodePtr dup = FCriarElemento(d, QStringLiteral("dup"));
        tag(dup, "nDup", sequencia ? FStrZero(QString::number(n), 3) : p.CodDocto.trimmed());
        tag(dup, "dVenc", FFormataDataXML(p.Vencimento));
        tag(dup, "vDup", FFormataNumero(p.Valor, 2));
        PAdicionarNo(cobr, dup);
        if (sequencia)
            Parcelas += (Parcelas.isEmpty() ? QString() : QStringLiteral(", ")) + p.CodDocto.trimmed();
        ++n;
    }
    if (escolhidos.Parcelas.size() > 12)
        Parcelas = TConsultasGeracaoNFe(G.conexao).DescricaoPrazoPedido(logada, tipoPedido, codPedido);
}
