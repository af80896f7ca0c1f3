#include "invoicing/several_orders/checks/cabecalho_nf_var_ped.h"
#include "invoicing/several_orders/billing/faturamento_nf_var_ped.h"
#include "model/fiscal/complementos/complnf_dao.h"
#include "model/fiscal/notas/transpnf.h"

#include "model/pedidos/parceiros/clientes/cliente.h"
#include "core/funcoes/relogio.h"
#include "core/db/cache_execucao.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/negocio/ordem_servico.h"
#include "core/texto/arredondamento.h"
#include "core/texto/formato_br.h"
#include "core/texto/preenchimento.h"
#include "invoicing/documents/documento_bo.h"
#include "invoicing/several_orders/closing/textos_nf_var_ped.h"
#include "invoicing/several_orders/printing/linhas_formulario_nf_var_ped.h"
#include "invoicing/several_orders/engine/motor_nf_var_ped.h"
#include "invoicing/several_orders/billing/numeracao_nf_var_ped.h"
#include "invoicing/several_orders/engine/visao_nf_var_ped.h"
#include "model/fiscal/emissao/emissor_nf_bo.h"
#include "model/fiscal/emissao/execucao_emissao.h"
#include "model/fiscal/notas/cfop_tratamento.h"
#include "model/fiscal/notas/nfsaidc_dao.h"
#include "model/fiscal/notas/prdncadnf_dao.h"
#include "model/fiscal/pdv/nfe_cupom_dao.h"
#include "model/impostos/motor/varios_pedidos_bo.h"
#include "model/impostos/motor/venda_nf.h"
#include "rotinas/fiscal/consultas_tributarias.h"
#include "model/pagamentos/caixa/movimen.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pagamentos/caixa/movimen_dao.h"
#include "model/pagamentos/formas/condicao_pagamento.h"
#include "model/pagamentos/formas/condicao_pagamento_dao.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"
#include "model/pagamentos/formas/forma_banco_dao.h"
#include "model/pagamentos/formas/forma_cheque_dao.h"
#include "model/pagamentos/formas/forma_convenio_dao.h"
#include "model/pagamentos/formas/forma_financiamento_dao.h"
#include "model/pagamentos/formas/condpag_dao.h"
#include "model/pagamentos/formas/forma_pagamento_movanta_dao.h"
#include "model/pagamentos/titulos/docurec_dao.h"
#include "model/pagamentos/titulos/movirec_dao.h"
#include "model/pedidos/itens/pedidoi_dao.h"
#include "model/pedidos/itens/descricoes/prdncad_dao.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "model/produto/cadastro/produto_dao.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/paranf.h"
#include "params/faturamento/paranfe.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"
#include "params/vendas/paratlm.h"
#include "printing/layouts/leiaute_tabulacao.h"
#include "printing/layouts/linha_tabulacao.h"
#include "refdata/filiais/filiais_dao.h"
#include "refdata/financeiro/pericxa_dao.h"
#include "refdata/localidades/estados_dao.h"
#include "rotinas/financeiro/rotinas_moeda_juros.h"

#include <QRegularExpression>
#include <QSet>
#include <QVariant>
#include <functional>
#include <limits>
#include <optional>

namespace nfvarped_faturamento {

bool sim(const QString& Valor) { return Valor.trimmed() == QLatin1String("S"); }

// The header discount over items of these values (Soma their total), by
// value and rounded to the cent, the cents left over on the last item.
std::vector<double> partesDoDesconto(double Desconto, const std::vector<double>& Valores, double Soma)
{
    std::vector<double> partes;
    double dado = 0;
    for (size_t i = 0; i < Valores.size(); ++i) {
        partes.push_back(i + 1 == Valores.size() ? FArredondaFormato(2, Desconto - dado)
                                                 : FArredondaFormato(2, Desconto * Valores[i] / Soma));
        dado += partes.back();
    }
    return partes;
}

// Characters 2 and 3 of a tax code: its CST.
QString cstDe(const QString& CodTribut) { return CodTribut.mid(1, 2).trimmed(); }

// The freight that enters the invoice by the freight kind.
bool freteSomaNota(int Indice)
{
    if (Indice == 1 || Indice == 4)
        return true;
    if (Indice == 0 || Indice == 3) {
        const auto paranf = TParametrosBO::getInstancia()->RetornaParanf();
        return paranf && sim(paranf->GetSomarfreteciftotalnf());
    }
    return false;
}

QString avisoCst041()
{
    return QStringLiteral("Atenção: Os produtos com códigos tributários diferentes de 030 e 060 serão alterados para "
                          "041, \rpor causa do simples nacional conforme nota técnica 2009/004 da Sefaz.");
}

// The orders of the run, each once, in the order they first come.
std::vector<const TPedidoFaturamentoNfVarPed*> pedidosDistintos(const std::vector<TPedidoFaturamentoNfVarPed>& Pedidos)
{
    std::vector<const TPedidoFaturamentoNfVarPed*> distintos;
    QSet<QString> vistos;
    for (const TPedidoFaturamentoNfVarPed& p : Pedidos) {
        const QString chave = TCacheExecucao::ChaveDeColunas({p.CodEmpresa, p.TipoPedido, p.CodPedido});
        if (vistos.contains(chave))
            continue;
        vistos.insert(chave);
        distintos.push_back(&p);
    }
    return distintos;
}

}  // namespace nfvarped_faturamento

using namespace nfvarped_faturamento;

TFaturamentoNfVarPed::TFaturamentoNfVarPed(TSQLConnection* Conexao, TMotorNfVarPed& Motor,
                                           IDialogosNfVarPed& Dialogos, TDadosFaturamentoNfVarPed& Dados)
    : conexao_(Conexao), motor_(Motor), dialogos_(Dialogos), dados_(Dados),
      numeracao_(std::make_unique<TNumeracaoNfVarPed>(Dialogos)),
      documentos_(std::make_unique<TColecaoDocumentoVariosPedidos>(Conexao)),
      leituras_(std::make_unique<TLeiturasDocumentos>())
{
    operacao_ = TDocumentoBO::getInstancia()->RetornaOperacao(Dados.CodOper);
}

TFaturamentoNfVarPed::~TFaturamentoNfVarPed() = default;

void TFaturamentoNfVarPed::descricoesAlteradas(const std::function<bool(const TDescricaoAlteradaNfVarPed&)>& Grava)
{
    try {
        for (const TDescricaoAlteradaNfVarPed& d : dados_.Descricoes) {
            if (d.CodProd.isEmpty() || (d.Referencia == d.ReferenciaOriginal && d.Descricao == d.DescricaoOriginal))
                continue;
            if (!Grava(d))
                return;
        }
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Erro ao Gravar a Descrição Avulsa dos Produtos.\rErro: ") + MensagemDe(e));
    }
}

bool TFaturamentoNfVarPed::somenteCupons() const
{
    return !dados_.Pedidos.empty() &&
           std::all_of(dados_.Pedidos.begin(), dados_.Pedidos.end(),
                       [](const TPedidoFaturamentoNfVarPed& p) { return p.TipoPedido == QLatin1String("56"); });
}

bool TFaturamentoNfVarPed::servico(const QString& CodProd)
{
    const auto lido = servicos_.constFind(CodProd);
    if (lido != servicos_.constEnd())
        return *lido;
    const bool sim =
        TProdutoDaoImpl(conexao_).TipoProduto(CodProd).value_or(QString()).trimmed() == QLatin1String("S");
    servicos_.insert(CodProd, sim);
    return sim;
}

void TFaturamentoNfVarPed::verificaNumero(const QString& NumNf, const QString& Serie, const QString& Mensagem)
{
    if (TNumeracaoNfVarPed::FMontaSqlNfSaidC(conexao_, dados_.CodEmpresa, NumNf, Serie))
        throw Exception(Mensagem);
}

void TFaturamentoNfVarPed::verificaSalto(const QString& NumNf, const QString& Serie)
{
    if (numeracao_->FVerificaSaltoNumeracao(conexao_, dados_.CodEmpresa, NumNf, Serie, dados_.CodCliente,
                                            dados_.UsaNFSe))
        throw Exception(QStringLiteral("Houve salto na numeração da nota fiscal.\rNão será possível gerar esta nota "
                                       "fiscal."));
}

static QString mensagemNotaCadastrada(const QString& Numero)
{
    return QStringLiteral("Atenção a NF de Nº ") + Numero + QStringLiteral(" já está cadastrada.") +
           QLatin1Char('\r') + QStringLiteral("Modifique o nº da NF no parâmetro.");
}

// --- the walk of the orders ------------------------------------------------

void TFaturamentoNfVarPed::PGravaNotaVariosPedidos(TResultadoFaturamentoNfVarPed& Resultado)
{
    if (!operacao_)
        throw Exception(QStringLiteral("Tipo de operação não encontrado."));
    const TCdoperc& op = *operacao_;
    // The registers, parameters and tax links the lines share are read once
    // for the invoice.
    const TCacheExecucao leituras;
    totalDesconto_ = totalFrete_ = freteTodos_ = seguro_ = totalFaturado_ = 0;
    outrasDespesas_ = dados_.OutrasDespesas;
    cstCuponsAlterado_ = false;
    novoNumero_ = false;
    documentos_ = std::make_unique<TColecaoDocumentoVariosPedidos>(conexao_);
    cabecalhoDocumentos_ = TCabecalhoDocumentos();
    leituras_ = std::make_unique<TLeiturasDocumentos>();
    itensPendentes_.clear();
    pisCofinsGravados_.clear();
    rateiosZerados_.clear();
    itensRateioLidos_.clear();
    descontosRateados_.clear();
    // The headers read for this run serve only this run.
    struct TFimCabecalhos {
        TFaturamentoNfVarPed& F;
        ~TFimCabecalhos()
        {
            F.cabecalhosPedidos_.clear();
            F.cabecalhosLidos_ = false;
            F.itensPedidos_.clear();
            F.itensLidos_ = false;
            F.receberPedidos_.clear();
            F.osPedidos_.clear();
            F.receberLidos_ = false;
        }
    } fimCabecalhos{*this};
    carregaCabecalhosPedidos();
    carregaItensPedidos();
    carregaReceberPedidos();
    const bool eletronica = dados_.UsaNFe || dados_.UsaNFSe;
    if (!eletronica) {
        dados_.NumerNf = numeracao_->FProximoNumNF(conexao_, dados_.CodEmpresa);
    } else if (dados_.NumerNf.isEmpty() && dados_.UsaNFe) {
        // The NF-e takes the number of its series inside the run: a
        // billing rolled back gives it back.
        TVendaNF venda;
        venda.TipoNota = 0;
        struct : IExecucaoEmissao {
            void PontoDeConfirmacao() override {}
        } execucao;
        TEmissorNFBO::getInstancia(conexao_, dados_.CodEmpresa, nullptr)->GeraProximoNumero(venda, &execucao);
        dados_.NumerNf = venda.Numnf;
        if (!venda.Serie.isEmpty())
            dados_.Serie = venda.Serie;
    }
    motor_.Cabecalho().PMontaClienteNota();
    grade_.Limpar();
    notas_.clear();

    const auto paranfe = TParametrosBO::getInstancia()->RetornaParanfe(dados_.CodEmpresa);
    const bool impPedidos = paranfe && sim(paranfe->GetImppeddadosadic());
    const bool impVendedor = paranfe && sim(paranfe->GetImpvendedordanfe());
    QString listaPedidos;
    // Nothing of the walk writes an invoice header: a number found free
    // stays free for it (the headers' own check comes before each insert).
    QSet<QString> numerosLivres;
    for (const TPedidoFaturamentoNfVarPed& p : dados_.Pedidos) {
        if ((dados_.EmitirNF && impPedidos) || impVendedor)
            listaPedidos += p.TipoPedido + QLatin1Char('-') + p.CodPedido + QStringLiteral(" / ");
        const TCabecalhoPedido* cab = cabecalhoPedido(p.CodEmpresa, p.TipoPedido, p.CodPedido);
        if (!cab || cab->Faturado == QLatin1String("X")) {
            TMessageUtil::MostrarAlerta(QStringLiteral("Erro ao processar pedido ") + p.CodPedido +
                                        QLatin1Char('.'));
            continue;
        }
        seguro_ += cab->Seguro;
        if (!eletronica) {
            if (novoNumero_) {
                dados_.NumerNf = numeracao_->FProximoNumNF(conexao_, dados_.CodEmpresa);
                novoNumero_ = false;
            }
            const QString numero = dados_.NumerNf + QLatin1Char('|') + dados_.Serie;
            if (!numerosLivres.contains(numero)) {
                verificaNumero(dados_.NumerNf, dados_.Serie, mensagemNotaCadastrada(dados_.NumerNf));
                numerosLivres.insert(numero);
            }
        }
        verificaSalto(dados_.NumerNf, dados_.Serie);
        PExcluiReceberPedido({p.CodEmpresa, p.TipoPedido, p.CodPedido});
        walkPedido(p, op);
        PGravaDescricoesAvulsasPedido(p.CodPedido);
    }

    if (somenteCupons() && cstCuponsAlterado_)
        TMessageUtil::MostrarInformacao(avisoCst041());

    if (motor_.Cabecalho().ClienteNota()) {
        const std::optional<int> geraRetencao = TFiliaisDao(conexao_).GeraRetencaoISS(dados_.CodEmpresa);
        retencaoISS_ = geraRetencao && *geraRetencao == 1 && sim(motor_.Cabecalho().ClienteNota()->GetRetemiss());
    }
    grade_.PAjustaDescontoLinhas(totalDesconto_);
    grade_.PAjustaAcrescimoLinhas(0);
    grade_.PAjustaFreteLinhas(totalFrete_);

    if (!listaPedidos.isEmpty()) {
        listaPedidos.chop(2);
        if (dados_.EmitirNF && impPedidos && !impVendedor)
            dados_.DadosAdic += (dados_.DadosAdic.isEmpty() ? QString() : QStringLiteral("\r\n")) +
                                QStringLiteral("Tipo(s)/Pedido(s): ") + listaPedidos;
        else if (dados_.EmitirNF && impVendedor)
            dados_.DadosAdic += (dados_.DadosAdic.isEmpty() ? QString() : QStringLiteral("\r\n")) +
                                QStringLiteral("Tipo(s)/Pedido(s)/Vendedor(es): ") + listaPedidos;
    }

    // The invoices: the goods on the screen's number and series; services
    // apart only where they go on continuous forms. On pre-printed forms
    // of goods alone an invoice ends where its form is full.
    const std::vector<std::pair<int, int>> formularios = eletronica ? std::vector<std::pair<int, int>>{}
                                                                    : distribuiFormularios();
    const auto notaDe = [&](size_t i) -> TNotaFaturamentoNfVarPed& {
        return formularios.empty() ? notaDaLinha(grade_.Linhas()[i]) : notas_[formularios[i].first];
    };
    for (size_t i = 0; i < grade_.Linhas().size(); ++i)
        notaDe(i).TotalAtividade += grade_.Linhas()[i].Total;
    // Each invoice's number is checked before its first item; nothing of
    // this run writes a header before the items are all written.
    QSet<QString> numerosVerificados;
    for (size_t i = 0; i < grade_.Linhas().size(); ++i) {
        const TLinhaAcumuloNfVarPed& l = grade_.Linhas()[i];
        TNotaFaturamentoNfVarPed& nota = notaDe(i);
        paginaItem_ = formularios.empty() ? 1 : formularios[i].second;
        if (!numerosVerificados.contains(nota.Nota + QLatin1Char('|') + nota.Serie)) {
            // A form's next invoice follows the run's own previous one.
            if (formularios.empty() || formularios[i].first == 0)
                verificaSalto(nota.Nota, nota.Serie);
            verificaNumero(nota.Nota, nota.Serie,
                           QStringLiteral("A operação será cancelada.\rMotivo: O Nº de NF \"%1\" já foi cadastrado.\r"
                                          "Favor informar corretamente o nº de NF nas configurações da nota.")
                               .arg(nota.Nota));
            numerosVerificados.insert(nota.Nota + QLatin1Char('|') + nota.Serie);
        }
        const double rateio = nota.TotalAtividade != 0 ? l.Total / nota.TotalAtividade : 0;
        if (nota.CodAtividade == QLatin1String("PRODUTO"))
            nota.Carga.push_back({l.CodProd, QString(), l.Quantidade});
        PGravaItemNF(l, nota, rateio);
    }
    gravaItensPendentes();
    for (const TNotaFaturamentoNfVarPed& n : notas_) {
        if (n.CodAtividade == QLatin1String("PRODUTO")) {
            notaProduto_ = n.Nota;
            serieProduto_ = n.Serie;
        }
    }
    if (!notaProduto_.isEmpty())
        dados_.NumerNf = notaProduto_;
    else if (!notas_.empty())
        dados_.NumerNf = notas_.front().Nota;
    for (TNotaFaturamentoNfVarPed& n : notas_) {
        verificaNumero(n.Nota, n.Serie, mensagemNotaCadastrada(n.Nota));
        PGravaCabecalhoNF(n, Resultado);
        PGravaComplNFClienteAvulso(n.Nota, n.Serie);
        // Items written with their discount share need neither spread: the
        // discount's would overwrite every total the proportional one
        // writes.
        const bool rateado = descontosRateados_.contains(n.Nota + QLatin1Char('|') + n.Serie);
        if (!rateado)
            PRateiaTotalItensNota(n.Nota, n.Serie);
        PGravaNfEPedi(n.Nota, n.Serie);
        if (!rateado)
            PRateiaDescontoItensNota(n.Nota, n.Serie);
    }
    // On pre-printed forms each header's ICMS is worked out again from its
    // stored items, now that the header's discount is spread over them.
    if (!(dados_.EmitirNF && eletronica))
        for (const TNotaFaturamentoNfVarPed& n : notas_)
            PRecalculaIcmsNota(dados_.CodEmpresa, n.Nota, n.Serie);
    PRateiaFreteDespesas(outrasDespesas_, freteTodos_);
    if (somenteCupons())
        for (const TNotaFaturamentoNfVarPed& n : notas_)
            PZeraIcmsNotaCupons(n.Nota, n.Serie);
    Resultado.RetencaoISS = retencaoISS_;
}

void TFaturamentoNfVarPed::PZeraIcmsNotaCupons(const QString& NumNf, const QString& Serie)
{
    QString cfop;
    motor_.PRetornaCFOPCupom(cfop);
    TNfsaidiDao(conexao_).ZeraIcmsCupons(dados_.CodEmpresa, NumNf, Serie, cfop);
    TNfsaidcDao(conexao_).ZeraIcms(dados_.CodEmpresa, NumNf, Serie);
}

void TFaturamentoNfVarPed::PRecalculaIcmsNota(const QString& CodEmpresa, const QString& NumNf, const QString& Serie)
{
    // The items' part of the header's ICMS: their net value after every
    // discount spread over them, with the IPI that enters the base and the
    // reduced base apart. The ICMS of the freight and of the taxed other
    // expenses is the apportionment's, which runs next and adds it to the
    // items and to this header; it is not counted here.
    const TCdoperc& op = *operacao_;
    const bool reduzida = sim(op.GetIcmsbasereduzida());
    const bool despesaTributada = sim(op.GetOutrasdespesastributadas());
    const bool ipiSempre = sim(op.GetIpisemprebaseicm());
    const bool opIpi = sim(op.GetIpi());
    const bool ipiFrete = sim(op.GetIpiincidefrete());
    const std::vector<TConsultasFaturamentoNfVarPed::TItemIcmsNota> itens =
        TConsultasFaturamentoNfVarPed(conexao_).ItensIcmsNota(CodEmpresa, NumNf, Serie);
    // The same rows as the freight spread reads them, for the spread that
    // comes next: nothing writes the items between the two.
    std::vector<TItemRateioLido> rateio;
    struct TLinha {
        double Base, Aliq, AliqIpi, Total, Desconto;
    };
    std::vector<TLinha> linhas;
    double g = 0, od = 0, frete = 0;
    QString pessoa;
    for (const TConsultasFaturamentoNfVarPed::TItemIcmsNota& i : itens) {
        const double total = i.Quantidade * i.PrecoUnit;
        const double desconto = i.DescontoVlr * i.Quantidade +
                                i.Quantidade * (i.PrecoUnit - i.DescontoVlr) * i.DescontoPerc / 100 + i.DescRateado;
        if (linhas.empty()) {
            od = i.OutrasDespesas;
            frete = i.Frete;
            pessoa = i.PessoaFJ.trimmed();
        }
        linhas.push_back({i.BaseIcm, i.AliqIcm, i.AliqIpi, total, desconto});
        g += total;
        rateio.push_back({i.IdItem, i.TipoProd == QLatin1String("S"), i.Valor, i.TotalRateado, i.AliqIcm, i.BaseIcm,
                          i.AliqIpi});
    }
    // Without its header the invoice's items are not all here: the spread
    // reads them itself.
    const QString chaveRateio = CodEmpresa + QLatin1Char('|') + NumNf + QLatin1Char('|') + Serie;
    if (rateio.empty())
        itensRateioLidos_.remove(chaveRateio);
    else
        itensRateioLidos_.insert(chaveRateio, std::move(rateio));
    double icms = 0, base = 0, icmsReducao = 0, baseReducao = 0;
    for (const TLinha& l : linhas) {
        if (l.Base == 0 && l.Aliq == 0)
            continue;
        const double s = g > 0 ? l.Total / g : 1;
        const double liquido = l.Total - l.Desconto;
        double w = liquido * l.Base / 100;
        double r = reduzida && l.Base < 100 ? liquido * (100 - l.Base) / 100 : 0;
        if (l.Base > 0 && (ipiSempre || pessoa == QLatin1String("F"))) {
            const double taxa = opIpi ? l.AliqIpi / 100 : 0;
            double ipi = l.Total * taxa;
            if (despesaTributada)
                ipi += od * s * taxa;
            if (ipiFrete)
                ipi += frete * s * taxa;
            w += ipi;
            r += ipi;
        }
        icms += FArredondaFormato(2, w * l.Aliq / 100);
        base += w;
        if (reduzida) {
            icmsReducao += FArredondaFormato(2, r * l.Aliq / 100);
            baseReducao += r;
        }
    }
    TNfsaidcDao(conexao_).AtualizaIcms(CodEmpresa, NumNf, Serie, base, icms, baseReducao, icmsReducao);
}

void TFaturamentoNfVarPed::PRateiaFreteDespesas(double OutrasDespesas, double Frete)
{
    const TCdoperc& op = *operacao_;
    const bool freteIcms = sim(op.GetFreteincideicms());
    const bool despesaTributada = sim(op.GetOutrasdespesastributadas());
    const bool ipiFrete = sim(op.GetIpiincidefrete());
    const bool opIpi = sim(op.GetIpi());
    const bool porServico = dados_.UsaNFSe || dados_.ServicoEmFormulario;
    const auto paratlm = TParametrosBO::getInstancia()->RetornaParatlm();
    const bool soCupons = somenteCupons();
    using TItem = TItemRateioLido;
    // The rows the ICMS recount read are taken once, by this spread only.
    QHash<QString, std::vector<TItemRateioLido>> lidos;
    lidos.swap(itensRateioLidos_);
    TNfsaidcDao cabecalhos(conexao_);
    for (const TNotaFaturamentoNfVarPed& n : notas_) {
        if (!n.CodAtividade.isEmpty() && n.CodAtividade != QLatin1String("PRODUTO")) {
            cabecalhos.ZeraFreteDespesas(dados_.CodEmpresa, n.Nota, n.Serie);
            continue;
        }
        // The shares are taken per invoice and each item is updated by its
        // own key, so two grades of one product keep their own shares.
        std::vector<TItem> itens;
        const auto lido = lidos.find(dados_.CodEmpresa + QLatin1Char('|') + n.Nota + QLatin1Char('|') + n.Serie);
        if (lido != lidos.end()) {
            itens = std::move(*lido);
        } else {
            for (const TConsultasFaturamentoNfVarPed::TItemRateioNota& i :
                 TConsultasFaturamentoNfVarPed(conexao_).ItensRateioNota(dados_.CodEmpresa, n.Nota, n.Serie))
                itens.push_back({i.IdItem, i.TipoProd == QLatin1String("S"), i.Valor, i.TotalRateado, i.AliqIcm,
                                 i.BaseIcm, i.AliqIpi});
        }
        double servicos = 0, mercadorias = 0, tributados = 0, maiorAliq = 0;
        for (const TItem& i : itens) {
            if (i.Servico) {
                servicos += i.Valor;
            } else {
                mercadorias += i.Rateado;
                if (i.AliqIcm > 0 && i.BaseIcm > 0)
                    tributados += i.Rateado;
            }
            maiorAliq = std::max(maiorAliq, i.AliqIcm);
        }
        double aliqEstado = -1;
        if (paratlm && !sim(paratlm->GetIcmsfretemaioraliquota()) && sim(paratlm->GetIcmsfreteestado()) &&
            motor_.Cabecalho().ClienteNota()) {
            if (const std::optional<double> aliquota =
                    TEstadosDao(conexao_).AliquotaIcms(motor_.Cabecalho().ClienteNota()->GetEstado()))
                aliqEstado = *aliquota;
        }
        int ultimoBem = -1;
        for (size_t k = 0; k < itens.size(); ++k)
            if (!itens[k].Servico)
                ultimoBem = static_cast<int>(k);
        double somaF = 0, somaE = 0, somaF2 = 0, somaE2 = 0, somaF3 = 0, somaE3 = 0;
        double baseIcms = 0, icms = 0, baseIpi = 0, ipi = 0, ipiDespesa = 0, ipiFreteTotal = 0;
        // The items' statement is prepared once for the invoice.
        TNfsaidiDao itensNota(conexao_);
        for (size_t k = 0; k < itens.size(); ++k) {
            const TItem& i = itens[k];
            if (i.Servico) {
                itensNota.AtualizaPercRateioItem(dados_.CodEmpresa, n.Nota, n.Serie, i.Id,
                                                 servicos > 0 ? i.Valor / servicos * 100 : 0.0);
                continue;
            }
            const bool ultimo = static_cast<int>(k) == ultimoBem;
            const double r = i.Rateado > 0 && mercadorias > 0 ? i.Rateado / mercadorias : 0;
            const double f = ultimo ? Frete - somaF : Frete * r;
            const double e = ultimo ? OutrasDespesas - somaE : FArredondaFormato(2, OutrasDespesas * r);
            somaF += f;
            somaE += e;
            double bFrete = 0, vFrete = 0, bDesp = 0, vDesp = 0;
            if (i.AliqIcm > 0 && i.BaseIcm > 0 && tributados > 0) {
                const double r2 = i.Rateado / tributados;
                const double f2 = ultimo ? Frete - somaF2 : Frete * r2;
                const double e2 = ultimo ? OutrasDespesas - somaE2 : OutrasDespesas * r2;
                somaF2 += f2;
                somaE2 += e2;
                double aliqFrete = i.AliqIcm;
                if (paratlm && sim(paratlm->GetIcmsfretemaioraliquota()))
                    aliqFrete = maiorAliq;
                else if (aliqEstado >= 0)
                    aliqFrete = aliqEstado;
                if (freteIcms) {
                    bFrete = FArredonda(2, f2);
                    vFrete = bFrete * aliqFrete / 100;
                }
                if (despesaTributada) {
                    bDesp = FArredonda(2, e2);
                    vDesp = bDesp * i.AliqIcm / 100;
                }
            }
            double ipiF = 0, ipiE = 0, bIpiF = 0, bIpiE = 0;
            if (opIpi && i.AliqIpi > 0) {
                const double f3 = ultimo ? Frete - somaF3 : Frete * r;
                const double e3 = ultimo ? OutrasDespesas - somaE3 : OutrasDespesas * r;
                somaF3 += f3;
                somaE3 += e3;
                // The IPI a line already carries for its own freight or
                // expenses is not added a second time.
                if (ipiFrete) {
                    bIpiF = FArredonda(2, f3);
                    if (!n.IpiFreteNasLinhas)
                        ipiF = bIpiF * i.AliqIpi / 100;
                }
                if (despesaTributada) {
                    bIpiE = FArredonda(2, e3);
                    if (!n.IpiDespesaNasLinhas)
                        ipiE = bIpiE * i.AliqIpi / 100;
                }
            }
            baseIcms += bFrete + bDesp;
            icms += vFrete + vDesp;
            baseIpi += bIpiF + bIpiE;
            ipi += ipiF + ipiE;
            ipiDespesa += ipiE;
            ipiFreteTotal += ipiF;
            // An item written with its shares at 0 and given nothing here
            // is left as it is.
            if (!porServico && bFrete + bDesp == 0 && vFrete + vDesp == 0 && ipiF + ipiE == 0 && n.Frete * r == 0 &&
                n.Despesa * r == 0 && n.Desconto * r == 0 && n.Seguro * r == 0 &&
                rateiosZerados_.contains(n.Nota + QLatin1Char('|') + n.Serie + QLatin1Char('|') + QString::number(i.Id)))
                continue;
            TNfsaidiDao::TRateioFreteItem rateio;
            if (porServico)
                rateio.PercRateio = r * 100;
            rateio.BaseIcms = bFrete + bDesp;
            rateio.Icms = vFrete + vDesp;
            rateio.Ipi = ipiF + ipiE;
            rateio.Frete = n.Frete * r;
            rateio.Despesas = n.Despesa * r;
            rateio.Desconto = n.Desconto * r;
            rateio.Seguro = n.Seguro * r;
            itensNota.SomaRateioFreteItem(dados_.CodEmpresa, n.Nota, n.Serie, i.Id, rateio);
        }
        double acrescimo = 0;
        if (!soCupons) {
            acrescimo = ipiDespesa + somaE + ipiFreteTotal;
            if (freteSomaNota(dados_.IndiceTipoFrete))
                acrescimo += somaF;
        }
        cabecalhos.SomaFreteDespesas(dados_.CodEmpresa, n.Nota, n.Serie,
                                     {somaF, somaE, baseIcms, icms, baseIpi, ipi, acrescimo});
        totalFaturado_ += acrescimo;
    }
}

bool TFaturamentoNfVarPed::execucaoEletronica() const
{
    if (!dados_.EmitirNF || !(dados_.UsaNFe || dados_.UsaNFSe))
        return false;
    // A document printed on a pre-printed form makes the run a paper one.
    const bool produto = !notaProduto_.isEmpty();
    const bool servico = !notasServico_.isEmpty();
    return !(produto && !dados_.UsaNFe) && !(servico && !dados_.UsaNFSe && dados_.ServicoEmFormulario);
}

std::vector<std::pair<int, int>> TFaturamentoNfVarPed::distribuiFormularios()
{
    // Only goods invoices on a form without a service part are split.
    if (grade_.Linhas().empty())
        return {};
    for (const TLinhaAcumuloNfVarPed& l : grade_.Linhas())
        if ((dados_.UsaNFSe || dados_.ServicoEmFormulario) && servico(l.CodProd))
            return {};
    const TLeiauteTabulacao leiaute = TLeiauteTabulacao::LerNotaFiscal(conexao_, dados_.CodEmpresa, dados_.Serie);
    if (!leiaute.Existe())
        return {};
    const bool parteServico = leiaute.LigadoFixo(QStringLiteral("Serviços"));
    int linhasServico = 0;
    if (parteServico) {
        const TLeiauteTabulacao servicos = TLeiauteTabulacao::Ler(conexao_, TTabelaTabulacao::Servico);
        const TLinhaTabulacao* quantidade = servicos.Linha(QStringLiteral("QuantidadeItens"));
        if (!quantidade) {
            motor_.Visao().Focar(QStringLiteral("BtCancelar"));
            throw Exception(QStringLiteral("Não localizou o campo \"QuantidadeItens\" do tabulador de Serviços de "
                                           "NF.\rNão será possível gerar esta Nota Fiscal."));
        }
        linhasServico = quantidade->GetTamanho();
    }
    int linhasObs = 0;
    const TLinhaTabulacao* obs = leiaute.Linha(QStringLiteral("Tamanho Obs"));
    if (obs && obs->Impresso() && !dados_.Observacao.trimmed().isEmpty()) {
        static const QRegularExpression quebra(QStringLiteral("\r\n|\r|\n"));
        linhasObs = static_cast<int>(dados_.Observacao.trimmed().split(quebra).size());
    }
    const int q = leiaute.ValorFixo(QStringLiteral("Qtd. De Itens")) - linhasObs;
    if (parteServico)
        return distribuiFormulariosServico(q, linhasServico, leiaute.LigadoFixo(QStringLiteral("Gera Nota Unica")));
    if (q <= 0)
        return {};
    const TLinhaTabulacao* avulsa = leiaute.Linha(QStringLiteral("Descricao Avulsa"));
    const int largura = avulsa && avulsa->Impresso() ? avulsa->GetTamanho() : 0;
    const bool unica = leiaute.LigadoFixo(QStringLiteral("Gera Nota Unica"));

    std::vector<std::pair<int, int>> destino(grade_.Linhas().size(), {0, 1});
    novaNotaFormulario(dados_.NumerNf);
    int L = 0;
    int pagina = 1;
    bool novoNumero = false;
    const size_t ultima = grade_.Linhas().size() - 1;
    for (size_t i = 0; i < grade_.Linhas().size(); ++i) {
        TLinhaAcumuloNfVarPed& l = grade_.Linhas()[i];
        if (novoNumero) {
            novaNotaFormulario(numeracao_->FProximoNumNF(conexao_, dados_.CodEmpresa));
            novoNumero = false;
        }
        const int nota = static_cast<int>(notas_.size()) - 1;
        int excesso = 0;
        bool escrita = false;
        const bool cabe = TLinhasFormularioNfVarPed::FCabeSeriesLotes(l.Series, q, L) &&
                          TLinhasFormularioNfVarPed::FCabeSeriesLotes(l.Lote, q, L) &&
                          TLinhasFormularioNfVarPed::FCabePermutas(l.Permutas, q, L) &&
                          TLinhasFormularioNfVarPed::FCabeDescricao(l.Descricao, largura, q, L, excesso);
        if (cabe && L + 1 <= q) {
            destino[i] = {nota, pagina};
            escrita = true;
            ++L;
            if (L == q)
                excesso = 0;
        } else {
            L = q;
        }
        if (L >= q || i == ultima) {
            L = excesso;
            ++pagina;
            if (!escrita)
                destino[i] = {nota, pagina};
            if (!unica)
                novoNumero = true;
        }
    }
    return destino;
}

void TFaturamentoNfVarPed::novaNotaFormulario(const QString& Numero)
{
    TNotaFaturamentoNfVarPed n;
    n.CodAtividade = QStringLiteral("PRODUTO");
    n.Serie = dados_.Serie;
    n.Nota = Numero;
    notas_.push_back(n);
}

std::vector<std::pair<int, int>> TFaturamentoNfVarPed::distribuiFormulariosServico(int LinhasBens, int LinhasServicos,
                                                                                    bool Unica)
{
    // A form with a service part holds up to LinhasBens goods and up to
    // LinhasServicos services; each form is an invoice but in single-invoice
    // mode. A part without lines holds any number of them, and each cursor
    // passes the other part's lines at once, so every form gets an item.
    const std::vector<TLinhaAcumuloNfVarPed>& linhas = grade_.Linhas();
    const size_t total = linhas.size();
    const int limiteBens = LinhasBens > 0 ? LinhasBens : std::numeric_limits<int>::max();
    const int limiteServicos = LinhasServicos > 0 ? LinhasServicos : std::numeric_limits<int>::max();
    const auto proxima = [&](size_t Cursor, bool Servico) {
        while (Cursor < total && servico(linhas[Cursor].CodProd) != Servico)
            ++Cursor;
        return Cursor;
    };
    std::vector<std::pair<int, int>> destino(total, {0, 1});
    novaNotaFormulario(dados_.NumerNf);
    size_t bens = proxima(0, false);
    size_t servicos = proxima(0, true);
    int pagina = 1;
    bool novoNumero = false;
    while (bens < total || servicos < total) {
        if (novoNumero) {
            novaNotaFormulario(numeracao_->FProximoNumNF(conexao_, dados_.CodEmpresa));
            novoNumero = false;
        }
        const int nota = static_cast<int>(notas_.size()) - 1;
        for (int L = 0; bens < total && L < limiteBens; ++L) {
            destino[bens] = {nota, pagina};
            bens = proxima(bens + 1, false);
        }
        for (int L = 0; servicos < total && L < limiteServicos; ++L) {
            destino[servicos] = {nota, pagina};
            servicos = proxima(servicos + 1, true);
        }
        if (!Unica)
            novoNumero = true;
        ++pagina;
    }
    return destino;
}

TNotaFaturamentoNfVarPed& TFaturamentoNfVarPed::notaDaLinha(const TLinhaAcumuloNfVarPed& Linha)
{
    QString chave = QStringLiteral("PRODUTO");
    QString serie = dados_.Serie;
    // Services go on an invoice of their own when the city issues them or
    // they are printed on continuous forms.
    if ((dados_.UsaNFSe || dados_.ServicoEmFormulario) && servico(Linha.CodProd)) {
        chave = motor_.FCodigoServico(Linha.CodProd, motor_.Cabecalho().ClienteNota()
                                                         ? motor_.Cabecalho().ClienteNota()->GetCodcidade()
                                                         : QString());
        serie = dados_.SerieServico;
    }
    for (TNotaFaturamentoNfVarPed& n : notas_)
        if (n.CodAtividade == chave)
            return n;
    TNotaFaturamentoNfVarPed n;
    n.CodAtividade = chave;
    n.Serie = serie;
    if (chave == QLatin1String("PRODUTO")) {
        n.Nota = dados_.NumerNf;
    } else {
        n.Nota = TNumeracaoNfVarPed::FProximoNumNFServico(conexao_, dados_.CodEmpresa);
        notasServico_ += n.Nota + QStringLiteral(", ");
    }
    notas_.push_back(n);
    return notas_.back();
}

void TFaturamentoNfVarPed::walkPedido(const TPedidoFaturamentoNfVarPed& Pedido, const TCdoperc& Operacao)
{
    FAjustaCstSimplesNacional(Pedido, Operacao);
    PAcumulaPedido(Pedido, Operacao);
}

void TFaturamentoNfVarPed::PAcumulaPedido(const TPedidoFaturamentoNfVarPed& Pedido, const TCdoperc& Operacao)
{
    TCabecalhoPedido lido;
    const TCabecalhoPedido* cab = cabecalhosLidos_ ? cabecalhoPedido(Pedido.CodEmpresa, Pedido.TipoPedido,
                                                                     Pedido.CodPedido)
                                                   : nullptr;
    if (!cabecalhosLidos_) {
        if (const auto q =
                TPedidocDaoImpl(conexao_).DescontosEFrete(Pedido.CodEmpresa, Pedido.TipoPedido, Pedido.CodPedido)) {
            lido.DescontoVlr = q->DescontoVlr;
            lido.DescontoTroca = q->DescontoTroca;
            lido.DescontoPerc = q->DescontoPerc;
            lido.Frete = q->Frete;
            lido.OutrasDespesas = q->OutrasDespesas;
            cab = &lido;
        }
    }
    if (!cab)
        return;
    const std::vector<TItemPedidoLido> itens = itensDoPedido(Pedido);
    // The order total without IPI, freight, expenses or discount.
    double t = 0;
    for (const TItemPedidoLido& i : itens)
        t += i.Quantidade * (i.PrecoUnit - i.DescontoVlr);
    t = FArredondaFormato(2, t);
    const double d = cab->DescontoVlr + cab->DescontoTroca + FTruncaDecimais(2, cab->DescontoPerc * t / 100);
    totalDesconto_ += d;
    const double s = dados_.TotalSelecionados;
    const double w = std::fabs(s) < 0.001 ? 0 : (t - d) / s;
    const double y = FArredondaFormato(2, dados_.DescontoVlr * w + d);
    const double freteCab = cab->Frete;
    const int tipoFrete = dados_.IndiceTipoFrete;
    double f = 0;
    if (tipoFrete != 2 && tipoFrete != 5) {
        f = FArredondaFormato(2, freteCab);
        if (freteSomaNota(tipoFrete))
            totalFrete_ += f;
    }
    if (tipoFrete != 5)
        freteTodos_ += freteCab;
    outrasDespesas_ += cab->OutrasDespesas;
    const double pDesp = outrasDespesas_;

    const bool operacaoIPI = sim(Operacao.GetIpi());
    const auto paracad = TParametrosBO::getInstancia()->RetornaParacad();
    const bool cupom = Pedido.TipoPedido == QLatin1String("56");
    const bool stRefusal = dados_.UsaNFe && dados_.EmitirNF;
    const auto paranfe = TParametrosBO::getInstancia()->RetornaParanfe(dados_.CodEmpresa);
    for (const TItemPedidoLido& item : itens) {
        QString prod = item.CodProd;
        const QString grade = item.CodGrade;
        QString codTribut = item.CodTribut.trimmed();
        if (stRefusal && !codTribut.isEmpty()) {
            bool ok = false;
            const int cst = cstDe(codTribut).toInt(&ok);
            if (!ok)
                throw Exception(QStringLiteral("'%1' is not a valid integer value").arg(cstDe(codTribut)));
            if (cst == 0 || cst == 20 || cst == 40 || cst == 41 || cst == 50 || cst == 51) {
                const auto st = motor_.PDadosSubstTribSaida(prod, dados_.CodCliente);
                if (st.PercBase > 0 && st.PercIcms > 0 && st.PercIVA > 0 && cst != 41 &&
                    !(paranfe && paranfe->GetCodregtribut().trimmed() == QLatin1String("1")))
                    throw Exception(QStringLiteral(
                        "Alguns produtos não poderão ser inclusos, porque a nota fiscal eletrônica não\rtem referência "
                        "da substituição tributária com o código da situação tributária.\rPara os códigos de situação "
                        "tributária 00, 20, 40, 41, 50 e 51, a NF-e não possui\rcorrespondente para substituição "
                        "tributária."));
            }
        }
        const double q = item.Quantidade;
        const double preco = item.PrecoUnit;
        const double descUnit = item.DescontoVlr;
        const double u = preco - descUnit;
        const double v = t != 0 ? q * u / t : 0;
        int linha = grade_.FAchaGrid(prod, grade);
        if (prod.startsWith(QLatin1Char('P')) && linha >= 0) {
            const QString novo = TGradeAcumuloNfVarPed::codigoAutomatico(grade_.FAchaProdAut([&](const QString& c) {
                return FExistePrdNCad(Pedido.CodEmpresa, Pedido.TipoPedido, c, Pedido.CodPedido);
            }));
            TPrdncadDao(conexao_).TrocaCodigoProduto(novo, Pedido.CodEmpresa, Pedido.TipoPedido, Pedido.CodPedido, prod);
            TPedidoiDaoImpl(conexao_).TrocaCodigoProduto(novo, Pedido.CodEmpresa, Pedido.TipoPedido, Pedido.CodPedido,
                                                         prod);
            prod = novo;
            linha = -1;
        }
        const double totalLinha = cupom ? FArredondaFormato(2, q * u) : q * u;
        TItemPedidoDocumentoNfVarPed origem;
        origem.CodEmpresa = Pedido.CodEmpresa;
        origem.CodPedido = Pedido.CodPedido;
        origem.TipoPedido = Pedido.TipoPedido;
        origem.CodProd = prod;
        origem.CodGrade = grade;
        origem.Quantidade = q;
        origem.CFOP = item.CFOP.trimmed();
        origem.CodTribut = item.CodTribut.trimmed();
        origem.PrecoUnit = preco;
        origem.DescontoVlr = descUnit;
        origem.AliqIpi = item.AliqIpi;
        origem.AliqIcm = item.AliqIcm;
        origem.CodCsosn = item.CodCsosn.trimmed();
        origem.AliqIss = item.AliqIss;
        if (linha >= 0) {
            TLinhaAcumuloNfVarPed& l = grade_.Linhas()[static_cast<size_t>(linha)];
            l.Quantidade += q;
            l.Total += totalLinha;
            l.Desconto += FArredondaFormato(2, y * v);
            l.Frete += FArredondaFormato(2, f * v);
            l.OutrasDespesas += FArredondaFormato(2, pDesp * v);
            l.TotalBruto += q * u;
            if (!l.Pedidos.contains(Pedido.CodPedido))
                l.Pedidos += (l.Pedidos.isEmpty() ? QString() : QStringLiteral(", ")) + Pedido.TipoPedido +
                             Pedido.CodPedido;
            l.TotalRateado += item.TotalRateado;
            acumulaDocumento(origem);
            continue;
        }
        TLinhaAcumuloNfVarPed l;
        l.CodProd = prod;
        l.Quantidade = q;
        l.Total = totalLinha;
        l.AliqIPI = operacaoIPI ? item.AliqIpi : 0;
        l.AliqICM = item.AliqIcm;
        l.BaseICM = item.BaseIcm;
        const double iss = item.AliqIss;
        l.AliqISS = iss > 0 ? iss : (paracad ? paracad->GetIsspadrao() : 0);
        l.CodGrade = grade;
        if (cupom && dados_.Simples && dados_.UsaNFe) {
            const QString c = cstDe(codTribut);
            if (!c.isEmpty() && c != QLatin1String("30") && c != QLatin1String("60") && c != QLatin1String("61")) {
                codTribut = QStringLiteral("041");
                cstCuponsAlterado_ = true;
            }
        }
        l.CodTribut = codTribut;
        l.Desconto = FArredondaFormato(2, y * v);
        l.Frete = FArredondaFormato(2, f * v);
        l.OutrasDespesas = FArredondaFormato(2, pDesp * v);
        l.Descricao = descricaoItem(Pedido, prod);
        l.TotalBruto = q * u;
        l.CSOSN = item.CodCsosn.trimmed();
        l.Pedidos = Pedido.CodPedido;
        l.TotalRateado = item.TotalRateado;
        l.CFOP = item.CFOP.trimmed();
        l.DescontoUnitario = descUnit;
        l.PrecoUnit = preco;
        grade_.Linhas().push_back(l);
        acumulaDocumento(origem);
    }
}

bool TFaturamentoNfVarPed::FExistePrdNCad(const QString& CodEmpresa, const QString& TipoPedido,
                                          const QString& Codigo, const QString& CodPedido)
{
    if (TPrdncadDao(conexao_).Existe(CodEmpresa, TipoPedido, CodPedido, Codigo))
        return true;
    return TPedidoiDaoImpl(conexao_).ExisteItemProduto(CodEmpresa, TipoPedido, CodPedido, Codigo);
}

QString TFaturamentoNfVarPed::FDescricaoItem(const QString& CodEmpresa, const QString& TipoPedido,
                                             const QString& CodProd, const QString& CodPedido)
{
    // The order's free text and the register's description and kind in one
    // round trip; the kind is kept for the run.
    const TConsultasFaturamentoNfVarPed::TDescricaoItem q =
        TConsultasFaturamentoNfVarPed(conexao_).DescricaoItem(CodEmpresa, TipoPedido, CodPedido, CodProd);
    if (!servicos_.contains(CodProd))
        servicos_.insert(CodProd, q.TipoProd.trimmed() == QLatin1String("S"));
    const QString texto = q.DescLivre;
    if (!texto.trimmed().isEmpty())
        return texto;
    return q.Descricao;
}

bool TFaturamentoNfVarPed::FAjustaCstSimplesNacional(const TPedidoFaturamentoNfVarPed& Pedido,
                                                     const TCdoperc& Operacao)
{
    if (!dados_.UsaNFe || Operacao.GetNfeajuste().trimmed() == QLatin1String("1") || !dados_.Simples)
        return true;
    TPedidoiDaoImpl itens(conexao_);
    bool altera = false;
    itens.PercorreCodigosTributarios(Pedido.CodEmpresa, Pedido.TipoPedido, Pedido.CodPedido,
                                     [&altera](const QString& CodTribut) {
                                         const QString c = cstDe(CodTribut);
                                         altera = !c.isEmpty() && c != QLatin1String("41") &&
                                                  c != QLatin1String("30") && c != QLatin1String("60") &&
                                                  c != QLatin1String("61");
                                         return !altera;
                                     });
    if (!altera)
        return true;
    if (!avisoSimples_) {
        avisoSimples_ = true;
        TMessageUtil::MostrarInformacao(avisoCst041());
    }
    itens.AjustaCst041(Pedido.CodEmpresa, Pedido.TipoPedido, Pedido.CodPedido);
    return true;
}

// --- the source orders -----------------------------------------------------

void TFaturamentoNfVarPed::PExcluiReceberPedido(const TChavePedidoNfVarPed& Pedido)
{
    if (!operacao_ || !sim(operacao_->GetGerarec()))
        return;
    const QString origem = Pedido.TipoPedido + Pedido.CodPedido;
    std::vector<TReceberPedido> docs =
        receberLidos_ ? receberPedidos_.value(TCacheExecucao::ChaveDeColunas({Pedido.CodEmpresa, origem}))
                      : receberDoDocumento(Pedido.CodEmpresa, origem);
    // Without receivables of its own, the order's are those of the service
    // order closed into it.
    QString idOS;
    if (docs.empty()) {
        const QString os =
            receberLidos_
                ? osPedidos_.value(TCacheExecucao::ChaveDeColunas({Pedido.CodEmpresa, Pedido.TipoPedido, Pedido.CodPedido}))
                : PRetornaIdOS(conexao_, Pedido.TipoPedido, Pedido.CodPedido, dados_.CodCliente, Pedido.CodEmpresa);
        if (!os.isEmpty()) {
            idOS = FStrZero(os, 8);
            docs = receberDoDocumento(Pedido.CodEmpresa, QStringLiteral("OS") + idOS);
        }
    }
    for (const TReceberPedido& d : docs) {
        // A pre-sale keeps what its service order generated.
        if (!idOS.isEmpty() && Pedido.TipoPedido == QLatin1String("55") &&
            d.CodDocto.section(QLatin1Char('-'), 0, 0) == idOS)
            continue;
        TMovirecDao(conexao_).ExcluiMovimentosDocumento(Pedido.CodEmpresa, d.CodCliente, d.TipoDocto, d.CodDocto);
        TDocurecDao(conexao_).ExcluiDocumento(Pedido.CodEmpresa, d.CodCliente, d.TipoDocto, d.CodDocto);
    }
}

void TFaturamentoNfVarPed::PGravaDescricoesAvulsasPedido(const QString& CodPedido)
{
    if (!dados_.DescricoesCarregadas)
        return;
    const auto paranf = TParametrosBO::getInstancia()->RetornaParanf();
    const bool tresDescricoes = paranf && sim(paranf->GetProduto3descricoes());
    descricoesAlteradas([&](const TDescricaoAlteradaNfVarPed& d) {
        TPrdncadDao textos(conexao_);
        if (textos.ExisteDoPedido51(dados_.CodEmpresa, CodPedido, d.CodProd))
            return false;
        textos.InsereDescricaoAvulsa(dados_.CodEmpresa, CodPedido, d.CodProd, d.Descricao,
                                     tresDescricoes ? d.Descricao + d.Descricao2 + d.Descricao3 : QString(),
                                     d.Referencia);
        return true;
    });
}

IEtapasPedidoAgrupado::TImpostosProduto TFaturamentoNfVarPed::ImpostosProduto(const QString& CodProd)
{
    // The product's own rates as the register holds them.
    TImpostosProduto impostos;
    if (const auto produto = TProdutoDaoImpl(conexao_).AliqIpiECodTribut(CodProd)) {
        impostos.AliqIPI = produto->first;
        impostos.CST = produto->second;
    }
    return impostos;
}

// --- the items and the headers ---------------------------------------------

void TFaturamentoNfVarPed::PGravaItemNF(const TLinhaAcumuloNfVarPed& Linha, TNotaFaturamentoNfVarPed& Nota,
                                        double Rateio)
{
    const TCdoperc& op = *operacao_;
    documentoImpostos::TItemDocumento* itemDocumento = itemDocumentoDaLinha(Linha, Nota);
    // The invoice's document carries whether its ISS is withheld.
    FDocumentoDaNota(Nota.Nota, Nota.Serie)->RetemISS = retencaoISS_;
    const double q = Linha.Quantidade;
    const double p = FArredondaFormato(4, q > 0 ? Linha.Total / q : Linha.Total);
    const double d = Linha.Desconto;
    const double f = Linha.Frete;
    const double a = Linha.Acrescimo;
    const bool soCupons = somenteCupons();
    double aliqIcm = 0;
    double basePerc = 0;
    if (sim(op.GetIcms()) || (soCupons && Linha.AliqICM > 0)) {
        aliqIcm = Linha.AliqICM;
        basePerc = Linha.BaseICM;
    }
    double ipi = FArredondaFormato(2, q * p * Linha.AliqIPI / 100);
    if (!dados_.UsaNFe && !dados_.UsaNFSe && !dados_.ServicoEmFormulario) {
        const bool comIpi = Linha.AliqIPI > 0;
        if (sim(op.GetOutrasdespesastributadas())) {
            ipi += FArredondaFormato(2, Linha.OutrasDespesas * Linha.AliqIPI / 100);
            Nota.IpiDespesaNasLinhas = Nota.IpiDespesaNasLinhas || (comIpi && Linha.OutrasDespesas != 0);
        }
        if (sim(op.GetIpiincidefrete())) {
            ipi += FArredondaFormato(2, f * Linha.AliqIPI / 100);
            Nota.IpiFreteNasLinhas = Nota.IpiFreteNasLinhas || (comIpi && f != 0);
        }
    }
    const bool ipiNaBase =
        (motor_.Cabecalho().ClienteNota() && motor_.Cabecalho().ClienteNota()->GetPessoa_fj() == QLatin1String("F")) ||
        sim(op.GetIpisemprebaseicm());
    const double baseBruta = q * p - d + (ipiNaBase ? ipi : 0);
    const double bicms = aliqIcm > 0 && basePerc > 0 ? FArredonda(2, baseBruta * basePerc / 100) : 0;
    const auto st = motor_.PDadosSubstTribSaida(Linha.CodProd, dados_.CodCliente);
    const bool ehServico = servico(Linha.CodProd);
    double aliqIss = 0;
    if (ehServico) {
        const auto paranf = TParametrosBO::getInstancia()->RetornaParanf();
        if (!(paranf && sim(paranf->GetDestacaisssomenteretido())))
            aliqIss = Linha.AliqISS;
        else if (retencaoISS_)
            aliqIss = Linha.AliqISS;
        if (sim(op.GetIsencaoiss()))
            aliqIss = 0;
    }
    QString cfop;
    TCFOPTratamento::RetornaCFOPOperacao(conexao_, Linha.CodProd, cfop,
                                         TPedidoAgrupadoNfVarPed::SlotsCfop(op.GetNop()),
                                         TPedidoAgrupadoNfVarPed::SlotsCfop(op.GetNop2()),
                                         dados_.UsaNFe && dados_.Simples ? Linha.CSOSN : QString(), Linha.CodTribut);
    if (cfop.isEmpty())
        cfop = Linha.CFOP;
    double bst = 0;
    double vst = 0;
    if (st.PercBase > 0) {
        const auto paranf = TParametrosBO::getInstancia()->RetornaParanf();
        double k = q * p - (paranf && sim(paranf->GetDescbaseicmsst()) ? d : 0);
        if (sim(op.GetIpibasest()))
            k += ipi;
        bst = st.PercBase * k / 100;
        if (bst > 0)
            vst = bst * st.PercIcms / 100;
        if (st.PrecoMaxVenda > 0) {
            if (st.PrecoMaxVenda < p) {
                bst = 0;
                vst = 0;
            } else {
                bst = st.PrecoMaxVenda * q;
                vst = st.PrecoMaxVenda * q * st.PercIcms / 100 - st.PercIcms * Linha.TotalRateado / 100;
            }
        }
        vst = FArredonda(2, vst);
    }
    if (itemDocumento) {
        itemDocumento->SetQuantidade(q);
        itemDocumento->SetPrecoUnit(p);
        itemDocumento->SetDescontoVlr(0);
        itemDocumento->AliqIss = aliqIss;
        itemDocumento->SetVlrIcmsST(vst);
        itemDocumento->SetVlrBaseIcmsST(bst);
        const auto& cliente = motor_.Cabecalho().ClienteNota();
        itemDocumento->RetemPisCofins =
            cliente && consultasTributarias::FRetemPisCofins(op.GetTpoperacao().trimmed(), cliente->GetRetempisconfis().trimmed(),
                                       cliente->GetOptantesimples().trimmed(), cliente->GetCodsegmento().trimmed(),
                                       ehServico ? QStringLiteral("S") : QString(), conexao_);
    }
    const bool reducao = sim(op.GetIcmsbasereduzida()) && basePerc < 100 && aliqIcm > 0 && basePerc > 0;
    const double biss = aliqIss > 0 ? q * p - d : 0;

    const bool opIpi = sim(op.GetIpi());
    TNfsaidiDao::TItemNfVarPed item;
    item.CodEmpresa = dados_.CodEmpresa;
    item.NumNf = Nota.Nota;
    item.Serie = Nota.Serie;
    item.CodProd = Linha.CodProd;
    item.CodGrade = Linha.CodGrade;
    item.CodTribut = Linha.CodTribut;
    item.Quantidade = q;
    item.PrecoUnit = p;
    item.AliqIpi = opIpi ? Linha.AliqIPI : 0.0;
    item.ValorIpi = opIpi ? ipi : 0.0;
    item.AliqIcm = aliqIcm;
    item.BaseIcm = basePerc;
    item.CodCsosn = Linha.CSOSN;
    item.VlrBaseIcms = aliqIcm > 0 ? FArredonda(2, baseBruta * basePerc / 100) : 0.0;
    item.VlrIcms = aliqIcm > 0 && basePerc > 0 ? FArredonda(2, baseBruta * basePerc / 100 * aliqIcm / 100) : 0.0;
    item.PercBaseIcms = basePerc;
    item.AliqIcmsReducao = reducao ? aliqIcm : 0.0;
    item.VlrBaseIcmsReducao = reducao ? FArredonda(2, (q * p - d) * (100 - basePerc) / 100) : 0.0;
    item.VlrIcmsReducao = reducao ? FArredonda(2, (q * p - d) * (100 - basePerc) / 100 * aliqIcm / 100) : 0.0;
    item.AliqIss = aliqIss;
    item.PercRateioItem = Rateio * 100;
    item.TotDescItem = d;
    item.CFOP = cfop;
    item.PercBaseST = st.PercBase;
    item.PercIcmsST = st.PercIcms;
    item.PercIvaST = st.PercIVA;
    item.PercBaseRedST = st.PercBaseRedST;
    item.VlrBaseIcmsST = bst;
    item.VlrIcmsST = vst;
    item.CstPis = itemDocumento ? itemDocumento->CstPis : QString();
    item.ValorIss = aliqIss / 100 * biss;
    item.ValorBaseIss = biss;
    item.Pagina = paginaItem_;
    item.IdItem = ++Nota.Itens;
    TItemPendente pendente{std::move(item), Nota.Nota, Nota.Serie, Linha.CodProd, Linha.CodGrade};
    // Written once the run's lines are all in their invoices' documents.
    itensPendentes_.push_back(std::move(pendente));

    totalFaturado_ = FArredonda(2, totalFaturado_ + q * p);
    totalFaturado_ += -d + ipi + vst;
    if (freteSomaNota(dados_.IndiceTipoFrete))
        totalFaturado_ += f;
    totalFaturado_ = FArredonda(2, totalFaturado_ + a);
    if (aliqIss > 0) {
        const QString texto = QString::number(aliqIss);
        if (!Nota.AliquotasIss.split(QLatin1Char('/')).contains(texto))
            Nota.AliquotasIss = (Nota.AliquotasIss.isEmpty() ? texto : Nota.AliquotasIss + QLatin1Char('/') + texto)
                                    .left(10);
    }
    Nota.TotalNf += FArredondaFormato(2, FArredondaFormato(2, vst) + (q * p - d + ipi) + a);
    Nota.VlrIcm += FArredonda(2, aliqIcm / 100 * bicms);
    Nota.BaseIcm += FArredonda(2, bicms);
    Nota.BaseST += FArredonda(2, bst);
    Nota.VlrST += FArredonda(2, vst);
    Nota.Desconto += d;
    Nota.Despesa += Linha.OutrasDespesas;
    Nota.Frete += f;
    Nota.Seguro = seguro_;
    if (Linha.AliqIPI > 0)
        Nota.VlrIpi += ipi;
    if (aliqIss > 0) {
        Nota.VlrIss += (q * p - d) * aliqIss / 100;
        Nota.BaseIss += FArredondaFormato(2, q * p - d);
        Nota.AliqIss = aliqIss;
    }
}

void TFaturamentoNfVarPed::gravaItensPendentes()
{
    // An item without a PIS/COFINS entry in its document keeps the rates at
    // 0; the others take their document's figures at once. A goods item of
    // a goods invoice with no freight, expenses, discount or insurance to
    // spread takes its shares of them (all 0) too, so the spread has
    // nothing left to write on it. Each form of the statement is prepared
    // once for the run's items.
    TNfsaidiDao itens(conexao_);
    QHash<QString, QHash<QString, QVariantList>> porDocumento;
    const QHash<size_t, std::pair<double, double>> descontos = rateiaDescontoPendentes();
    const QHash<QString, double> fatoresRateio = fatoresRateioPendentes();
    for (size_t indice = 0; indice < itensPendentes_.size(); ++indice) {
        const TItemPendente& i = itensPendentes_[indice];
        const QString nota = i.Nota + QLatin1Char('|') + i.Serie;
        auto documento = porDocumento.find(nota);
        if (documento == porDocumento.end())
            documento = porDocumento.insert(nota, valoresPisCofinsNota(i.Nota, i.Serie));
        const auto entrada = documento->constFind(i.CodProd + QLatin1Char('|') + i.CodGrade);
        const auto dona = std::find_if(notas_.begin(), notas_.end(), [&](const TNotaFaturamentoNfVarPed& n) {
            return n.Nota == i.Nota && n.Serie == i.Serie;
        });
        const bool rateios = dona != notas_.end() &&
                             (dona->CodAtividade.isEmpty() || dona->CodAtividade == QLatin1String("PRODUTO")) &&
                             dona->Frete == 0 && dona->Despesa == 0 && dona->Desconto == 0 && dona->Seguro == 0 &&
                             !servico(i.CodProd);
        TNfsaidiDao::TItemNfVarPed todos = i.Item;
        if (const auto fator = fatoresRateio.constFind(nota); fator != fatoresRateio.constEnd()) {
            // The item's share of its invoice goes in with it, as the share
            // written after the commit would leave it.
            todos.PercRateioItem = todos.Quantidade * todos.PrecoUnit * *fator;
        }
        if (entrada != documento->constEnd()) {
            const QVariantList& v = *entrada;
            todos.CstPis = v[0].toString();
            todos.AliqPis = v[1].toDouble();
            todos.BasePis = v[2].toDouble();
            todos.VlrPis = v[3].toDouble();
            todos.CstCofins = v[4].toString();
            todos.AliqCofins = v[5].toDouble();
            todos.BaseCofins = v[6].toDouble();
            todos.VlrCofins = v[7].toDouble();
            pisCofinsGravados_.insert(chavePisCofins(dados_.CodEmpresa, i.Nota, i.Serie, i.CodProd, i.CodGrade), v);
        }
        const auto desconto = descontos.constFind(indice);
        if (desconto != descontos.constEnd()) {
            todos.DescRateado = desconto->first;
            todos.TotalRateado = desconto->second;
        }
        itens.InsereItemNfVarPed(todos, entrada != documento->constEnd(), rateios, desconto != descontos.constEnd());
        if (rateios)
            rateiosZerados_.insert(nota + QLatin1Char('|') + QString::number(i.Item.IdItem));
    }
    itensPendentes_.clear();
}

void TFaturamentoNfVarPed::PGravaCabecalhoNF(TNotaFaturamentoNfVarPed& Nota, TResultadoFaturamentoNfVarPed& Resultado)
{
    const TCdoperc& op = *operacao_;
    const bool produto = Nota.CodAtividade == QLatin1String("PRODUTO");
    const QString horaEmissao = relogio::agora().toString(QStringLiteral("HH:mm")) + QStringLiteral(":00");
    QString codPrazo;
    if (dados_.FormaPagamento) {
        codPrazo = dados_.FormaPagamento->GetCondicao().GetCodPrazo();
        if (codPrazo.isEmpty() && dados_.FormaPagamento->GetValorDinheiro() > 0)
            codPrazo = QStringLiteral("000");
    }
    double issRetido = 0;
    if (retencaoISS_) {
        issRetido = FArredondaFormato(2, Nota.VlrIss);
        Resultado.TotalISSRetido += FArredonda(2, Nota.VlrIss);
    }
    double totalNf = Nota.TotalNf - issRetido;
    totalNf += produto ? seguro_ : -Nota.VlrPisCofins;
    double aliqIrrf = 0;
    double irrf = 0;
    double baseIrrf = 0;
    const auto paratlm = TParametrosBO::getInstancia()->RetornaParatlm();
    const auto& cli = motor_.Cabecalho().ClienteNota();
    if (!produto && !Nota.CodAtividade.isEmpty() && cli && !sim(cli->GetOptantesimples()) &&
        cli->GetPessoa_fj() == QLatin1String("J") && paratlm) {
        aliqIrrf = paratlm->GetAliqirrf();
        baseIrrf = FArredondaFormato(2, totalNf + issRetido + Nota.VlrPisCofins);
        irrf = FArredondaFormato(2, baseIrrf * aliqIrrf / 100);
        if (paratlm->GetVlrminimoirrf() > irrf)
            irrf = 0;
        Resultado.TotalIRRFRetido += irrf;
        if (irrf > 0)
            totalNf -= irrf;
    }
    QString horaSaida = dados_.HoraSaida;
    if (!horaSaida.isEmpty() && horaSaida < horaEmissao.left(5))
        horaSaida = dados_.HoraSaida = horaEmissao.left(5);
    QString observacao = dados_.Observacao;
    if (irrf > 0)
        observacao += QStringLiteral("\r\nValor do IRRF: R$") + formatoBR::numero(irrf, 2);
    QString dadosAdic = dados_.DadosAdic;
    if (Nota.Serie != dados_.SerieServico) {
        QString mensagens;
        motor_.Textos().PMensagensTributarias(mensagens);
        if (!mensagens.isEmpty())
            dadosAdic += QLatin1Char(' ') + mensagens;
    }
    const QDate saida = QDate::fromString(dados_.DataSaida, QStringLiteral("dd/MM/yyyy"));
    // A goods invoice carries the screen's transport, weighed over its lines.
    TTranspnf transporte;
    if (produto)
        transporte = motor_.Cabecalho().PPreencheTransporte(Nota.Carga);
    bool aliqOk = false;
    const double aliqIssRetido = Nota.AliquotasIss.toDouble(&aliqOk);
    TNfsaidcDao::TCabecalhoNfVarPed c;
    c.CodEmpresa = dados_.CodEmpresa;
    c.NumNf = Nota.Nota;
    c.Serie = Nota.Serie;
    c.DataEmissao = dados_.DataEmissao;
    c.HoraEmissao = horaEmissao;
    c.CodCliente = dados_.CodCliente;
    c.CodOper = dados_.CodOper;
    c.CodTranspt = dados_.CodTranspt;
    c.CodPrazo = codPrazo;
    c.TotalIcm = Nota.VlrIcm;
    c.BaseIcm = Nota.BaseIcm;
    c.TotalIpi = Nota.VlrIpi;
    c.TotalIss = FArredondaFormato(2, Nota.VlrIss);
    c.BaseIss = Nota.BaseIss;
    c.AliquotasIss = Nota.AliqIss;
    c.TotalNf = totalNf;
    c.QtdVolumes = transporte.GetQtdvolumes();
    c.PesoBruto = transporte.GetPesobruto();
    c.PesoLiq = transporte.GetPesoliq();
    c.BaseSubstTrib = Nota.BaseST;
    c.TotalIcmsSubstTrib = Nota.VlrST;
    c.Nop = op.GetNop();
    c.TipoFrete = QString::number(dados_.IndiceTipoFrete + 1);
    c.Frete = Nota.Frete;
    c.FretePorConta = QString::number(dados_.IndiceTipoFrete + 1);
    c.DescontoVlr = Nota.Desconto;
    c.ValorIssRetido = issRetido;
    c.ValorBaseIssRetido = retencaoISS_ ? FArredonda(2, Nota.BaseIss) : 0.0;
    c.AliquotaIssRetido = retencaoISS_ && aliqOk ? aliqIssRetido : 0.0;
    c.OutrasDespesas = Nota.Despesa;
    c.Seguro = Nota.Seguro;
    c.AliqIrrf = aliqIrrf;
    c.Irrf = irrf;
    c.ValorBaseIrrf = baseIrrf;
    c.DataSaida = saida;
    c.HoraSaida = horaSaida;
    c.Observacao = observacao;
    c.DadosAdic = dadosAdic;
    TNfsaidcDao(conexao_).InsereCabecalhoNfVarPed(c);
    if (produto && !transporte.GetCodtransp().isEmpty()) {
        transporte.SetCodempresa(dados_.CodEmpresa);
        transporte.SetNumnf(Nota.Nota);
        transporte.SetSerie(Nota.Serie);
        TTranspnfDao(conexao_).Gravar(transporte);
    }
    totalFaturado_ += Nota.Despesa;
    // The header's own figures are taken; the sums of the next invoice start
    // from zero.
    Nota.TotalNf = totalNf;
}

void TFaturamentoNfVarPed::PGravaComplNFClienteAvulso(const QString& NumNf, const QString& Serie)
{
    const auto parafat = TParametrosBO::getInstancia()->RetornaParafat();
    if (!parafat || !sim(parafat->GetGeranfclienteav()) || dados_.CodCliente != parafat->GetClienteav().trimmed())
        return;
    const TClienteAvulsoNfVarPed& c = motor_.Cabecalho().ClienteAvulso();
    TComplnfDao(conexao_).InsereClienteAvulso(dados_.CodEmpresa, NumNf, Serie,
                                              {c.Nome, c.Endereco, c.Bairro, c.CodCidade, c.Estado, c.Fone, c.Cep,
                                               c.CgcCpf, c.InscEst, c.Numero, c.Complemento});
}

void TFaturamentoNfVarPed::PGravaNfEPedi(const QString& NumNf, const QString& Serie)
{
    TNfepediDao ligacoes(conexao_);
    for (const TPedidoFaturamentoNfVarPed& p : dados_.Pedidos)
        ligacoes.InsereLigacao(dados_.CodEmpresa, NumNf, Serie, p.CodPedido, p.TipoPedido, p.CodEmpresa);
}

void TFaturamentoNfVarPed::PRateiaTotalItensNota(const QString& NumNf, const QString& Serie)
{
    TNfsaidiDao itens(conexao_);
    const double totalItens = itens.TotalLiquidoItens(dados_.CodEmpresa, NumNf, Serie);
    if (totalItens <= 0)
        return;
    const auto [totalNf, issRetido] = TNfsaidcDao(conexao_).TotalEIssRetido(dados_.CodEmpresa, NumNf, Serie);
    double totalCab = totalNf;
    if (!(dados_.UsaNFe && !dados_.UsaNFSe))
        totalCab += issRetido;
    itens.RateiaTotalItens(dados_.CodEmpresa, NumNf, Serie, totalCab / totalItens);
}

void TFaturamentoNfVarPed::PRateiaDescontoItensNota(const QString& NumNf, const QString& Serie)
{
    // The header discount spread over the items by their value, the cents
    // left over on the last item.
    const auto cab = TNfsaidcDao(conexao_).Descontos(dados_.CodEmpresa, NumNf, Serie);
    if (!cab)
        return;
    TNfsaidiDao itens(conexao_);
    const std::vector<std::pair<int, double>> valores = itens.ValoresItens(dados_.CodEmpresa, NumNf, Serie);
    double soma = 0;
    for (const auto& [id, valor] : valores)
        soma += valor;
    if (valores.empty() || soma <= 0)
        return;
    const double desconto = cab->first + FArredondaFormato(2, soma * cab->second / 100);
    std::vector<double> somenteValores;
    for (const auto& [id, valor] : valores)
        somenteValores.push_back(valor);
    const std::vector<double> partes = partesDoDesconto(desconto, somenteValores, soma);
    for (size_t i = 0; i < valores.size(); ++i) {
        const double parte = partes[i];
        itens.AtualizaDescontoItem(dados_.CodEmpresa, NumNf, Serie, valores[i].first, parte,
                                   valores[i].second - parte);
    }
}

QHash<size_t, std::pair<double, double>> TFaturamentoNfVarPed::rateiaDescontoPendentes()
{
    // The same figures as PRateiaDescontoItensNota from the stored rows: the
    // header's discount value is the invoice's (its percentage is never
    // written, so 0), and the items are those written now, in the order of
    // their ids.
    QHash<size_t, std::pair<double, double>> partes;
    for (const TNotaFaturamentoNfVarPed& n : notas_) {
        std::vector<size_t> indices;
        std::vector<double> valores;
        double soma = 0;
        for (size_t i = 0; i < itensPendentes_.size(); ++i) {
            const TItemPendente& item = itensPendentes_[i];
            if (item.Nota != n.Nota || item.Serie != n.Serie)
                continue;
            const double q = item.Item.Quantidade, p = item.Item.PrecoUnit;
            indices.push_back(i);
            valores.push_back(q * p);
            soma += valores.back();
        }
        if (valores.empty() || soma <= 0)
            continue;
        const double desconto = n.Desconto + FArredondaFormato(2, soma * 0.0 / 100);
        const std::vector<double> parte = partesDoDesconto(desconto, valores, soma);
        for (size_t i = 0; i < valores.size(); ++i)
            partes.insert(indices[i], {parte[i], valores[i] - parte[i]});
        descontosRateados_.insert(n.Nota + QLatin1Char('|') + n.Serie);
    }
    return partes;
}

void TFaturamentoNfVarPed::carregaCabecalhosPedidos()
{
    cabecalhosPedidos_.clear();
    const auto semBrancosFinais = [](QString Texto) {
        while (Texto.endsWith(QLatin1Char(' ')))
            Texto.chop(1);
        return Texto;
    };
    // Each order's header by one statement prepared once for all of them.
    TPedidocDaoImpl cabecalhos(conexao_);
    for (const TPedidoFaturamentoNfVarPed& p : dados_.Pedidos) {
        if (cabecalhosPedidos_.contains(TCacheExecucao::ChaveDeColunas({p.CodEmpresa, p.TipoPedido, p.CodPedido})))
            continue;
        const std::optional<TPedidocDaoImpl::TValoresFaturamento> lido =
            cabecalhos.ValoresFaturamento(p.CodEmpresa, p.TipoPedido, p.CodPedido);
        if (!lido)
            continue;
        const QString chave = TCacheExecucao::ChaveDeColunas({lido->CodEmpresa, lido->TipoPedido, lido->CodPedido});
        if (cabecalhosPedidos_.contains(chave))
            continue;
        TCabecalhoPedido c;
        c.CodCliente = lido->CodCliente;
        c.Faturado = semBrancosFinais(lido->Faturado);
        c.Seguro = lido->Seguro;
        c.DescontoVlr = lido->DescontoVlr;
        c.DescontoTroca = lido->DescontoTroca;
        c.DescontoPerc = lido->DescontoPerc;
        c.Frete = lido->Frete;
        c.OutrasDespesas = lido->OutrasDespesas;
        cabecalhosPedidos_.insert(chave, c);
    }
    cabecalhosLidos_ = true;
}

void TFaturamentoNfVarPed::carregaItensPedidos()
{
    itensPedidos_.clear();
    itensLidos_ = false;
    // The Simples adjustment rewrites an order's tax codes just before its
    // items are accumulated: that run reads each order's items in its turn.
    if (dados_.UsaNFe && dados_.Simples && operacao_ && operacao_->GetNfeajuste().trimmed() != QLatin1String("1"))
        return;
    const auto& pedidos = dados_.Pedidos;
    const auto servicos = [&](const TPedidoFaturamentoNfVarPed& p) {
        return p.TipoPedido == QLatin1String("65") || dados_.UsaNFSe;
    };
    // The product joins only for the filter of services (one row at most
    // per item).
    const bool juntaProduto = std::any_of(pedidos.begin(), pedidos.end(), servicos);
    // Each order once, by one statement prepared once for all of them; an
    // order's items by sequence and item, ascending, a null first, as the
    // server sorts.
    const std::vector<const TPedidoFaturamentoNfVarPed*> distintos = pedidosDistintos(pedidos);
    TConsultasFaturamentoNfVarPed consultas(conexao_);
    using TLido = TConsultasFaturamentoNfVarPed::TItemPedidoLido;
    const auto antes = [](bool NuloA, double A, bool NuloB, double B) {
        if (NuloA || NuloB)
            return NuloA && !NuloB;
        return A < B;
    };
    std::vector<TLido> lidos;
    for (const TPedidoFaturamentoNfVarPed* p : distintos) {
        lidos = consultas.ItensFaturaveis(juntaProduto, p->CodEmpresa, p->TipoPedido, p->CodPedido, servicos(*p));
        if (lidos.empty())
            continue;
        std::stable_sort(lidos.begin(), lidos.end(), [&](const TLido& A, const TLido& B) {
            if (antes(A.SemSequencia, A.Sequencia, B.SemSequencia, B.Sequencia))
                return true;
            if (antes(B.SemSequencia, B.Sequencia, A.SemSequencia, A.Sequencia))
                return false;
            return antes(A.SemId, A.Id, B.SemId, B.Id);
        });
        std::vector<TItemPedidoLido>& destino =
            itensPedidos_[TCacheExecucao::ChaveDeColunas({p->CodEmpresa, p->TipoPedido, p->CodPedido})];
        for (TLido& l : lidos)
            destino.push_back(std::move(l.Item));
    }
    itensLidos_ = true;
}

std::vector<TFaturamentoNfVarPed::TItemPedidoLido> TFaturamentoNfVarPed::itensDoPedido(
    const TPedidoFaturamentoNfVarPed& Pedido)
{
    std::vector<TItemPedidoLido> itens;
    if (itensLidos_) {
        const auto lidos =
            itensPedidos_.find(TCacheExecucao::ChaveDeColunas({Pedido.CodEmpresa, Pedido.TipoPedido, Pedido.CodPedido}));
        if (lidos != itensPedidos_.end()) {
            itens = std::move(*lidos);
            itensPedidos_.erase(lidos);
        }
        // An order the run's read did not see has no billable item, or
        // was taken already and is read again.
        if (!itens.empty())
            return itens;
    }
    const bool servicos = Pedido.TipoPedido == QLatin1String("65") || dados_.UsaNFSe;
    return TConsultasFaturamentoNfVarPed(conexao_).ItensDoPedido(servicos, Pedido.CodEmpresa, Pedido.TipoPedido,
                                                                 Pedido.CodPedido);
}

void TFaturamentoNfVarPed::carregaReceberPedidos()
{
    receberPedidos_.clear();
    osPedidos_.clear();
    receberLidos_ = false;
    if (!operacao_ || !sim(operacao_->GetGerarec()))
        return;
    // Each by one statement prepared once for all the orders.
    QSet<QString> documentosLidos;
    TDocurecDao receber(conexao_);
    for (const TPedidoFaturamentoNfVarPed& p : dados_.Pedidos) {
        const QString documento = p.TipoPedido + p.CodPedido;
        // An order listed twice has its documents once.
        const qsizetype lidos = documentosLidos.size();
        documentosLidos.insert(TCacheExecucao::ChaveDeColunas({p.CodEmpresa, documento}));
        if (documentosLidos.size() == lidos)
            continue;
        for (const TDocurecDao::TDocumentoReceber& d : receber.DocumentosOrigem(p.CodEmpresa, documento))
            receberPedidos_[TCacheExecucao::ChaveDeColunas({d.CodEmpresa, d.NumDocOrig})].push_back(
                {d.CodCliente, d.TipoDocto, d.CodDocto});
    }
    // The service order closed into each order without receivables of its
    // own.
    TConsultasFaturamentoNfVarPed consultas(conexao_);
    for (const TPedidoFaturamentoNfVarPed& p : dados_.Pedidos) {
        if (receberPedidos_.contains(TCacheExecucao::ChaveDeColunas({p.CodEmpresa, p.TipoPedido + p.CodPedido})))
            continue;
        for (const TConsultasFaturamentoNfVarPed::TOSPedido& os :
             consultas.OSDoPedido(dados_.CodCliente, p.CodEmpresa, p.TipoPedido, p.CodPedido)) {
            const QString chave = TCacheExecucao::ChaveDeColunas({os.CodEmpresa, os.TipoPedido, os.CodPedido});
            if (!osPedidos_.contains(chave))
                osPedidos_.insert(chave, os.IdOS);
        }
    }
    receberLidos_ = true;
}

std::vector<TFaturamentoNfVarPed::TReceberPedido> TFaturamentoNfVarPed::receberDoDocumento(const QString& CodEmpresa,
                                                                                           const QString& NumDocOrig)
{
    std::vector<TReceberPedido> docs;
    for (const TDocurecDao::TDocumentoReceber& d : TDocurecDao(conexao_).ChavesDocumentosOrigem(CodEmpresa, NumDocOrig))
        docs.push_back({d.CodCliente, d.TipoDocto, d.CodDocto});
    return docs;
}

const TFaturamentoNfVarPed::TCabecalhoPedido* TFaturamentoNfVarPed::cabecalhoPedido(const QString& CodEmpresa,
                                                                                   const QString& TipoPedido,
                                                                                   const QString& CodPedido) const
{
    if (!cabecalhosLidos_)
        return nullptr;
    const auto c = cabecalhosPedidos_.constFind(TCacheExecucao::ChaveDeColunas({CodEmpresa, TipoPedido, CodPedido}));
    return c == cabecalhosPedidos_.constEnd() ? nullptr : &*c;
}

// --- receivables, payments and cash ------------------------------------------

QString TFaturamentoNfVarPed::TipoDoctoReceber() const
{
    const auto parafat = TParametrosBO::getInstancia()->RetornaParafat();
    const auto paranf = TParametrosBO::getInstancia()->RetornaParanf();
    QString tipo = parafat ? parafat->GetTipodoctonf().trimmed() : QString();
    const QString tipoServico = paranf ? paranf->GetTipodoctonfs().trimmed() : QString();
    const QString tpOperacao = operacao_ ? operacao_->GetTpoperacao().trimmed() : QString();
    const bool geraServico = std::any_of(notas_.begin(), notas_.end(), [](const TNotaFaturamentoNfVarPed& n) {
        return n.CodAtividade != QLatin1String("PRODUTO");
    });
    if ((tpOperacao == QLatin1String("1") && !tipoServico.isEmpty()) ||
        (geraServico && notaProduto_.isEmpty() && tpOperacao == QLatin1String("4")))
        tipo = tipoServico;
    if (tipo.isEmpty())
        tipo = QStringLiteral("NF");
    if (dados_.FormaPagamento && !dados_.FormaPagamento->GetCondicao().GetTipoDocto().trimmed().isEmpty())
        tipo = dados_.FormaPagamento->GetCondicao().GetTipoDocto().trimmed();
    return tipo;
}

void TFaturamentoNfVarPed::PGeraContasReceber(const QString& NumDocumento, const QString& TipoPedido,
                                              const QString& TipoDocto, quint8 Tipo, const QString& CodVinculo,
                                              double Valor, const QString& Sufixo,
                                              const TResultadoFaturamentoNfVarPed& Resultado)
{
    if (!dados_.FormaPagamento)
        return;
    const TFormaPagamentoMovanta& f = *dados_.FormaPagamento;
    const TCondicaoPagamento& origem = f.GetCondicao();
    TCondicaoPagamento c;
    c.SetTipoGeracao(Tipo);
    c.SetNumDocumento(NumDocumento);
    c.SetCodPedido(NumDocumento);
    c.SetTipoPedido(TipoPedido);
    c.SetTipoDocto(TipoDocto);
    c.SetCodPrazo(origem.GetCodPrazo());
    const bool informadas = Tipo == 0 && origem.GetParcelas() && origem.GetParcelas()->Count() > 0;
    if (informadas) {
        auto parcelas = std::make_unique<TColParcelas>();
        for (int i = 0; i < origem.GetParcelas()->Count(); ++i) {
            const TParcelas* p = origem.GetParcelas()->GetItem(i);
            auto nova = std::make_unique<TParcelas>();
            nova->SetVencimento(p->GetVencimento());
            nova->SetValor(p->GetValor());
            parcelas->Adicionar(nova.release());
        }
        c.SetParcelas(std::move(parcelas));
    }
    double deducao = informadas ? Resultado.TotalIRRFRetido : 0;
    if (Tipo == 0) {
        // The whole payment on the term: the invoiced total is what is owed.
        double valor = origem.GetValorTotal();
        if (dados_.EmitirNF && valor > 0 && f.GetValorCredito() == 0 && f.GetValorDinheiro() == 0 &&
            f.GetValorConvenio() == 0 && f.GetValorCheque() == 0 && f.GetValorChequePreDatado() == 0 &&
            f.GetValorFinanciamento() == 0 && f.GetValorBanco() == 0)
            valor = totalFaturado_ + seguro_;
        c.SetValorTotal(valor);
        if (Resultado.RetencaoISS)
            deducao += Resultado.TotalISSRetido;
    } else if (Tipo == 2) {
        const TFormaFinanciamento& fin = f.Financiamento();
        c.SetCodVinculo(fin.GetCodFinanceira());
        c.SetCodPlanoVinculo(fin.GetCodPlano());
        c.SetCodFormaVinculo(fin.GetCodFormaVinculo());
        c.SetValorTac(fin.GetTac());
        c.SetValorTacLoja(fin.GetTacLoja());
        c.SetValorSeguro(fin.GetSeguroFinanciamento());
        c.SetValorTotal(fin.GetValorFinanciado());
        c.SetTipoDocto(QString());
    } else {
        c.SetCodVinculo(CodVinculo);
        c.SetValorTotal(Valor);
        c.SetNumDocumento(NumDocumento + Sufixo);
    }
    c.SetObservacao(QStringLiteral("Ref. Nota VP ") + dados_.NumerNf + QLatin1Char('/') + dados_.Serie +
                    QStringLiteral(" do dia ") + dados_.DataEmissao.toString(QStringLiteral("dd/MM/yyyy")));
    c.SetCodEmpresa(dados_.CodEmpresa);
    c.SetCodCliente(dados_.CodCliente);
    c.SetDtMovimento(dados_.DataMovimento);
    c.SetUsuario(dados_.Usuario);
    c.SetCodOper(dados_.CodOper);
    c.SetDtEmissao(dados_.DataEmissao);
    if (informadas && c.GetParcelas()->Count() > 0) {
        // The given installments add up to the total in whole cents, the
        // last taking what the others leave; the withheld taxes come off
        // each in equal parts.
        TColParcelas& ps = *c.GetParcelas();
        const int n = ps.Count();
        const double dif = FArredondaFormato(2, c.GetValorTotal()) - FArredondaFormato(2, ps.ValorTotal());
        double dado = 0;
        for (int i = 0; i < n; ++i) {
            TParcelas* p = ps.GetItem(i);
            const double parte = i + 1 < n ? FTruncaDecimais(2, dif / n) : dif - dado;
            dado += parte;
            p->SetValor(p->GetValor() + parte - FArredondaFormato(2, deducao / n));
        }
        c.SetValorTotal(ps.ValorTotal());
    }
    if (c.GetValorTotal() <= 0)
        return;
    TCondicaoPagamentoDAO dao(conexao_);
    dao.GerarContasReceber(c, 0, false);
    if (const TColParcelas* ps = c.GetParcelas())
        for (int i = 0; i < ps->Count(); ++i) {
            const TParcelas* p = ps->GetItem(i);
            vencimentos_ += p->GetCodDocto() + QLatin1Char(' ') +
                            p->GetVencimento().toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" R$") +
                            formatoBR::numero(p->GetValor(), 2) + QStringLiteral(" / ");
        }
}

void TFaturamentoNfVarPed::PGeraReceberConvenios(const QString& NumDocumento, const QString& TipoPedido,
                                                 const TResultadoFaturamentoNfVarPed& Resultado,
                                                 const QString& TipoDocto)
{
    if (!dados_.FormaPagamento)
        return;
    const TFormaConvenio& convenios = dados_.FormaPagamento->Convenios();
    for (int i = 0; i < convenios.Count(); ++i) {
        const TFormaConvenio* linha = convenios.GetItem(i);
        if (linha->GetValorTotal() > 0)
            PGeraContasReceber(NumDocumento, TipoPedido, TipoDocto, 1, linha->GetCodConvenio(),
                               linha->GetValorTotal(), QString::number(i + 1).rightJustified(2, QLatin1Char('0')),
                               Resultado);
    }
}

// The receivables of every kind the payment holds under one document.
void TFaturamentoNfVarPed::geraReceberTodos(const QString& NumDocumento, const QString& TipoPedido,
                                            const QString& TipoDocto, const TResultadoFaturamentoNfVarPed& Resultado)
{
    PGeraContasReceber(NumDocumento, TipoPedido, TipoDocto, 0, QString(), 0, QString(), Resultado);
    if (dados_.FormaPagamento && !dados_.FormaPagamento->Financiamento().GetCodFinanceira().isEmpty())
        PGeraContasReceber(NumDocumento, TipoPedido, TipoDocto, 2, QString(), 0, QString(), Resultado);
    PGeraReceberConvenios(NumDocumento, TipoPedido, Resultado, TipoDocto);
}

void TFaturamentoNfVarPed::PGeraContasReceber(const QString& CodPedido, double TotalFaturado)
{
    totalFaturado_ = TotalFaturado;
    geraReceberTodos(CodPedido, QStringLiteral("51"), TipoDoctoReceber(), TResultadoFaturamentoNfVarPed{});
}

void TFaturamentoNfVarPed::PGravaFormasPagamento(const QString& NumDocumento, const QString& TipoPedido,
                                                 const QString& Serie)
{
    if (!dados_.FormaPagamento)
        return;
    try {
        TFormaPagamentoMovanta& forma = *dados_.FormaPagamento;
        TFormaPagamentoMovantaDAO dao(conexao_);
        dao.GravarEncefatVariosPedidos(dados_.CodEmpresa, Serie, NumDocumento, QString(), forma);
        dao.GravarAproveitamentoCredito(dados_.CodEmpresa, TipoPedido, NumDocumento, dados_.Usuario, forma);
        TFormaConvenioDAO(conexao_).GravarConvEncefatVarPed(dados_.CodEmpresa, NumDocumento, Serie,
                                                            forma.Convenios());
        if (!operacao_ || operacao_->GetIntpredata().trimmed() != QLatin1String("1"))
            TFormaChequeDAO(conexao_).GravarCheques(dados_.CodEmpresa, {}, {}, TipoPedido, NumDocumento,
                                                    dados_.Usuario, forma, QStringLiteral("NF"));
        if (!operacao_ || operacao_->GetIntban().trimmed() != QLatin1String("1"))
            TFormaBancoDAO(conexao_).GravarDepositos(dados_.CodEmpresa, dados_.CodEmpresa, TipoPedido, NumDocumento,
                                                     dados_.Usuario, NumDocumento, forma, dados_.DataMovimento);
        TFormaFinanciamentoDAO(conexao_).GravarFinanciamento(dados_.CodEmpresa, TipoPedido, NumDocumento,
                                                            forma.Financiamento());
    } catch (const std::exception& e) {
        throw Exception(MensagemDe(e));
    }
}

bool TFaturamentoNfVarPed::FGeraCaixaOperacao(const QString& IntCxa)
{
    const QString intCxa = IntCxa.trimmed();
    if (intCxa == QLatin1String("1")) {
        // The question box of this case comes with the shared dialogs; a
        // billing that would have to ask it is declined.
        const auto paratlm = TParametrosBO::getInstancia()->RetornaParatlm();
        if (paratlm && sim(paratlm->GetExibirmsgtelavarpedintcaixa()) &&
            !TMessageUtil::Confirmar(QStringLiteral(
                "O tipo de operação não está configurado para integrar com o caixa.\rPortanto não será gerado "
                "movimentações de caixa para essa nota.\r\rDeseja continuar ?")))
            throw Exception(QStringLiteral("Operação cancelada pelo usuário."));
        return false;
    }
    if (!intCxa.startsWith(QLatin1Char('2')) && !intCxa.startsWith(QLatin1Char('3')))
        return false;
    return !intCxa.startsWith(QLatin1Char('3')) ||
           TMessageUtil::Confirmar(QStringLiteral("Deseja gerar movimentação de caixa para esta nota?"));
}

void TFaturamentoNfVarPed::PGeraMovimentoCaixa(const QString& NumNF, const QString& Serie)
{
    if (!FGeraCaixaOperacao(operacao_ ? operacao_->GetIntcxa() : QString()))
        return;
    const auto paratlm = TParametrosBO::getInstancia()->RetornaParatlm();
    const TFormaPagamentoMovanta* f = dados_.FormaPagamento;
    const TCondicaoPagamento* cond = f ? &f->GetCondicao() : nullptr;
    // A run whose documents are all electronic moves the cash of the
    // payment: its total, and a cash sale's value only when the invoice
    // parameters say so.
    const bool eletronica = execucaoEletronica();
    double valor = 0;
    bool caixaTotal = false;
    if (cond && !cond->GetCodPrazo().isEmpty()) {
        caixaTotal = sim(TCondpagDaoImpl(conexao_).GeraCaixaTotal(cond->GetCodPrazo()));
    }
    if (paratlm && sim(paratlm->GetGeracxatodasnfvarped())) {
        valor = eletronica && f ? f->GetValorTotal() : totalFaturado_;
    } else if (caixaTotal && f) {
        valor = f->GetValorTotal();
    } else if (cond) {
        const auto paranf = TParametrosBO::getInstancia()->RetornaParanf();
        if (cond->GetCodPrazo() == QLatin1String("000"))
            valor = !eletronica || (paranf && sim(paranf->GetGerarctacxapgtovista())) ? cond->GetValorTotal() : 0;
        else if (cond->GetParcelas() && cond->GetParcelas()->Count() > 0 &&
                 cond->GetParcelas()->GetItem(0)->GetVencimento() == dados_.DataMovimento)
            valor = cond->GetParcelas()->GetItem(0)->GetValor();
        if (f->GetValorDinheiro() > 0)
            valor += f->GetValorDinheiro();
    }
    for (const TPedidoFaturamentoNfVarPed& p : dados_.Pedidos)
        TMovimenDao(conexao_).ExcluiPorOrigem(p.TipoPedido + p.CodPedido);
    if (valor == 0)
        return;
    const auto parafat = TParametrosBO::getInstancia()->RetornaParafat();
    const QString conta = parafat ? parafat->GetCtacxavdvista().trimmed() : QString();
    if (conta.isEmpty())
        throw Exception(QStringLiteral("Você optou por gerar caixa e nenhuma conta caixa foi informada nos parâmetros."));
    const auto periodo = TPericxaDao(conexao_).Periodo(dados_.CodEmpresa);
    if (!periodo || periodo->first > dados_.DataEmissao || periodo->second < dados_.DataEmissao) {
        if (eletronica)
            throw Exception(QStringLiteral(
                "Esta operação gera caixa, mas a data do pedido está \rfora do período de lançamentos definido no "
                "sistema de caixa!\rCaso necessário mude a data em Caixa -> movimento -> período de lançamentos."));
        QString msg;
        FMensagemPeriodoCaixa(msg);
        throw Exception(msg);
    }
    QString numOrd;
    try {
        TCondicaoPagamentoDAO(conexao_).GerarNumOrd(numOrd);
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Ocorreu um erro ao retornar NUMORD:\rMotivo: ") + MensagemDe(e));
    }
    const QString filialCaixa = parafat && !parafat->GetCodempcxanf().trimmed().isEmpty()
                                    ? parafat->GetCodempcxanf().trimmed()
                                    : dados_.CodEmpresa;
    TMovimen m;
    m.SetCodempresa(filialCaixa);
    m.SetContacx(conta);
    m.SetHistorico((eletronica ? QStringLiteral("Ref. Nota ") + NumNF + QLatin1Char('/') + Serie
                               : QStringLiteral("Ref. Nota VP") + NumNF) +
                   QStringLiteral(" do dia ") + dados_.DataEmissao.toString(QStringLiteral("dd/MM/yyyy")));
    m.SetNumord(numOrd);
    m.SetDc(QStringLiteral("C"));
    m.SetNumdocorig(QStringLiteral("VP") + NumNF + Serie);
    m.SetLancavulso(QStringLiteral("N"));
    m.SetCodempresadespesa(dados_.CodEmpresa);
    m.SetSimulado(QStringLiteral("N"));
    m.SetDt_movimento(dados_.DataEmissao.startOfDay());
    m.SetValormov(valor);
    TMovimenDao(conexao_).Inserir(m);
}

void TFaturamentoNfVarPed::PGravaPosNota(const TResultadoFaturamentoNfVarPed& Resultado)
{
    if (posNota_)
        return;
    const QString tipoDocto = TipoDoctoReceber();
    if (operacao_ && sim(operacao_->GetGerarec()))
        geraReceberTodos(dados_.NumerNf, QStringLiteral("VP"), tipoDocto, Resultado);
    PGravaFormasPagamento(dados_.NumerNf, QStringLiteral("VP"), dados_.Serie);
    if (dados_.EmitirNF && (dados_.UsaNFe || dados_.UsaNFSe) && !notasServico_.isEmpty() && !notaProduto_.isEmpty()) {
        for (const TNotaFaturamentoNfVarPed& n : notas_) {
            QString texto;
            if (!dados_.DadosAdic.isEmpty())
                texto = TNfsaidcDao(conexao_).DadosAdicionais(dados_.CodEmpresa, n.Nota, n.Serie) +
                        QLatin1Char(' ');
            if (n.CodAtividade == QLatin1String("PRODUTO") && dados_.UsaNFe)
                texto += QStringLiteral("OBS: Esta NF-e vinculada a(s) nota(s) fiscal(is) de servico ") +
                         notasServico_.chopped(2);
            else if (dados_.UsaNFSe && dados_.UsaNFe)
                texto += QStringLiteral("OBS: Esta NFS-e vinculada a nota fiscal eletronica ") + notaProduto_;
            else
                continue;
            if (!vencimentos_.isEmpty())
                texto = (texto + QStringLiteral(" tem o(s) seguinte(s) vencimento(s): ") + vencimentos_)
                            .trimmed()
                            .chopped(2);
            TNfsaidcDao(conexao_).AtualizaDadosAdicionais(dados_.CodEmpresa, n.Nota, n.Serie, texto);
        }
    }
    const auto paranf = TParametrosBO::getInstancia()->RetornaParanf();
    if (dados_.DescricoesCarregadas && paranf && sim(paranf->GetProduto3descricoes())) {
        descricoesAlteradas([&](const TDescricaoAlteradaNfVarPed& d) {
            TPrdncadnfDao(conexao_).Insere(dados_.CodEmpresa, dados_.NumerNf, dados_.Serie, d.CodProd, d.Descricao,
                                           d.Referencia);
            return true;
        });
    }
    PGeraMovimentoCaixa(dados_.NumerNf, dados_.Serie);
    posNota_ = true;
}

QHash<QString, double> TFaturamentoNfVarPed::fatoresRateioPendentes() const
{
    // By invoice, the factor that turns an item's value into its share of
    // the invoice's value; only where every value is positive or zero and
    // their sum is positive, so the sum the database takes is positive too.
    QHash<QString, double> somas;
    QSet<QString> negativos;
    for (const TItemPendente& i : itensPendentes_) {
        const double q = i.Item.Quantidade, p = i.Item.PrecoUnit;
        const QString nota = i.Nota + QLatin1Char('|') + i.Serie;
        if (q * p < 0)
            negativos.insert(nota);
        somas[nota] += q * p;
    }
    QHash<QString, double> fatores;
    for (auto s = somas.constBegin(); s != somas.constEnd(); ++s)
        if (s.value() > 0 && !negativos.contains(s.key()))
            fatores.insert(s.key(), 100.0 / s.value());
    return fatores;
}

void TFaturamentoNfVarPed::PGravaPercRateioItens()
{
    // Keyed by item: several items of one product each keep their own share.
    TNfsaidiDao itens(conexao_);
    for (const TNotaFaturamentoNfVarPed& n : notas_) {
        const double s = itens.TotalBrutoItens(dados_.CodEmpresa, n.Nota, n.Serie);
        if (s <= 0)
            continue;
        // The items mostly went in with this share already: only the others
        // are written.
        itens.GravaPercRateioItens(dados_.CodEmpresa, n.Nota, n.Serie, 100.0 / s);
    }
}
