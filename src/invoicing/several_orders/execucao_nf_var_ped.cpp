// The billing run of the several-orders screen: the checks, the billing
// transaction (the invoices on paper, or the merged order when no invoice
// is issued) and what follows its commit.

#include "model/pedidos/pedido/pedidoc.h"
#include "core/funcoes/relogio.h"
#include "core/db/cache_execucao.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/registro.h"
#include "core/interface/relatorios/lista_inconsistencias.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/sessao_atual.h"
#include "core/sessao/valores_login.h"
#include "core/texto/formato_br.h"
#include "invoicing/issuing/run/execucao_fatura.h"
#include "invoicing/issuing/base/unidade_faturamento.h"
#include "invoicing/several_orders/checks/cabecalho_nf_var_ped.h"
#include "invoicing/several_orders/checks/checagens_nf_var_ped.h"
#include "invoicing/several_orders/closing/encerramento_nf_var_ped.h"
#include "invoicing/several_orders/closing/textos_nf_var_ped.h"
#include "invoicing/several_orders/engine/conexao_nf_var_ped.h"
#include "invoicing/several_orders/engine/consultas_nf_var_ped.h"
#include "invoicing/several_orders/engine/dialogos_nf_var_ped.h"
#include "invoicing/documents/documento_bo.h"
#include "invoicing/several_orders/billing/faturamento_nf_var_ped.h"
#include "invoicing/several_orders/engine/motor_nf_var_ped.h"
#include "invoicing/documents/nf_varios_pedidos_bo.h"
#include "invoicing/several_orders/billing/pedido_agrupado_nf_var_ped.h"
#include "invoicing/several_orders/electronic/transmissao_nf_var_ped.h"
#include "invoicing/several_orders/engine/selecao_nf_var_ped.h"
#include "invoicing/several_orders/engine/visao_nf_var_ped.h"
#include "model/fiscal/emissao/dados_emissao_filial.h"
#include "model/pagamentos/formas/condicao_pagamento.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/venda/venda_bo.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/paranfe.h"
#include "params/parametros_bo.h"
#include "params/vendas/paratlm.h"
#include "refdata/filiais/filiais.h"
#include "refdata/filiais/filiais_dao.h"

#include <optional>

namespace nfvarped_cabecalho {
// A masked date or time holding nothing but its mask.
bool soMascara(const QString& Texto);
}  // namespace nfvarped_cabecalho

TDadosFaturamentoNfVarPed TMotorNfVarPed::FDadosFaturamento()
{
    TDadosFaturamentoNfVarPed d;
    d.CodEmpresa = sessaoAtual::codigoFilial();
    for (const TLinhaPedidoNfVarPed& l : pedidos_)
        if (l.Selecionado == 1)
            d.Pedidos.push_back(
                {l.Codempresa, l.Tipopedido, l.Codpedido, l.Totalsemdesconto, l.Totalpedido, l.Valoracrescimo});
    d.TotalSelecionados = TotalSelecionados_;
    d.NumerNf = v_.Texto(QStringLiteral("NumerNf")).trimmed();
    d.Serie = v_.Texto(QStringLiteral("Serie")).trimmed();
    d.SerieServico = TFiliaisDao(conexaoNfVarPed()).RetornaSerieServico(d.CodEmpresa);
    if (d.SerieServico.isEmpty())
        d.SerieServico = QStringLiteral("A");
    d.CodOper = v_.Texto(QStringLiteral("CodOper")).trimmed();
    d.CodCliente = v_.Texto(QStringLiteral("CodCliente")).trimmed();
    d.TodasFiliais = v_.Texto(QStringLiteral("CbSelecionaFiliais")) == QLatin1String("S");
    d.IndiceTipoFrete = v_.Indice(QStringLiteral("cbTipoFrete"));
    d.DescontoVlr = valorCampo(QStringLiteral("DescontoVlr"));
    d.OutrasDespesas = valorCampo(QStringLiteral("OutrasDespesas"));
    d.EmitirNF = v_.Texto(QStringLiteral("CheckImprimir")) == QLatin1String("S");
    d.UsaNFe = UsaNFe_;
    d.UsaNFSe = UsaNFSe_;
    const auto paranfe = TParametrosBO::getInstancia()->RetornaParanfe(d.CodEmpresa);
    d.ServicoEmFormulario = paranfe && paranfe->GetNfservformcont() == QLatin1String("S");
    d.AmbienteProducao = Selecao().FAmbienteProducao();
    d.Simples = TDadosEmissaoFilial::FRetornaCRT(conexaoNfVarPed(), d.CodEmpresa) == QLatin1String("1");
    const QDate hoje = relogio::agora().date();
    d.DataEmissao = QDate::fromString(v_.Texto(QStringLiteral("Dt_Emissao")).trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!d.DataEmissao.isValid())
        d.DataEmissao = hoje;
    d.DataMovimento = QDate::fromString(ValoresLogin().DataMovimento, QStringLiteral("dd/MM/yyyy"));
    if (!d.DataMovimento.isValid())
        d.DataMovimento = hoje;
    const QString saida = v_.Texto(QStringLiteral("DataSaida"));
    d.DataSaida = nfvarped_cabecalho::soMascara(saida) ? QString() : saida.trimmed();
    const QString hora = v_.Texto(QStringLiteral("HoraSaida"));
    d.HoraSaida = nfvarped_cabecalho::soMascara(hora) ? QString() : hora.trimmed();
    d.CodTranspt = v_.Texto(QStringLiteral("CodTranspt")).trimmed();
    d.Observacao = v_.Texto(QStringLiteral("Observacao"));
    d.DadosAdic = v_.Texto(QStringLiteral("DadosAdic"));
    d.Usuario = sessaoAtual::nomeUsuario();
    d.DescricoesCarregadas = !Encerramento().ItensVisualizados().empty();
    for (const TItemVisualizadoNfVarPed& i : Encerramento().ItensVisualizados())
        d.Descricoes.push_back({i.Codigo, i.Referencia, i.Descricao, i.Descricao2, i.Descricao3,
                                i.ReferenciaCadastro, i.DescricaoCadastro});
    d.FormaPagamento = Encerramento().FormaPagamento().get();
    return d;
}

void TMotorNfVarPed::BtFaturaClick(IDialogosNfVarPed& Dialogos)
{
    QString texto = v_.Texto(QStringLiteral("DadosAdic")).trimmed();
    texto.replace(QChar(0x2014), QLatin1Char('-'));
    texto = texto.trimmed();
    texto.replace(QChar(0x2013), QLatin1Char('-'));
    v_.DefinirTexto(QStringLiteral("DadosAdic"), texto);
    PExecutaFaturamento(Dialogos);
}

bool TMotorNfVarPed::FValidaFaturamento(IDialogosNfVarPed& Dialogos)
{
    try {
        if (!PedidosCarregados_ || PedidosCarregados_->Count() == 0 || QtdeSelecionados_ == 0) {
            TMessageUtil::MostrarAlerta(QStringLiteral("É necessário encerrar a seleção dos pedidos e informar as "
                                                       "formas de pagamento antes de faturar."));
            return false;
        }
        // The selection is still the user's: another station may not have
        // taken an order since the closing.
        const QString usuario = sessaoAtual::nomeUsuario();
        QString emUso;
        for (const TLinhaPedidoNfVarPed& l : pedidos_)
            if (l.Selecionado == 1 && TNFVariosPedidosBO::getInstancia()->PedidoSelecionadoOutroUsuario(
                                          usuario, l.Codempresa, l.Tipopedido, l.Codpedido))
                emUso += l.Tipopedido + QLatin1Char('/') + l.Codpedido + QLatin1Char('\r');
        if (!emUso.isEmpty()) {
            TMessageUtil::MostrarAlerta(QStringLiteral("Os seguintes pedidos estão em uso por outros usuários:\r") +
                                        emUso + QStringLiteral("\rNão será possível faturar."));
            return false;
        }
        const std::unique_ptr<TCdoperc> operacao =
            TDocumentoBO::getInstancia()->RetornaOperacao(v_.Texto(QStringLiteral("CodOper")).trimmed());
        const bool emitir = v_.Texto(QStringLiteral("CheckImprimir")) == QLatin1String("S");
        if (operacao && operacao->GetTpoperacao().trimmed() == QLatin1String("1") &&
            Checagens().FValidaRetencaoISSMEI())
            return false;
        // A return CFOP of the operation warns once; the billing goes on.
        if (operacao) {
            const QString nop = operacao->GetNop();
            const QString nop2 = operacao->GetNop2();
            for (const QString& cfop : {nop.mid(0, 4), nop.mid(5, 4), nop2.mid(0, 4), nop2.mid(5, 4)})
                if (!Checagens().FValidaCFOPDevolucao(cfop, *operacao))
                    break;
        }
        if (GuardaFaturamento_ || !Checagens().FDadosClienteAvulso(Dialogos))
            return false;
        // Whether it could copy or not, the billing goes on.
        Checagens().FCopiaClienteAvulsoNotas();
        if (!Cabecalho().CodTransptExit2())
            return false;
        if (valorCampo(QStringLiteral("TotalFormasPagamento")) <= 0) {
            TMessageUtil::MostrarAlerta(
                QStringLiteral("Encerre a seleção dos pedidos e informe as formas de pagamento antes de faturar."));
            return false;
        }
        if (!Checagens().FValidaVencimentosReceber(operacao.get()) ||
            Checagens().FRetencoesNaoInformadas(Dialogos, operacao.get()))
            return false;
        if (qAbs(valorCampo(QStringLiteral("DiferencaTotal"))) >= 0.005) {
            TMessageUtil::MostrarAlerta(QStringLiteral("O valor total da nota fiscal/pedido deverá ser igual ao valor "
                                                       "total das formas de pagamento."));
            return false;
        }
        if (Checagens().FLucroPresumidoCaixa() && !Checagens().FValidaPagamentoRegime(operacao.get()))
            return false;
        if (!Checagens().FValidaCFOPCSTPedidos() || (emitir && !Checagens().FValidaNFeConjugada()))
            return false;
        if (!Checagens().FLiberacaoBiometricaCliente(Dialogos) || !Checagens().FJanelaEmissaoFechada(Dialogos))
            return false;
        if (!Checagens().FValidaFreteICMS(operacao.get()) || !Checagens().FValidaOperacaoInformada() ||
            !Checagens().FValidaPedidosMarcados())
            return false;
        if (operacao) {
            if (!Checagens().FValidaOperacaoPosto(*operacao))
                return false;
            const QDate movimento = QDate::fromString(ValoresLogin().DataMovimento, QStringLiteral("dd/MM/yyyy"));
            if (operacao->GetIntcxa().trimmed() != QLatin1String("1") && !Checagens().FDataNoPeriodoCaixa(movimento)) {
                TMessageUtil::MostrarAlerta(QStringLiteral(
                    "O tipo de operação utilizado gera caixa e a data do movimento\restá fora do período de "
                    "lançamento de caixa.\rNota não poderá ser faturada.\rVerifique o período de lançamentos no "
                    "módulo Pembrast:\r(Movimento->Período de Lançamentos)."));
                return false;
            }
            if (!Checagens().FValidaPeriodoFiscal())
                return false;
        }
        if (!Checagens().FValidaCreditoCliente(Dialogos) || !Checagens().FValidaRecebimentosLiquidados())
            return false;
        if (!Checagens().FValidaPedidosFaturamento() || !Checagens().FValidaSaidaECadastros())
            return false;
        if (ModoParceiro_ && ImportacaoRealizada_ && UsaNFSe_ && !Checagens().FConfirmaCreditoISS())
            return false;
        // What the checks listed as refusals stops the billing.
        if (listaInconsistencias::QuantidadeErros() > 0) {
            listaInconsistencias::Exibir();
            return false;
        }
        if (Checagens().FSimplesNacional() && !Encerramento().FValidaSomaST())
            return false;
        return true;
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Ocorreu um erro ao realizar validação dos dados para gerar nota "
                                       "fiscal:\rMotivo: ") +
                        MensagemDe(e));
    }
}

void TMotorNfVarPed::PExecutaFaturamento(IDialogosNfVarPed& Dialogos)
{
    if (!Encerramento().FormaPagamento() || Encerramento().FormaPagamento()->GetValorTotal() <= 0) {
        TMessageUtil::MostrarAlerta(QStringLiteral("É necessário encerrar a seleção dos pedidos e informar as formas "
                                                   "de pagamento antes de faturar."));
        return;
    }
    struct TFimExecucao {
        TMotorNfVarPed& m;
        ~TFimExecucao()
        {
            m.v_.Habilitar(QStringLiteral("BtFatura"), true);
            m.Faturando_ = false;
            m.IntegracaoBancaria_ = 0;
            m.LiberaReservasNoFaturamento_ = false;
            listaInconsistencias::Limpar();
        }
    };
    Faturando_ = true;
    v_.Habilitar(QStringLiteral("BtFatura"), false);
    TFimExecucao fim{*this};
    try {
        // Every document is written and committed first; the electronic
        // ones leave for the authority after the commit, and a document
        // that cannot be issued undoes the billing of all of them.
        if (v_.Texto(QStringLiteral("CheckImprimir")) != QLatin1String("S") || (!UsaNFe_ && !UsaNFSe_)) {
            if (FValidaFaturamento(Dialogos))
                PValidaEFaturaSelecao(Dialogos);
        } else if (FDocumentosEletronicos()) {
            PFaturaEletronica(Dialogos);
        } else if (FChecagensEmissao() && FValidaFaturamento(Dialogos)) {
            // A document on paper among electronic ones: the whole run is
            // billed on paper, the pre-sales' reservations given back.
            LiberaReservasNoFaturamento_ = true;
            PValidaEFaturaSelecao(Dialogos);
        }
    } catch (const std::exception& e) {
        PTrataFalhaFaturamento(MensagemDe(e), Dialogos);
    }
}

void TMotorNfVarPed::PTrataFalhaFaturamento(const QString& Mensagem, IDialogosNfVarPed& Dialogos)
{
    // The city refused the ISS rate of the activity: its alert, nothing else.
    if (Mensagem.contains(QStringLiteral("A alíquota de ISS referente ao código da atividade"))) {
        Dialogos.AlertaAliquotaISS();
        return;
    }
    if (Mensagem.contains(QLatin1String("[nItem:"), Qt::CaseInsensitive)) {
        TMessageUtil::MostrarAlerta(
            QStringLiteral("Não foi possível realizar a emissão da nota fiscal.\rMotivo: ") +
            TExecucaoFatura::TextoComItemNFe(Mensagem, sessaoAtual::codigoFilial(),
                                             v_.Texto(QStringLiteral("NumerNf")).trimmed()));
        return;
    }
    if (Mensagem == QStringLiteral("Nó Raiz")) {
        try {
            Dialogos.PAssociaCertificado();
            return;
        } catch (const std::exception&) {
            // Without the binding window the reason is shown as any other.
        }
    }
    TMessageUtil::MostrarAlerta(QStringLiteral("Não foi possível realizar a emissão da nota fiscal:\rMotivo: ") +
                                Mensagem);
    // A refusal for the benefit codes lists every item with its CST and
    // benefit code.
    if (Mensagem.contains(QLatin1String("Status: 931")) && Documentos) {
        listaInconsistencias::Limpar();
        TVendaBO(conexaoNfVarPed()).ListaCodigosBeneficio(Documentos.get(), nullptr);
        if (listaInconsistencias::Quantidade() > 0)
            listaInconsistencias::Exibir();
    }
}

void TMotorNfVarPed::PValidaEFaturaSelecao(IDialogosNfVarPed& Dialogos)
{
    if (GuardaFaturamento_)
        return;
    if (!Encerramento().FormaPagamento() || Encerramento().FormaPagamento()->GetValorTotal() <= 0) {
        TMessageUtil::MostrarAlerta(
            QStringLiteral("Encerre a seleção dos pedidos e informe as formas de pagamento antes de faturar."));
        return;
    }
    // A printed invoice with taxes goes on installments only.
    if (!UsaNFe_ && !UsaNFSe_ && !Checagens().FValidaImpostosParcelas())
        return;
    GuardaFaturamento_ = true;
    struct TFimGuarda {
        bool& g;
        ~TFimGuarda() { g = false; }
    } fim{GuardaFaturamento_};
    if (!Checagens().FValidaDadosFaturamento(Dialogos)) {
        // An imported partner order is not left behind unbilled.
        if (ModoParceiro_ && ImportacaoRealizada_)
            BtCancelarClick();
        return;
    }
    // The notices added for this billing go with it when it does not end,
    // so that a new attempt does not repeat them.
    const QString dadosAdic = v_.Texto(QStringLiteral("DadosAdic"));
    bool faturado = false;
    try {
        Textos().PIncluiMensagemSimplesNacional();
        faturado = PFaturaSelecao(Dialogos);
    } catch (...) {
        // A screen cleared by a billing that stays keeps its new texts.
        if (!pedidos_.empty())
            v_.DefinirTexto(QStringLiteral("DadosAdic"), dadosAdic);
        throw;
    }
    if (faturado) {
        PCamposLimpa();
        Encerramento().DescartarFormaPagamento();
    } else {
        v_.DefinirTexto(QStringLiteral("DadosAdic"), dadosAdic);
    }
}

void TMotorNfVarPed::PValidaDadosFilial()
{
    const auto filial = TConsultasNfVarPed(conexaoNfVarPed()).DadosFilialNFSe(sessaoAtual::codigoFilial());
    if (!filial)
        return;
    if (filial->CGC.trimmed().isEmpty())
        throw Exception(QStringLiteral("CNPJ da filial está em branco."));
    if (filial->InscMunicipal.trimmed().isEmpty() && !FSemItensServico())
        throw Exception(QStringLiteral("Inscrição municipal da filial está em branco."));
    if (filial->CodMunicipio.trimmed().isEmpty())
        throw Exception(QStringLiteral("Código do Município da filial está em branco."));
}

bool TMotorNfVarPed::FSemItensServico()
{
    const bool todosClientes = v_.Texto(QStringLiteral("CkDesconsiderarCliente")) == QLatin1String("S");
    TConsultasNfVarPed consultas(conexaoNfVarPed());
    for (const TLinhaPedidoNfVarPed& l : pedidos_) {
        if (l.Selecionado != 1)
            continue;
        const bool tem = consultas.ItensServicoPedido(l.Codempresa, l.Tipopedido, l.Codpedido, todosClientes,
                                                      v_.Texto(QStringLiteral("CodCliente")).trimmed()) > 0;
        if (tem)
            return false;
    }
    return true;
}

bool TMotorNfVarPed::PFaturaSelecao(IDialogosNfVarPed& Dialogos)
{
    TSQLConnection* conexao = conexaoNfVarPed();
    // The branch's parameter rows, the operation and the customer do not
    // change under the run: read once and the statements prepared once, up
    // to the run's commit.
    std::optional<TCacheExecucao> leiturasDaExecucao;
    leiturasDaExecucao.emplace();
    TDadosFaturamentoNfVarPed dados = FDadosFaturamento();
    TFaturamentoNfVarPed faturamento(conexao, *this, Dialogos, dados);
    TUnidadeFaturamento unidade(conexao);
    NotasGeradas.clear();
    SeriesGeradas.clear();
    CodPedidoAgrupado.clear();

    if (!dados.EmitirNF) {
        TPedidoAgrupadoNfVarPed agrupado(conexao, faturamento);
        TDadosPedidoAgrupado a;
        for (const TPedidoFaturamentoNfVarPed& p : dados.Pedidos)
            a.Pedidos.push_back({p.CodEmpresa, p.TipoPedido, p.CodPedido});
        a.CodEmpresa = dados.CodEmpresa;
        a.CodOper = dados.CodOper;
        a.CodCliente = dados.CodCliente;
        a.DataEmissao = dados.DataEmissao;
        a.Observacao = dados.Observacao;
        a.Desconto = dados.DescontoVlr;
        a.Acrescimo = dados.OutrasDespesas;
        a.IndiceTipoFrete = dados.IndiceTipoFrete;
        a.CodTranspt = dados.CodTranspt;
        a.CodPrazo =
            Encerramento().FormaPagamento() ? Encerramento().FormaPagamento()->GetCondicao().GetCodPrazo() : QString();
        a.Usuario = dados.Usuario;
        if (const auto op = TDocumentoBO::getInstancia()->RetornaOperacao(dados.CodOper)) {
            a.Nop = op->GetNop();
            a.Nop2 = op->GetNop2();
            a.OperacaoIPI = op->GetIpi() == QLatin1String("S");
            a.GeraRec = op->GetGerarec() == QLatin1String("S");
        }
        a.TotalSelecionados = dados.TotalSelecionados;
        QString codigo;
        try {
            unidade.Executar([&] {
                codigo = agrupado.NovoCodigoPedido();
                agrupado.PGravaPedidoAgrupado(a, codigo);
            });
        } catch (const std::exception& e) {
            TMessageUtil::MostrarErro(QStringLiteral("Erro ao gerar novo pedido.\rErro: ") + MensagemDe(e));
            return false;
        }
        leiturasDaExecucao.reset();
        CodPedidoAgrupado = codigo;
        TPedidoAgrupadoNfVarPed::PImprimePedidoAgrupado(Dialogos, a, codigo);
        return true;
    }

    try {
        PValidaDadosFilial();
    } catch (const std::exception& e) {
        TMessageUtil::MostrarInformacao(QStringLiteral("Erro ao gerar o XML da nota: ") + MensagemDe(e));
        return false;
    }
    if ((UsaNFe_ || UsaNFSe_) && dados.DataMovimento != relogio::agora().date() &&
        !TMessageUtil::Confirmar(QStringLiteral(
            "A data de movimento do sistema está diferente da data do sistema operacional.\rVerifique se as datas "
            "estão corretas para emissão da nota,\rpois isso pode causar problemas na consulta a nota fiscal "
            "eletrônica.\rDeseja prosseguir?")))
        return false;
    TResultadoFaturamentoNfVarPed resultado;
    try {
        unidade.Executar([&] {
            if (LiberaReservasNoFaturamento_)
                PLiberaReservasDAV();
            if (UsaNFe_ || UsaNFSe_)
                PGravaNumeroSerieItens();
            faturamento.PGravaNotaVariosPedidos(resultado);
            for (const TNotaFaturamentoNfVarPed& n : faturamento.Notas())
                faturamento.PGravaPisCofinsRetencoesNota(dados.CodEmpresa, n.Nota, n.Serie);
            faturamento.PGravaPosNota(resultado);
        });
        leiturasDaExecucao.reset();
    } catch (const std::exception& e) {
        const QString texto = MensagemDe(e);
        if (texto == QStringLiteral("Operação cancelada pelo usuário."))
            TMessageUtil::MostrarInformacao(texto);
        else
            TMessageUtil::MostrarAlerta(QStringLiteral("Ocorreu um erro durante a geração da nota fiscal:\r") + texto);
        return false;
    }
    for (const TNotaFaturamentoNfVarPed& n : faturamento.Notas()) {
        NotasGeradas << n.Nota;
        SeriesGeradas << n.Serie;
    }
    v_.DefinirTexto(QStringLiteral("NumerNf"), dados.NumerNf);
    faturamento.PGravaPercRateioItens();
    if (UsaNFe_ || UsaNFSe_) {
        TDocumentosEletronicosNfVarPed docs;
        docs.CodEmpresa = dados.CodEmpresa;
        docs.CodCliente = dados.CodCliente;
        docs.DataMovimento = dados.DataMovimento.toString(QStringLiteral("dd/MM/yyyy"));
        for (const TNotaFaturamentoNfVarPed& n : faturamento.Notas())
            docs.Notas.push_back({n.Nota, n.Serie});
        docs.NumNFProdutos = faturamento.NotaProduto();
        docs.SerieProdutos = faturamento.SerieProduto();
        docs.SerieServico = dados.SerieServico;
        docs.UsaNFe = UsaNFe_;
        docs.UsaNFSe = UsaNFSe_;
        docs.ServicoEmPapel = dados.ServicoEmFormulario;
        docs.GerouServico = faturamento.GerouServico();
        TTransmissaoNfVarPed transmissao(conexao, docs, [this] { PExcluiPedidosImportados(); });
        transmissao.Dialogos = &Dialogos;
        if (!transmissao.FTransmiteDocumentosEletronicos() || transmissao.UsoDenegado)
            return false;
        // What was issued is printed; a failure of the print leaves the
        // billing as it is.
        try {
            if (UsaNFe_ && !docs.NumNFProdutos.isEmpty())
                transmissao.PImprimeDanfe();
            if (UsaNFSe_ && docs.GerouServico)
                transmissao.PImprimeEnviaNFSe();
        } catch (const std::exception& e) {
            TMessageUtil::MostrarAlerta(MensagemDe(e));
        }
    }
    NotasImpressao = NotasGeradas;
    SeriesImpressao = SeriesGeradas;
    SerieServicoImpressao = dados.SerieServico;
    GerouServicoImpressao = faturamento.GerouServico();
    try {
        if (!dados.AmbienteProducao || (!UsaNFSe_ && dados.ServicoEmFormulario))
            PImprimeNota(Dialogos);
        PImprimeDuplicatasBoletosPapel(Dialogos);
    } catch (...) {
        // The invoices stay written: the billed selection goes, so that
        // it cannot be billed a second time, and the failure is told.
        PCamposLimpa();
        Encerramento().DescartarFormaPagamento();
        throw;
    }
    return true;
}
