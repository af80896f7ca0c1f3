#include "invoicing/issuing/run/formularios_fatura.h"

#include "core/db/erro_banco.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "core/instalacao/configuracao_instalacao.h"
#include "core/funcoes/message_util.h"
#include "core/texto/formato_br.h"
#include "invoicing/entryform/engine/documento_entrada.h"
#include "invoicing/issuing/money/devolucao_receber_fatura.h"
#include "invoicing/issuing/printing/boletos_fatura.h"
#include "invoicing/issuing/checks/checagens_fatura.h"
#include "invoicing/issuing/stock/consignacao_fatura.h"
#include "invoicing/issuing/money/contabil_fatura.h"
#include "invoicing/issuing/printing/duplicatas_fatura.h"
#include "invoicing/issuing/stock/estoque_fatura.h"
#include "invoicing/issuing/run/execucao_fatura.h"
#include "invoicing/issuing/money/financeiro_fatura.h"
#include "invoicing/issuing/taxes/impostos_fatura.h"
#include "invoicing/issuing/taxes/impostos_linha_fatura.h"
#include "invoicing/issuing/printing/linhas_formulario_fatura.h"
#include "invoicing/issuing/motor_fatura.h"
#include "invoicing/issuing/run/nfse_formularios_fatura.h"
#include "invoicing/issuing/setup/numeracao_fatura.h"
#include "invoicing/issuing/setup/preparacao_fatura.h"
#include "invoicing/issuing/run/receber_formularios_fatura.h"
#include "invoicing/issuing/texts/textos_fatura.h"
#include "invoicing/issuing/transport/transporte_fatura.h"
#include "invoicing/issuing/base/unidade_faturamento.h"
#include "invoicing/issuing/base/visao_fatura.h"
#include "model/estoque/entregas/funcoes_entregas.h"
#include "model/fiscal/complementos/complnf.h"
#include "model/fiscal/complementos/complnfe_dao.h"
#include "model/fiscal/emissao/emissor_nf_bo.h"
#include "model/fiscal/notas/nfsaidc.h"
#include "model/fiscal/notas/nfsaidc_dao.h"
#include "model/fiscal/notas/nfsaidi.h"
#include "model/fiscal/notas/nfsaidi_dao.h"
#include "model/fiscal/notas/numeracao/numeracao_nf_dao.h"
#include "model/fiscal/notas/transpnf.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/impostos/tributos/retencoesimpostosprodutos.h"
#include "model/pagamentos/formas/condicao_pagamento.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/pedido/orcamentos/orccabe_dao.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "model/produto/cadastro/complementos/compprod_dao.h"
#include "model/produto/cadastro/produto.h"
#include "model/produto/precos/valoresdescontoatacado.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/parafat.h"
#include "params/parametros_bo.h"
#include "params/pdv/parapdv.h"
#include "params/vendas/paratlm.h"
#include "refdata/filiais/filiais.h"

#include <QtMath>

#include <algorithm>


namespace {

const QString kQuebraFormularios = QStringLiteral("\r");

// Leaves the run's own items list as it was once the forms took slices of
// it: every item back in its place and bound to it again.
class TFatiasItens {
public:
    explicit TFatiasItens(TVendaNF& Venda) : venda_(Venda), original_(Venda.vItens)
    {
        if (original_)
            itens_ = original_->Itens();
    }
    ~TFatiasItens()
    {
        venda_.vItens = original_;
        if (!original_ || !fatiado_)
            return;
        for (const auto& item : itens_)
            original_->Remove(item.get());
        for (const auto& item : itens_)
            original_->Adiciona(item);
    }
    TFatiasItens(const TFatiasItens&) = delete;
    TFatiasItens& operator=(const TFatiasItens&) = delete;

    int Total() const { return itens_.size(); }
    // The document holds items [Inicio, Inicio + Quantos) only.
    void Fatia(int Inicio, int Quantos)
    {
        fatiado_ = true;
        auto fatia = std::make_shared<TColItens>(nullptr);
        for (int i = Inicio; i < Inicio + Quantos && i < itens_.size(); ++i)
            fatia->Adiciona(itens_[i]);
        venda_.vItens = fatia;
    }

private:
    TVendaNF& venda_;
    std::shared_ptr<TColItens> original_;
    QList<std::shared_ptr<TItem>> itens_;
    bool fatiado_ = false;
};

// The first form's freight, insurance, expenses and discount; the later
// forms carry none. Given back to the order header at the end.
class TDespesasPrimeiroFormulario {
public:
    explicit TDespesasPrimeiroFormulario(TPedidoc& Cab)
        : cab_(Cab),
          frete_(Cab.GetFrete()),
          seguro_(Cab.GetSeguro()),
          outras_(Cab.GetOutrasdespesas()),
          desconto_(Cab.GetDescontovlr())
    {
    }
    ~TDespesasPrimeiroFormulario() { Aplica(true); }
    void Aplica(bool Primeiro)
    {
        cab_.SetFrete(Primeiro ? frete_ : 0);
        cab_.SetSeguro(Primeiro ? seguro_ : 0);
        cab_.SetOutrasdespesas(Primeiro ? outras_ : 0);
        cab_.SetDescontovlr(Primeiro ? desconto_ : 0);
    }
    double Despesas() const { return frete_ + seguro_ + outras_ - desconto_; }

private:
    TPedidoc& cab_;
    double frete_, seguro_, outras_, desconto_;
};

// Over several forms, one invoice's total before its retentions: its
// products, IPI and ST, and the expenses it carries (the first one's).
double totalFormulario(TVendaNF& Venda, double Despesas)
{
    double produtos = 0;
    for (const auto& item : Venda.vItens->Itens())
        produtos += item->GetTotalLiquido();
    return TFuncoes::Arredondar(2, Despesas + produtos + Venda.GetTotalIPI() + Venda.GetTotalICMSST());
}

// The sale keeps the retentions typed for it while each invoice is written
// with its own share.
class TRetencoesDigitadasFormularios {
public:
    explicit TRetencoesDigitadasFormularios(TVendaNF& Venda)
        : venda_(Venda), digitadas_(Venda.RetencoesImpostosProdutos)
    {
    }
    ~TRetencoesDigitadasFormularios() { Restaura(); }
    TRetencoesDigitadasFormularios(const TRetencoesDigitadasFormularios&) = delete;
    TRetencoesDigitadasFormularios& operator=(const TRetencoesDigitadasFormularios&) = delete;

    const TRetencoesimpostosprodutos* Digitadas() const { return digitadas_.get(); }
    void Reparte(QList<TRetencoesimpostosprodutos> Notas) { notas_ = std::move(Notas); }
    // The sale holds invoice i's share (the whole when not shared).
    void Aplica(int i)
    {
        venda_.RetencoesImpostosProdutos =
            i < notas_.size() ? std::make_shared<TRetencoesimpostosprodutos>(notas_[i]) : digitadas_;
    }
    void Restaura() { venda_.RetencoesImpostosProdutos = digitadas_; }

private:
    TVendaNF& venda_;
    std::shared_ptr<TRetencoesimpostosprodutos> digitadas_;
    QList<TRetencoesimpostosprodutos> notas_;
};

}  // namespace

// ---------------------------------------------------------------------------
// The run

TResultadoFormularios TFormulariosFatura::PGravaNotaFiscal()
{
    TVendaNF& venda = *m_.Documento();
    IVisaoFatura& v = m_.Visao();

    // Before the first write: the installments, the typed Série D number,
    // the checks and the questions.
    PPreencheMatInfAoFinal();
    if (v.Indice(QStringLiteral("rgTipoNota")) == 1 && !m_.Numeracao().NumNotaFiscalExit2())
        return TResultadoFormularios::Recusado;
    // The typed Série D number, before the document's header takes the
    // field over.
    numeroDigitado_ = v.Indice(QStringLiteral("rgTipoNota")) == 1 && v.Habilitado(QStringLiteral("NumNotaFiscal"))
                          ? v.Texto(QStringLiteral("NumNotaFiscal")).trimmed()
                          : QString();
    if (!m_.Checagens().FValidaDadosNotaFiscal())
        return TResultadoFormularios::Recusado;
    m_.Financeiro().PPerguntaIntegracaoBancaria();
    // Bank lines under an operation that asks for its bank integration.
    if (m_.Financeiro().FFormaPagamento() && m_.Financeiro().FFormaPagamento()->Bancos().Count() > 0 && m_.CdOperc()
        && m_.CdOperc()->GetIntban() == QLatin1String("3") && m_.Financeiro().IntegracaoBancaria() == 0)
        m_.Financeiro().DefinirIntegracaoBancaria(
            TMessageUtil::Perguntar(QStringLiteral("Deseja gerar integração bancária?")) ? 1 : 2);
    TDevolucaoReceberFatura(m_).PPerguntasDevolucao(true);
    // The fuel dispensings the invoice covers are checked before the first
    // write and tied once it is numbered.
    if (m_.Marcado(QStringLiteral("CheckImprimir")))
        m_.Transporte().PEscolheAbastecimentos(v.Texto(QStringLiteral("NumOrdem")).trimmed(),
                                               TMotorFatura::TipoPedidoNota);

    bool jaFaturado = false;
    m_.Execucao().DefinirVencimentosSemReceber({});
    notasImpressas_.clear();
    seriesImpressas_.clear();
    try {
        m_.Unidade().Executar([&] {
            if (TPedidocDaoImpl(m_.Conexao())
                    .TravaPedido(TMotorFatura::Filial(), TMotorFatura::TipoPedidoNota,
                                 v.Texto(QStringLiteral("NumOrdem")).trimmed())
                == 0)
                throw Exception(QStringLiteral("Pedido não cadastrado."));
            if (m_.Checagens().FPedidoJaFaturado()) {
                jaFaturado = true;
                throw Exception(QString());
            }
            m_.Execucao().PPreencheDocumento();
            if (venda.GetValoresDescontoAtacado() && venda.GetValoresDescontoAtacado()->Count() > 0)
                m_.Execucao().FGravaDescontoAtacado(venda.GetValoresDescontoAtacado().get(), m_.Conexao());
            if (m_.Marcado(QStringLiteral("CheckImprimir")))
                gravaFormularios();
            else
                faturaSemNota();
            gravaComum();
            if (m_.Marcado(QStringLiteral("CheckImprimir"))) {
                TReceberFormulariosFatura(m_).PVencimentosSemReceber(matriz_);
                PContabilizaNota();
            }
        });
    } catch (const std::exception& e) {
        if (jaFaturado)
            return TResultadoFormularios::Recusado;
        TMessageUtil::MostrarAlerta(QStringLiteral("A operação será cancelada.") + kQuebraFormularios
                                    + QStringLiteral("Motivo: ") + MensagemDe(e));
        return TResultadoFormularios::Falhou;
    }
    PVerificaTransacaoAberta();
    m_.Execucao().DefinirFaturado(true);
    // The DAV the order came from, in a transaction of its own: a failure
    // is told and the billing stays.
    try {
        m_.Conexao()->ExecutarEmTransacao([&] {
            TExecucaoFatura& execucao = m_.Execucao();
            const TPedidoc& cab = *venda.vCabecalho;
            if (m_.Entrada().FVerificaUtilizacaoDAV()
                && execucao.FExisteReservaPedidoImportado(cab.GetCodEmpresaImportado(), cab.GetCodpedidoimportado(),
                                                          cab.GetTipopedidoimportado()))
                execucao.PExcluiReservaPedidoImportado();
            execucao.PAtualizaDAVFaturado();
        });
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(QStringLiteral("Erro ao excluir reservas do DAV.") + kQuebraFormularios
                                  + MensagemDe(e));
    }
    // The exchange documents the order used, tied to its invoice.
    try {
        m_.Conexao()->ExecutarEmTransacao([&] {
            venda.Numnf = v.Texto(QStringLiteral("NumNotaFiscal"));
            venda.Serie = m_.Numeracao().SerieAtual();
            m_.Execucao().PAtualizaTrocasFaturadas();
        });
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(MensagemDe(e));
    }
    // A blind-check delivery of the counter order the invoice came from is
    // logged as in transit.
    if (const TPedidoc* pedido = m_.Entrada().PedidoC(); pedido && pedido->GetTipopedidoimportado() == QLatin1String("55")
        && !pedido->GetCodpedidoimportado().trimmed().isEmpty()) {
        const std::shared_ptr<const TParapdv> parapdv = TParametrosBO::get()->RetornaParapdv();
        if (parapdv && parapdv->GetUsaconfcegapdv() == QLatin1String("S")) {
            try {
                m_.Conexao()->ExecutarEmTransacao([&] { m_.Execucao().PGravaLogPedidoEntrega(); });
            } catch (const std::exception& e) {
                TMessageUtil::MostrarAlerta(MensagemDe(e));
            }
        }
    }
    // The bonus points a return takes back, once the billing is committed.
    try {
        m_.Conexao()->ExecutarEmTransacao([&] { PGravaPontoBonus(FCalculaPontoBonus()); });
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(MensagemDe(e));
    }
    // A service invoice issues its NFS-e once committed; without it
    // nothing is printed, and a failure undid the billing.
    if (m_.FUsaNFSe() && m_.Marcado(QStringLiteral("CheckImprimir"))) {
        TNFSeFormulariosFatura nfse(m_);
        if (!nfse.FGeraNFSeNota(v.Texto(QStringLiteral("NumNotaFiscal")))) {
            if (!nfse.Cancelado())
                return TResultadoFormularios::Faturado;
            m_.Execucao().DefinirFaturado(false);
            return TResultadoFormularios::Falhou;
        }
    }
    // A transfer keeps its invoices' unsigned XML once they are committed.
    if (m_.Marcado(QStringLiteral("CheckImprimir"))) {
        try {
            const QString semXml = TReceberFormulariosFatura(m_).PGravaXmlTransferencia();
            if (!semXml.isEmpty())
                TMessageUtil::MostrarAlerta(semXml);
        } catch (const std::exception& e) {
            TMessageUtil::MostrarAlerta(MensagemDe(e));
        }
    }
    // The new receivables by cost centre, once they are committed.
    const TCdoperc* operacao = m_.CdOperc();
    if (operacao && operacao->GetGerarec() == QLatin1String("S") && m_.Financeiro().FFormaPagamento()) {
        try {
            TReceberFormulariosFatura receber(m_);
            const QString numOrd = m_.Financeiro().FFormaPagamento()->GetCondicao().GetNumOrd();
            receber.PRateioCentroCusto(numOrd, venda.vCabecalho->GetCodcliente());
            for (const TFormaConvenio* c : m_.Financeiro().FFormaPagamento()->Convenios().Itens())
                receber.PRateioCentroCusto(numOrd, c->GetCodConvenio());
        } catch (const std::exception& e) {
            TMessageUtil::MostrarAlerta(MensagemDe(e));
        }
    }
    // The receivables of an integrated sale move to the invoice where the
    // installation asks for it (a billing without an invoice has no number
    // for them).
    if (instalacao::RenumeraDocumentosPLU() && m_.Marcado(QStringLiteral("CheckImprimir")))
        TReceberFormulariosFatura(m_).PTrocaNumeracaoDocumentosPLU();
    if (!m_.Execucao().SemImpressao()) {
        FImprimeNotaOuPedido();
        // The slips of the invoice's receivables.
        if (m_.Marcado(QStringLiteral("CheckImprimir")) && m_.Financeiro().FFormaPagamento()) {
            try {
                const TCondicaoPagamento& condicao = m_.Financeiro().FFormaPagamento()->GetCondicao();
                QString tipo = condicao.GetTipoDocto();
                if (tipo.isEmpty())
                    tipo = v.Texto(QStringLiteral("CodDocto")).left(2);
                const bool receber = operacao && operacao->GetGerarec() == QLatin1String("S")
                                     && m_.Execucao().FExistemDocumentosReceber(TMotorFatura::Filial(), tipo,
                                                                                condicao.GetNumOrd(),
                                                                                venda.vCabecalho->GetCodcliente());
                TBoletosFatura(m_).PImprimeBoleta(receber);
            } catch (const std::exception& e) {
                TMessageUtil::MostrarAlerta(QStringLiteral("Não foi possível realizar a emissão do boleto.")
                                            + kQuebraFormularios + QStringLiteral("Motivo: ") + MensagemDe(e));
            }
        }
        // The duplicatas go with the invoice; a billing without one prints
        // none.
        const std::shared_ptr<const TParatlm> paratlm = TParametrosBO::get()->RetornaParatlm();
        if (m_.Marcado(QStringLiteral("CheckImprimir")) && paratlm
            && paratlm->GetEmiteduplicatananf() == QLatin1String("S")) {
            try {
                TDuplicatasFatura(m_).PEmiteDuplicata();
            } catch (const std::exception& e) {
                TMessageUtil::MostrarAlerta(QStringLiteral("Não foi possível realizar a impressão da duplicata.")
                                            + kQuebraFormularios + QStringLiteral("Motivo: ") + MensagemDe(e));
            }
        }
    }
    return TResultadoFormularios::Faturado;
}

void TFormulariosFatura::PPreencheMatInfAoFinal()
{
    if (!m_.Financeiro().FFormaPagamento())
        return;
    matriz_.fill({});
    const TColParcelas* parcelas = m_.Financeiro().FFormaPagamento()->GetCondicao().GetParcelas();
    if (!parcelas)
        return;
    // The matrix holds the most installments a payment condition takes.
    const int n = qMin(parcelas->Count(), kParcelasMatriz);
    for (int i = 0; i < n; ++i) {
        const TParcelas& p = *parcelas->GetItem(i);
        matriz_[i].Vencimento = p.GetVencimento().toString(QStringLiteral("dd/MM/yyyy"));
        matriz_[i].Valor = p.GetValor();
    }
}

// ---------------------------------------------------------------------------
// Capacity of the printed form

bool TFormulariosFatura::linhaLayout(const QString& Nome, int* Tamanho)
{
    return TLinhasFormularioFatura(m_).FLinhaLayout(Nome, Tamanho);
}

int TFormulariosFatura::FLinhasPorFormulario()
{
    QString observacao = m_.Visao().Texto(QStringLiteral("Observacao"));
    int linhasObservacao = 0;
    m_.Textos().PCarregaMemos(observacao, linhasObservacao);
    int tamanho = 0;
    if (!linhaLayout(QStringLiteral("Qtd. De Itens"), &tamanho))
        throw Exception(QStringLiteral("Não localizou o campo \"Qtd. De Itens\" do tabulador de NF.")
                        + kQuebraFormularios + QStringLiteral("Não será possível gerar esta Nota Fiscal."));
    const int linhas = tamanho - linhasObservacao;
    if (linhas < 1)
        throw Exception(QStringLiteral("Sua nota fiscal não possui espaço para os ítens.") + kQuebraFormularios
                        + QStringLiteral("Aumente a \"Qtd. De Itens\" pelo Tabulador de NF, ou diminua o nº de "
                                         "linhas de sua observação."));
    return linhas;
}

bool TFormulariosFatura::FNotaUnica()
{
    return linhaLayout(QStringLiteral("Gera Nota Unica"));
}

int TFormulariosFatura::FNumeroFormularios(int TotalLinhas, int LinhasPorFormulario)
{
    const int porFormulario = qMax(LinhasPorFormulario, 1);
    return qMax(1, TotalLinhas / porFormulario + (TotalLinhas % porFormulario != 0 ? 1 : 0));
}

// ---------------------------------------------------------------------------
// The invoices, one per printed form

QString TFormulariosFatura::serieDaNota()
{
    if (!m_.Numeracao().SerieAtual().trimmed().isEmpty() && m_.Numeracao().SerieAtual() != QLatin1String("U"))
        return m_.Numeracao().SerieAtual();
    if (m_.Numeracao().FLocaliza_Filiais(TMotorFatura::Filial()) && m_.Numeracao().Filiais()
        && !m_.Numeracao().Filiais()->GetSeriefiliais().trimmed().isEmpty())
        return m_.Numeracao().Filiais()->GetSeriefiliais().trimmed();
    return m_.Visao().Indice(QStringLiteral("rgTipoNota")) == 1 ? QStringLiteral("D") : QStringLiteral("U");
}

void TFormulariosFatura::gravaFormularios()
{
    TVendaNF& venda = *m_.Documento();
    TPedidoc& cab = *venda.vCabecalho;
    IVisaoFatura& v = m_.Visao();
    const TCdoperc* op = m_.CdOperc();
    const std::shared_ptr<const TParafat> parafat = TParametrosBO::get()->RetornaParafat();
    TEmissorNFBO* emissor = TEmissorNFBO::getInstancia(m_.Conexao(), TMotorFatura::Filial(), nullptr);

    const int linhasPorFormulario = FLinhasPorFormulario();
    // A layout with a services section gives the services lines of their
    // own on each form (not for an NF-e of series "U").
    TLinhasFormularioFatura contagem(m_);
    const bool secaoServicos =
        contagem.FSecaoServicos() && (!m_.FUsaNFe() || serieDaNota() != QLatin1String("U"));
    const int linhasServicoPorFormulario = secaoServicos ? contagem.FLinhasServicoPorFormulario() : 0;
    const bool notaUnica = FNotaUnica() || m_.Preparacao().FNotaComplemento();
    // A branch without its counter row is told; the numbering creates it.
    TNumernfDao contadores(m_.Conexao());
    if (contadores.ContaFilial(TMotorFatura::Filial()) == 0)
        TMessageUtil::MostrarErro(QStringLiteral("Não achou o registro na tabela NumerNF para a empresa ")
                                  + TMotorFatura::Filial() + kQuebraFormularios + QStringLiteral("Chamar suporte."));
    // The items are laid on the forms by the lines each one prints.
    // An order imported from a quote lays its items by the quote's
    // descriptions; with a services section the services fill their own
    // lines.
    const bool orcamento = m_.Entrada().ImportadoDeOrcamento();
    QList<int> linhasItens = orcamento ? contagem.FLinhasDescricaoOrcamento() : contagem.FLinhasItens();
    const QList<bool> servicos = secaoServicos && !orcamento ? contagem.FItensServico() : QList<bool>();
    // The grades a product prints in one row share that row's lines on a form.
    const QList<QString> grades = orcamento ? QList<QString>() : contagem.FGradesDosItens();
    // A row of grades split over forms prints on each the grades it holds.
    const TLinhasFormularioFatura::TLinhasGrades linhasGrades = [&contagem](const QList<int>& Itens) {
        return contagem.FLinhasGradesNoFormulario(Itens);
    };
    QList<int> linhasCorte = linhasItens;
    const QList<int> linhasServicos = contagem.FLinhasServicos(servicos);
    for (int i = 0; i < servicos.size() && i < linhasItens.size(); ++i)
        if (servicos[i]) {
            linhasItens[i] = 0;
            linhasCorte[i] = linhasServicos.value(i);
        }
    TFatiasItens fatias(venda);
    const QList<TLinhasFormularioFatura::TFormulario> cortes =
        notaUnica   ? QList<TLinhasFormularioFatura::TFormulario>{{0, fatias.Total()}}
        : orcamento ? TLinhasFormularioFatura::FCortaFormulariosOrcamento(linhasItens)
        : secaoServicos ? TLinhasFormularioFatura::FCortaFormulariosServicos(linhasCorte, servicos, linhasPorFormulario,
                                                                             linhasServicoPorFormulario, grades,
                                                                             linhasGrades)
                        : TLinhasFormularioFatura::FCortaFormularios(linhasItens, linhasPorFormulario, grades,
                                                                     linhasGrades);
    const int formularios = cortes.size();
    // One invoice over several forms: the form of each item row; the
    // services of a services section fill the service lines of the forms.
    const QList<int> paginasNotaUnica =
        !notaUnica ? QList<int>()
        : servicos.contains(true)
            ? TLinhasFormularioFatura::FPaginasNotaUnicaServicos(linhasCorte, servicos, linhasPorFormulario,
                                                                 linhasServicoPorFormulario,
                                                                 contagem.FGruposSubtotalIcms(), grades, linhasGrades)
            : TLinhasFormularioFatura::FPaginasNotaUnica(linhasItens, linhasPorFormulario,
                                                         contagem.FGruposSubtotalIcms(), grades, linhasGrades);
    TDespesasPrimeiroFormulario despesas(cab);
    // Over several forms only the first invoice's lines share the header
    // amounts.
    TImpostosLinhaFatura impostosLinha(m_);
    TImpostosLinhaFatura::TRegrasLinha regrasLinha;
    if (formularios > 1) {
        regrasLinha = impostosLinha.FRegrasLinha();
        regrasLinha.Frete = cab.GetFrete();
        regrasLinha.Seguro = cab.GetSeguro();
        regrasLinha.OutrasDespesas = cab.GetOutrasdespesas();
        regrasLinha.DescontoVlr = cab.GetDescontovlr();
    }
    double totalPrimeiraNota = 0;
    const double totalOriginal = venda.TotalNF;
    // The retentions typed for the sale are shared by the invoices' totals.
    TRetencoesDigitadasFormularios retencoes(venda);
    if (formularios > 1 && retencoes.Digitadas()) {
        QList<double> totais;
        for (int i = 0; i < formularios; ++i) {
            fatias.Fatia(cortes[i].Inicio, cortes[i].Quantos);
            totais << totalFormulario(venda, i == 0 ? despesas.Despesas() : 0);
        }
        retencoes.Reparte(FRetencoesDigitadasNotas(*retencoes.Digitadas(), totais));
    }
    // An import entry's forms share the order's import value.
    valorPedidoImportacao_.reset();
    importacaoNota_ = {};
    if (FEntradaImportacao())
        FValorPedidoImportacao();
    const QString serie = serieDaNota();
    m_.Numeracao().DefinirSerieAtual(serie);
    const QString digitadoSerieD = numeroDigitado_;
    TTranspnf& transp = *venda.GetTranspnf();
    const auto volumes = transp.GetQtdvolumes();
    const QString especie = transp.GetEspecie();
    const bool controleSerie = parafat && parafat->GetControleserie() == QLatin1String("S");
    const std::shared_ptr<const TParatlm> paratlm = TParametrosBO::get()->RetornaParatlm();
    const int numFormulario = paratlm ? paratlm->GetNumformulario() : 0;
    // The freight ST of the run: the ST of its invoices whose freight is
    // not the sender's, and its products total.
    const bool somaSTFrete = FSomaSTFrete();
    double baseSTFrete = 0;
    double valorSTFrete = 0;
    double produtosExecucao = 0;
    const bool somenteServicos = FSomenteServicos();

    for (int i = 0; i < formularios; ++i) {
        QString numero;
        if (i == 0 && !digitadoSerieD.isEmpty()) {
            // The typed Série D number: the counter moves to it.
            numero = digitadoSerieD;
            if (contadores.GravaContadorSerieD(TMotorFatura::Filial(), numero.toInt()) == 0)
                contadores.InsereFilialSerieD(TMotorFatura::Filial(), numero.toInt());
        } else {
            m_.Numeracao().FProximoNumeroNF(numero);
        }
        if (m_.Numeracao().FSaltoNumeracaoNF(numero, serie))
            throw Exception(QStringLiteral("Houve salto na numeração da nota fiscal.") + kQuebraFormularios
                            + QStringLiteral("Não será possível gerar esta nota fiscal."));
        if (i == 0) {
            v.DefinirTexto(QStringLiteral("NumNotaFiscal"), numero);
            m_.Execucao().PDocumentoReceberDaNota(numero);
        }
        venda.Numnf = numero;
        venda.Serie = serie;
        despesas.Aplica(i == 0);
        // The volumes go on the first invoice only.
        transp.SetQtdvolumes(i == 0 ? volumes : 0);
        transp.SetEspecie(i == 0 ? especie : QString());
        fatias.Fatia(cortes[i].Inicio, cortes[i].Quantos);

        // The form's products and its cost entries, from its own items.
        double produtos = 0;
        double permutas = 0;
        QList<TCalcCustoNF> custos;
        for (const auto& item : venda.vItens->Itens()) {
            const double total = item->GetTotalLiquido();
            produtos += total;
            const double qtd = item->GetQuantidade();
            const QString codProd = item->GetProduto() ? item->GetProduto()->GetCodprod() : QString();
            custos.append({codProd, item->GetCodGrade(), qtd, qtd != 0 ? total / qtd : item->GetPrecoVenda(), total});
            if (controleSerie) {
                FRetPermuta(codProd);
                permutas += totalPermuta_;
            }
        }
        const double ipi = venda.GetTotalIPI();
        // Each invoice carries its own products, IPI, ST and trade-ins; the
        // first one the freight, insurance, expenses and discount.
        venda.TotalNF = formularios == 1 ? totalOriginal : totalFormulario(venda, i == 0 ? despesas.Despesas() : 0);
        retencoes.Aplica(i);
        notasImpressas_ << numero;
        seriesImpressas_ << serie;
        // Over several forms each invoice's line taxes are its own, and only
        // the first invoice's lines share the header amounts; they are
        // worked out before the rows are stored and go in with them.
        TImpostosLinhaFatura::TLinhasCalculadas calculadas;
        if (formularios > 1) {
            QList<TImpostosLinhaFatura::TLinhaRateio> linhas;
            for (const auto& item : venda.vItens->Itens())
                linhas.append({item->GetIdItem(), item->GetQuantidade(), item->GetPrecoVenda(), item->GetDesconto()});
            if (i == 0)
                for (const auto& l : linhas)
                    totalPrimeiraNota += TImpostosLinhaFatura::FValorLiquidoLinha(l, regrasLinha.DescontoPerc);
            regrasLinha.PrimeiraNota = i == 0;
            regrasLinha.TotalPrimeiraNota = totalPrimeiraNota;
            regrasLinha.FreteNota = i == 0 ? cab.GetFrete() : 0;
            regrasLinha.OutrasDespesasTributadasNota =
                i == 0 && op && op->GetOutrasdespesastributadas() == QLatin1String("S") ? cab.GetOutrasdespesas() : 0;
            regrasLinha.DescontoNota = i == 0 ? cab.GetDescontovlr() : 0;
            regrasLinha.FreteIncideIcms =
                i == 0 && op && op->GetFreteincideicms() == QLatin1String("S") ? cab.GetFrete() : 0;
            calculadas = impostosLinha.FCalculaImpostosLinhas(linhas, regrasLinha);
        }
        // The page and the printed form of each item row: one invoice over
        // several forms gives each row its own form.
        QHash<int, int> paginaDoItem;
        if (notaUnica) {
            const QList<std::shared_ptr<TItem>> itens = venda.vItens->Itens();
            for (int k = 0; k < itens.size() && k < paginasNotaUnica.size(); ++k)
                paginaDoItem.insert(itens[k]->GetIdItem(), paginasNotaUnica[k]);
        }
        emissor->GravaNfSaidC(venda, [&](TNfsaidc& Nota) {
            PCompletaCabecalhoNota(Nota, {i == 0, somenteServicos, permutas, notaUnica,
                                          i == 0 ? despesas.Despesas() : 0, produtos,
                                          formularios > 1 ? &calculadas.Totais : nullptr, formularios == 1});
            // Over several forms the additional data states the retained
            // figures of this invoice, not the sale's.
            if (formularios > 1)
                Nota.SetDadosadic(TTextosFatura::FDadosAdicNota(
                    Nota.GetDadosadic(), {Nota.GetVlrretpiscofins(), Nota.GetIrrf(), Nota.GetValorissretido(),
                                          venda.RetencoesImpostosProdutos != nullptr}));
        });
        emissor->GravaNfSaidI(venda, [&](const TItem& Item, TNfsaidi& Linha) {
            if (const auto c = calculadas.PorItem.constFind(Item.GetIdItem()); c != calculadas.PorItem.cend())
                TImpostosLinhaFatura::PPreencheLinha(*c, Linha);
            if (!notaUnica) {
                Linha.SetPagina(i + 1);
                Linha.SetNumformulario(numFormulario + i);
            } else if (const auto p = paginaDoItem.constFind(Item.GetIdItem()); p != paginaDoItem.cend()) {
                Linha.SetPagina(*p);
                Linha.SetNumformulario(numFormulario + *p - 1);
            }
        });
        PIntegraItensNota(numero, serie);
        emissor->GravaTranspNF(venda);
        if (formularios > 1)
            impostosLinha.PGravaCreditoLinhas(numero, serie, regrasLinha);
        produtosExecucao += produtos;
        if (somaSTFrete) {
            QString tipoFrete;
            double baseST = 0;
            double valorST = 0;
            TNfsaidcDao(m_.Conexao()).LeFreteESt(TMotorFatura::Filial(), numero, serie, tipoFrete, baseST, valorST);
            if (tipoFrete == QLatin1String("2") || tipoFrete == QLatin1String("3") || tipoFrete == QLatin1String("5")) {
                baseSTFrete += baseST;
                valorSTFrete += valorST;
            }
        }
        // The quote the order came from is marked with the invoice.
        if (const TPedidoc* pedido = m_.Entrada().PedidoC(); pedido && !pedido->GetCodorc().trimmed().isEmpty())
            TOrccabeDaoImpl(m_.Conexao()).MarcaExportadoParaNota(pedido->GetCodempresaorc(), pedido->GetCodorc(), numero);
        // The header discount spread over the invoice's items.
        TNfsaidiDao(m_.Conexao()).RateiaDescontoDaNota(TMotorFatura::Filial(), numero, serie);
        PIntegraNota(numero, serie);
        if (op && op->GetGravacusto() == QLatin1String("S")) {
            // An import entry's form bears its share of the expenses.
            const bool rateadas = importacaoNota_.Forma == TImportacaoFormulario::TForma::Rateadas;
            PGravaCusto(custos, ipi, produtos, rateadas ? importacaoNota_.Seguro : cab.GetSeguro(),
                        rateadas ? importacaoNota_.OutrasDespesas : cab.GetOutrasdespesas(),
                        rateadas ? importacaoNota_.Frete : cab.GetFrete());
        }
    }
    retencoes.Restaura();
    if (somaSTFrete && !notasImpressas_.isEmpty())
        PSomaSTFretePrimeiraNota(notasImpressas_.first(), serie, baseSTFrete, valorSTFrete, produtosExecucao);
    // The ST the operation does not show: the last invoice and its items
    // carry none; the invoice of a DAV names it.
    if (m_.Impostos().FSTNaoDestacado() || (op && op->GetStdadosadicnaodestacar() == QLatin1String("S"))) {
        const TPedidoc* importado = m_.Entrada().PedidoC();
        const bool dav = importado && m_.Entrada().FVerificaUtilizacaoDAV();
        TNfsaidcDao(m_.Conexao())
            .ZeraSTDaNota(TMotorFatura::Filial(), venda.Numnf, serie, dav,
                          dav ? importado->GetCodEmpresaImportado() : QString(),
                          dav ? importado->GetCodpedidoimportado() : QString());
        m_.Impostos().PZeraSTItensNota(venda.Numnf, serie, TMotorFatura::Filial());
    }
    // The next run starts on the form after the last one printed.
    const int formulariosImpressos =
        notaUnica ? (paginasNotaUnica.isEmpty() ? 1 : *std::max_element(paginasNotaUnica.cbegin(), paginasNotaUnica.cend()))
                  : formularios;
    TParametrosBO::get()->GravaNumFormulario(numFormulario + formulariosImpressos, m_.Conexao());
    venda.TotalNF = totalOriginal;
    transp.SetQtdvolumes(volumes);
    transp.SetEspecie(especie);
    // The order is closed under the run's first invoice.
    venda.Numnf = v.Texto(QStringLiteral("NumNotaFiscal"));
    despesas.Aplica(true);
    emissor->AtualizaPedidoC(venda);
    PAtualizaPedidoFaturado();
    // The recipient complement of the first invoice; its failure undoes
    // that row only.
    if (TComplnf* complemento = venda.GetComplnf().get()) {
        complemento->SetCodempresa(TMotorFatura::Filial());
        complemento->SetNumnf(venda.Numnf);
        m_.Unidade().Salvaguarda(QStringLiteral("COMPLNF"), [&] {
            if (!FGravaComplnf(complemento, serie))
                throw Exception(QStringLiteral("Não foi possível gravar o complemento da nota fiscal."));
        });
    }
}

void TFormulariosFatura::faturaSemNota()
{
    TVendaNF& venda = *m_.Documento();
    venda.Numnf.clear();
    // The issuer writes the delivery time the sale was loaded with; a blank
    // on the form keeps what the order holds now (another station may have
    // changed it since).
    const TEntregaPedido entrega = FEntregaPedido();
    TEmissorNFBO::getInstancia(m_.Conexao(), TMotorFatura::Filial(), nullptr)->AtualizaPedidoC(venda);
    PAtualizaPedidoFaturado();
    PMantemEntregaEmBranco(entrega);
    TPedidocDaoImpl(m_.Conexao())
        .GravaTipoDocumento(TMotorFatura::Filial(), TMotorFatura::TipoPedidoNota,
                            m_.Visao().Texto(QStringLiteral("NumOrdem")).trimmed(),
                            m_.Visao().Texto(QStringLiteral("CodDocto")).left(2));
}

void TFormulariosFatura::gravaComum()
{
    const TCdoperc* operacao = m_.CdOperc();
    if (operacao && operacao->GetGerarec() == QLatin1String("S") && m_.Financeiro().FFormaPagamento()
        && m_.Financeiro().FFormaPagamento()->ExisteTefPendente())
        throw Exception(QStringLiteral("Existe uma operação de TEF prevista mas não realizada nas formas de "
                                       "pagamento.")
                        + kQuebraFormularios
                        + QStringLiteral("Acesse \"Formas de Pagamento > Convênio\" e efetue a operação TEF."));
    if (!m_.Estoque().FGravaEstoqueFatura())
        throw Exception(QStringLiteral("Não foi possível gravar o estoque do pedido."));
    TConsignacaoFatura(m_).PGravaConsignacaoItens();
    IVisaoFatura& v = m_.Visao();
    const QString origem = v.Texto(QStringLiteral("NotaComplemento")).trimmed();
    if (v.Habilitado(QStringLiteral("NotaComplemento")) && !origem.isEmpty() && m_.Marcado(QStringLiteral("CheckImprimir")))
        PGravaReferenciaComplemento(v.Texto(QStringLiteral("NumNotaFiscal")), m_.Numeracao().SerieAtual(), origem);
    // The import declaration and the export data go into the invoice's
    // NF-e complement; without an invoice there is nothing to complete.
    if (m_.Marcado(QStringLiteral("CheckImprimir"))) {
        const QString numero = v.Texto(QStringLiteral("NumNotaFiscal"));
        if (m_.Impostos().FOperacaoImportacao())
            m_.Transporte().PGravaComplNFeImportacao(TMotorFatura::Filial(), numero, m_.Numeracao().SerieAtual());
        m_.Transporte().PGravaComplNFeExportacao(TMotorFatura::Filial(), numero, m_.Numeracao().SerieAtual());
    }
    const TCdoperc* op = operacao;
    // Items of an invoice whose CFOP generates no receivables keep their
    // value out of them.
    TReceberFormulariosFatura receber(m_);
    if (m_.Marcado(QStringLiteral("CheckImprimir")) && receber.FReceberPorCFOP()) {
        const QString pedido = v.Texto(QStringLiteral("NumOrdem")).trimmed();
        const double semReceber =
            receber.FValorSemReceberPedido(TMotorFatura::Filial(), TMotorFatura::TipoPedidoNota, pedido);
        receber.PZeraQuantidadeSemReceber(TMotorFatura::Filial(), TMotorFatura::TipoPedidoNota, pedido);
        if (semReceber > 0 && m_.Financeiro().FFormaPagamento() && operacao && operacao->GetGerarec() == QLatin1String("S")) {
            TCondicaoPagamento& condicao = m_.Financeiro().FFormaPagamento()->GetCondicao();
            condicao.SetValorTotal(qMax(0.0, TFuncoes::Arredondar(2, condicao.GetValorTotal() - semReceber)));
        }
    }
    // A payment made only of the term takes the invoices' whole value,
    // their ST on the freight included (without an invoice, the order's).
    if (operacao && operacao->GetGerarec() == QLatin1String("S") && !m_.Financeiro().DevolucaoProcessada() && FSomenteReceber())
        PReceberSomentePrazo();
    // The quote the order came from is released for delivery when the
    // branch controls deliveries.
    if (const TPedidoc* pedido = m_.Entrada().PedidoC();
        pedido && m_.Entrada().FVerificaOrcImportado(pedido->GetCodempresa(), pedido->GetCodorc())
        && m_.Execucao().FUtilizaControleEntrega()) {
        const QString orcamento = PRetornaCodOrc(v.Texto(QStringLiteral("NumOrdem")).trimmed(),
                                                 TMotorFatura::TipoPedidoNota, TMotorFatura::Filial());
        entregas::PLiberaEntrega(TMotorFatura::Filial(), orcamento.trimmed().rightJustified(8, QLatin1Char('0')),
                       QStringLiteral("99"), m_.Conexao());
    }
    // The order's stock reservations end with its billing.
    PExcluiReservasPedido(TMotorFatura::Filial(), TMotorFatura::TipoPedidoNota,
                          v.Texto(QStringLiteral("NumOrdem")).trimmed());
    // A return settles its money side before the payment forms.
    TDevolucaoReceberFatura(m_).PFinanceiroDevolucaoFormularios();
    if (op && op->GetUsaformadepagamento() == QLatin1String("S")) {
        TFinanceiroFatura& f = m_.Financeiro();
        f.PGerarCaixaFaturamento();
        TFormaPagamentoMovanta* forma = m_.Financeiro().FFormaPagamento();
        // The receivables of the order this one was imported from make
        // room for the new ones; a settled one stops the billing.
        if (forma && !m_.Financeiro().DevolucaoProcessada() && operacao && operacao->GetGerarec() == QLatin1String("S"))
            PExcluiReceberPedidoImportado(TMotorFatura::Filial(), TMotorFatura::TipoPedidoNota,
                                          v.Texto(QStringLiteral("NumOrdem")).trimmed());
        // A handled sale return has settled its money against the returned
        // sale (deduction, credit or change): it gets no receivables of its
        // own.
        const bool semReceber = forma && forma->SemReceber;
        // With one set of receivables per invoice the order gets none of
        // its own: each invoice gets its own once the payment forms are in.
        TReceberFormulariosFatura receberNotas(m_);
        const bool porNota = receberNotas.FUmReceberPorNota();
        if (forma && (m_.Financeiro().DevolucaoProcessada() || porNota))
            forma->SemReceber = true;
        // The bank lines are written with IntBan "2", and with "3" when the
        // clerk asked for the integration; no other setting writes them.
        const bool semBanco = forma && forma->SemBanco;
        if (forma)
            forma->SemBanco = !(op->GetIntban() == QLatin1String("2")
                                || (op->GetIntban() == QLatin1String("3") && m_.Financeiro().IntegracaoBancaria() == 1));
        try {
            f.PProcessaFormasPagamento();
        } catch (...) {
            if (forma) {
                forma->SemReceber = semReceber;
                forma->SemBanco = semBanco;
            }
            throw;
        }
        if (forma) {
            forma->SemReceber = semReceber;
            forma->SemBanco = semBanco;
        }
        if (porNota)
            receberNotas.PGeraReceberNotas(notasImpressas_, seriesImpressas_);
        else if (forma && m_.Marcado(QStringLiteral("CheckImprimir")) && !m_.Financeiro().DevolucaoProcessada() && operacao
                 && operacao->GetGerarec() == QLatin1String("S"))
            PGravaTotaisReceberNota();
        if (!m_.Financeiro().DevolucaoProcessada())
            receberNotas.PIntegraReceberPedido();
        const std::shared_ptr<const TParafat> parafat = TParametrosBO::get()->RetornaParafat();
        f.PGerarCaixaReceberLiquidado();
        if (parafat && parafat->GetTiponumrec() == QLatin1String("D"))
            m_.Execucao().PAtualizaNumeroDuplicata();
    }
    if (m_.Marcado(QStringLiteral("CheckImprimir")))
        m_.Transporte().PGravaAbastecimentosEscolhidos(v.Texto(QStringLiteral("NumNotaFiscal")),
                                                       m_.Numeracao().SerieAtual());
}

// ---------------------------------------------------------------------------
// Accounting

bool TFormulariosFatura::FGerarContabil()
{
    return TContabilFatura(m_).FGerarContabil();
}

void TFormulariosFatura::PContabilizaNota()
{
    const TCdoperc* op = m_.CdOperc();
    if (!op || op->GetGeractb() != QLatin1String("S"))
        return;
    // A rule that stops the integration has told the clerk why; its rows
    // go, the billing stays.
    bool interrompida = false;
    const QString falha = m_.Unidade().Salvaguarda(QStringLiteral("CONTABIL"), [&] {
        if (!FGerarContabil()) {
            interrompida = true;
            throw Exception(QStringLiteral("integração contábil interrompida"));
        }
    });
    if (!falha.isEmpty() && !interrompida)
        TMessageUtil::MostrarErro(QStringLiteral("Não foi possível gerar a integração contábil ") + kQuebraFormularios
                                  + falha);
}

// ---------------------------------------------------------------------------
// Cost prices

void TFormulariosFatura::PGravaCusto(const QList<TCalcCustoNF>& Custos, double TotalIPI, double TotalProdutos,
                                     double Seguro, double OutrasDespesas, double Frete)
{
    const double despesas = Frete + OutrasDespesas + Seguro + TotalIPI;
    TCompprodDaoImpl compprod(m_.Conexao());
    for (const TCalcCustoNF& c : Custos) {
        if (c.CodProd.trimmed().isEmpty())
            continue;
        double custo = c.PrecoUnit;
        if (TotalProdutos != 0 && c.Quantidade != 0)
            custo += (despesas * (c.ValorTotal / TotalProdutos)) / c.Quantidade;
        compprod.GravaCustoCalculado(TMotorFatura::Filial(), c.CodProd, c.CodGrade, custo,
                                     QDateTime(TMotorFatura::DataMovimento(), QTime(0, 0)));
    }
}

// ---------------------------------------------------------------------------
// The invoice a complement refers to

void TFormulariosFatura::PGravaReferenciaComplemento(const QString& NumNF, const QString& Serie,
                                                     const QString& NumNFOrigem)
{
    // The complement's key takes the series padded to two characters.
    TComplnfeDao(m_.Conexao())
        .GravaNotaOrigemComplemento(TMotorFatura::Filial(), NumNF, Serie.trimmed().rightJustified(2, QLatin1Char('0')),
                                    NumNFOrigem);
}
