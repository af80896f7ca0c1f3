// The electronic run of a billing of several orders: every invoice
// document of the closed selection numbered, completed and written through
// the invoice issuer in one transaction, committed once before the first
// leaves for the authority, then sent one by one.

#include "invoicing/several_orders/electronic/emissao_eletronica_nf_var_ped.h"
#include "invoicing/several_orders/checks/cabecalho_nf_var_ped.h"
#include "invoicing/several_orders/checks/checagens_nf_var_ped.h"
#include "invoicing/several_orders/closing/encerramento_nf_var_ped.h"
#include "invoicing/several_orders/closing/textos_nf_var_ped.h"

#include "invoicing/several_orders/billing/financeiro_nf_var_ped.h"
#include "invoicing/several_orders/electronic/agrupamento_nf_var_ped.h"
#include "invoicing/several_orders/electronic/series_itens_nf_var_ped.h"
#include "invoicing/several_orders/engine/conexao_nf_var_ped.h"
#include "invoicing/several_orders/engine/dialogos_nf_var_ped.h"
#include "invoicing/documents/documento_bo.h"
#include "invoicing/several_orders/billing/faturamento_nf_var_ped.h"
#include "invoicing/several_orders/engine/motor_nf_var_ped.h"
#include "invoicing/several_orders/billing/numeracao_nf_var_ped.h"
#include "invoicing/several_orders/engine/selecao_nf_var_ped.h"
#include "invoicing/several_orders/engine/visao_nf_var_ped.h"

#include "core/funcoes/relogio.h"
#include "core/db/cache_execucao.h"
#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "core/funcoes/registro.h"
#include "core/interface/relatorios/lista_inconsistencias.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/sessao_atual.h"
#include "core/sessao/valores_login.h"
#include "invoicing/issuing/base/unidade_faturamento.h"
#include "invoicing/issuing/money/venda_nf_pagamento.h"
#include "model/estoque/movimento/cancela_fatur.h"
#include "model/fiscal/complementos/complnf.h"
#include "model/fiscal/complementos/complnfe.h"
#include "model/fiscal/emissao/emissor_nf_bo.h"
#include "model/fiscal/emissao/servicos_emissao_nf.h"
#include "model/fiscal/notas/nfsaidc_dao.h"
#include "model/fiscal/notas/numeracao/numeracao_nf_dao.h"
#include "model/fiscal/notas/transpnf.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/impostos/difal/fcp_retido_bo.h"
#include "model/pagamentos/caixa/movimen.h"
#include "model/pagamentos/digital/pagamento_digital_dao.h"
#include "model/pagamentos/formas/condicao_pagamento.h"
#include "model/pagamentos/formas/condicao_pagamento_dao.h"
#include "model/pagamentos/formas/condpag_dao.h"
#include "model/pagamentos/formas/forma_pagamento_bo.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/venda/venda_bo.h"
#include "model/produto/cadastro/produto.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/paranf.h"
#include "params/faturamento/paranfe.h"
#include "params/faturamento/paranfse.h"
#include "params/gerais/paradiv.h"
#include "params/parametros_bo.h"
#include "params/vendas/paratlm.h"
#include "refdata/filiais/filiais.h"
#include "refdata/filiais/filiais_dao.h"

#include <QDir>
#include <QFileInfo>
#include <typeinfo>

namespace {

// Recorded as the reason of the billing cancellation when sending a document throws. The other
// reason below goes with a cancellation that is followed by a new billing of the same documents.
const QString kMotivoErroTransmissao =
    QStringLiteral("Cancelamento automatico devido a erro na transmissao da nota fiscal");
const QString kMotivoSVC = QStringLiteral("Cancelamento automatico substituicao SVC");

// The documents of the run in the order they are handed over: the NF-e
// first, then the NFS-e.
QList<TVendaNF*> ordemDeEmissao(const TColVendaNF& Documentos)
{
    // Two passes over the collection keep the relative order within each kind. Documents of kinds
    // 1, 0, 1 at positions 0, 1, 2 come out as positions 1, 0, 2. The list holds bare pointers, so
    // the collection must outlive it. The caller relies on this order: when a goods document
    // exists, it is the first element.
    QList<TVendaNF*> ordem;
    for (uint8_t tipo : {uint8_t(0), uint8_t(1)})
        for (int i = 0; i < Documentos.Count(); ++i)
            if ((Documentos.GetItem(i)->TipoNota == 1) == (tipo == 1))
                ordem << Documentos.GetItem(i);
    return ordem;
}

// Every document of the run that is still billed is undone by the billing
// cancellation; one that fails is told and the others still go.
void cancelaDocumentos(TSQLConnection* Conexao, const QList<TVendaNF*>& Documentos, const QString& Motivo)
{
    TOpcoesCancelaFaturamento o;
    o.RetornaNumeracao = o.SemPermissao = o.Regerar = true;
    o.PorNota = o.LiquidaAVista = o.FaturamentoIncompleto = true;
    for (TVendaNF* d : Documentos) {
        // A document already undone is not cancelled twice, and one without a number has nothing
        // to look up, such as a service document the numbering passed over because NFS-e is not in
        // use.
        if (d->GetFaturamentoDesfeito() || d->Numnf.isEmpty())
            continue;
        // The try is inside the loop and does not rethrow, so a failure reaches neither the
        // remaining documents nor the caller, which still goes on to its confirmation point.
        try {
            const auto& fabrica = Registro<TFabricaCancelaFatur>::atual();
            if (!fabrica)
                registroDetalhe::naoImplementada();
            fabrica(Conexao, true)->FCancelaFaturamento(d->vCabecalho->GetCodempresa(), QString(), QString(),
                                                        d->Numnf, d->Serie, Motivo, o);
            // Set only after the cancellation returned, so a document whose cancellation failed
            // still counts as billed.
            d->SetFaturamentoDesfeito(true);
        } catch (const std::exception& e) {
            TMessageUtil::MostrarAlerta(QStringLiteral("Erro no cancelamento da nota, motivo: ") + MensagemDe(e),
                                        nullptr, QStringLiteral("Operação Cancelada"));
        }
    }
}

}  // namespace

// Hands out the grouping's own pointer by reference, not a copy. It is null before the first
// closing and changes under the caller when the documents are discarded, so entry points that may
// run early test it first.
const std::shared_ptr<TColVendaNF>& TEmissaoEletronicaNfVarPed::documentos() const
{
    return m_.Agrupamento().Documentos();
}

// True only when there is at least one document and none of them lacks its electronic module. With
// one goods and one service document, NF-e in use and NFS-e not, the answer is false, although the
// goods document alone would pass.
bool TEmissaoEletronicaNfVarPed::FDocumentosEletronicos() const
{
    if (!documentos() || documentos()->Count() == 0)
        return false;
    for (int i = 0; i < documentos()->Count(); ++i) {
        const uint8_t tipo = documentos()->GetItem(i)->TipoNota;
        if ((tipo == 0 && !m_.UsaNFe()) || (tipo == 1 && !m_.UsaNFSe()))
            return false;
    }
    return true;
}

// Overwrites the object in place with an empty one that keeps only the branch, number and series,
// so whoever points to it keeps a valid pointer. It is used before a substitution, so that nothing
// from the replaced invoice's complement goes into the new one. The old number kept here is
// replaced later by PCompletaDocumento.
void TEmissaoEletronicaNfVarPed::PLimpaComplementoNFe(TComplnfe& Complemento)
{
    TComplnfe vazio;
    vazio.SetCodempresa(Complemento.GetCodempresa());
    vazio.SetNumnf(Complemento.GetNumnf());
    vazio.SetSerie(Complemento.GetSerie());
    Complemento = vazio;
}

// Numbers the documents in collection order, shows one number on the screen and then ties the
// service documents to the goods document. It has to run before the payment and cash steps, which
// take the number and series from the screen instead of from a document. Errors are wrapped, so
// the message about a numbering jump also reaches the user behind the general prefix.
void TEmissaoEletronicaNfVarPed::PGeraNumeroNotas(IDialogosNfVarPed& Dialogos, IExecucaoEmissao& Execucao)
{
    try {
        TSQLConnection* conexao = conexaoNfVarPed();
        const QString filial = sessaoAtual::codigoFilial();
        TEmissorNFBO* emissor = TEmissorNFBO::getInstancia(conexao, filial, nullptr);
        TNumeracaoNfVarPed numeracao(Dialogos);
        QString numProduto;
        QString serieProduto;
        for (int i = 0; i < documentos()->Count(); ++i) {
            TVendaNF& d = *documentos()->GetItem(i);
            if (d.TipoNota == 1 && !m_.UsaNFSe())
                continue;
            emissor->GeraProximoNumero(d, &Execucao);
            // Only the first goods document gets in here, since the field is filled from then on.
            // This depends on faturaDocumentos blanking NumerNf before each pass; with an old
            // number left there, neither the screen nor numProduto would take the new one.
            if (d.TipoNota == 0 && m_.Visao().Texto(QStringLiteral("NumerNf")).trimmed().isEmpty()) {
                m_.Visao().DefinirTexto(QStringLiteral("NumerNf"), d.Numnf);
                m_.Visao().DefinirTexto(QStringLiteral("Serie"), d.Serie);
                numProduto = d.Numnf;
                serieProduto = d.Serie;
            }
            // Checked after each number instead of once at the end, so a jump stops the run before
            // further numbers are drawn and before anything is written.
            if (numeracao.FVerificaSaltoNumeracao(conexao, filial, d.Numnf, d.Serie,
                                                  m_.Visao().Texto(QStringLiteral("CodCliente")).trimmed(),
                                                  m_.UsaNFSe(), m_.Encerramento().SomenteServicos()))
                throw Exception(QStringLiteral(
                    "Houve salto na numeração da nota fiscal.\rNão será possível gerar esta nota fiscal."));
        }
        // Reached with the field still blank when no goods document supplied a number, as in a
        // billing of services only; the first document then stands for the whole run on the
        // screen.
        if (documentos()->Count() > 0 && m_.Visao().Texto(QStringLiteral("NumerNf")).trimmed().isEmpty()) {
            m_.Visao().DefinirTexto(QStringLiteral("NumerNf"), documentos()->GetItem(0)->Numnf);
            m_.Visao().DefinirTexto(QStringLiteral("Serie"), documentos()->GetItem(0)->Serie);
        }
        // A second pass is needed because a service document may come before the goods document in
        // the collection, when the goods number is not drawn yet. The text GERADA is a placeholder
        // for that number; any other value is left as it is.
        for (int i = 0; i < documentos()->Count(); ++i) {
            TVendaNF& d = *documentos()->GetItem(i);
            if (d.TipoNota == 1 && d.NumNotaRemessaProduto == QLatin1String("GERADA")) {
                d.NumNotaRemessaProduto = numProduto;
                d.SerieNfRemessaProduto = serieProduto;
            }
        }
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Ocorreu um erro ao gerar o número da NF:\rMotivo: ") + MensagemDe(e));
    }
}

// Fills the payment form with the identity of the invoice it pays. It writes no payment itself:
// the form is handed to GerarFormasPagamento later in the same transaction, so the number must
// already be on the screen and these values must be set before that call.
void TEmissaoEletronicaNfVarPed::PDadosFormaPagamentoNota()
{
    try {
        TFormaPagamentoMovanta& f = *m_.Encerramento().FormaPagamento();
        TCondicaoPagamento& c = f.GetCondicao();
        const QString numero = m_.Visao().Texto(QStringLiteral("NumerNf")).trimmed();
        const QString serie = m_.Visao().Texto(QStringLiteral("Serie")).trimmed();
        QString numOrd;
        TCondicaoPagamentoDAO(conexaoNfVarPed()).GerarNumOrd(numOrd);
        c.SetNumOrd(numOrd);
        f.NumeroNF = numero;
        f.Serie = serie;
        f.TipoPedido = QStringLiteral("VP");
        // The key is number followed by series with nothing between them: 000123 and 1 give
        // 0001231. The cash movement builds its origin as VP plus the same text, which is this
        // order type and code joined, so a change here must be made there too.
        f.CodPedido = numero + serie;
        const std::unique_ptr<TCdoperc> op =
            TDocumentoBO::getInstancia()->RetornaOperacao(m_.Visao().Texto(QStringLiteral("CodOper")).trimmed());
        const QString tipoOperacao = op ? op->GetTpoperacao().trimmed() : QString();
        TParametrosBO* p = TParametrosBO::getInstancia();
        const auto parafat = p->RetornaParafat();
        const auto paranf = p->RetornaParanf();
        const QString doctoServico = paranf ? paranf->GetTipodoctonfs().trimmed() : QString();
        bool produto = false;
        bool servicoEmitido = false;
        // The conditional picks which of the two flags is set, so after the loop each tells
        // whether at least one document of its kind exists.
        for (int i = 0; i < documentos()->Count(); ++i)
            (documentos()->GetItem(i)->TipoNota == 1 ? servicoEmitido : produto) = true;
        // The type is settled by rising precedence: the general parameter, then the service type,
        // then NF if still blank, and last the payment condition's own type, which wins over the
        // rest. With operation type 4, only service documents and NFS-e in use, the service type
        // is taken even when blank, so a blank one ends as NF unless the condition names a type.
        QString tipo = parafat ? parafat->GetTipodoctonf().trimmed() : QString();
        if ((tipoOperacao == QLatin1String("1") && !doctoServico.isEmpty()) ||
            (servicoEmitido && m_.UsaNFSe() && !produto && tipoOperacao == QLatin1String("4")))
            tipo = doctoServico;
        if (tipo.isEmpty())
            tipo = QStringLiteral("NF");
        if (!c.GetTipoDocto().trimmed().isEmpty())
            tipo = c.GetTipoDocto().trimmed();
        f.TipoDocumento = tipo;
        QString documento;
        TFormaPagamentoBO::RetornaNumeroDocumento(numero, serie, documento);
        c.SetNumDocumento(documento);
        c.SetObservacao(QStringLiteral("Ref. Nota ") + numero + QLatin1Char('/') + serie + QStringLiteral(" do dia ") +
                        m_.Visao().Texto(QStringLiteral("Dt_Emissao")).trimmed());
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Ocorreu um erro ao processar forma de pagamento:\rMotivo: ") +
                        MensagemDe(e));
    }
}

// Decides whether the billing puts money into the cash book and how much, then fills the movement
// carried by the payment form. Nothing is written here; the movement travels with the form to
// GerarFormasPagamento. A refusal by FGeraCaixaOperacao or a zero value leaves before the movement
// is filled.
void TEmissaoEletronicaNfVarPed::PPreparaMovimentoCaixa(IDialogosNfVarPed& Dialogos)
{
    try {
        const std::unique_ptr<TCdoperc> op =
            TDocumentoBO::getInstancia()->RetornaOperacao(m_.Visao().Texto(QStringLiteral("CodOper")).trimmed());
        const QString intCxa = op ? op->GetIntcxa().trimmed() : QString();
        TFormaPagamentoMovanta& f = *m_.Encerramento().FormaPagamento();
        const TCondicaoPagamento& c = f.GetCondicao();
        if (!TFaturamentoNfVarPed::FGeraCaixaOperacao(intCxa, Dialogos))
            return;
        TParametrosBO* p = TParametrosBO::getInstancia();
        const auto paratlm = p->RetornaParatlm();
        f.GerarLivroCaixa = true;
        bool caixaTotal = false;
        if (!c.GetCodPrazo().isEmpty()) {
            caixaTotal = TCondpagDaoImpl(conexaoNfVarPed()).GeraCaixaTotal(c.GetCodPrazo()) == QLatin1String("S");
        }
        double valor = 0;
        // The parameter and the payment term both lead to the full total, and either is enough.
        // Only when neither asks for it is the value worked out from what is paid on the day.
        if (paratlm && paratlm->GetGeracxatodasnfvarped() == QLatin1String("S")) {
            valor = f.GetValorTotal();
        } else if (caixaTotal) {
            valor = f.GetValorTotal();
        } else {
            // For a term other than 000, only the first instalment counts, and only when it falls
            // due on the login's movement date. Three instalments of 100 with the first due that
            // day give 100; with the first due a month later they give 0.
            const QDate movimento = QDate::fromString(ValoresLogin().DataMovimento, QStringLiteral("dd/MM/yyyy"));
            if (c.GetCodPrazo() != QLatin1String("000") && !c.GetCodPrazo().isEmpty()) {
                if (c.GetParcelas() && c.GetParcelas()->Count() > 0 &&
                    c.GetParcelas()->GetItem(0)->GetVencimento() == movimento)
                    valor = c.GetParcelas()->GetItem(0)->GetValor();
            } else {
                // A blank term and 000 are treated alike, as payment on the spot. The total counts
                // only when the parameter says S; a missing parameter record counts as no.
                const auto paranf = p->RetornaParanf();
                valor = paranf && paranf->GetGerarctacxapgtovista() == QLatin1String("S") ? c.GetValorTotal() : 0;
            }
            if (f.GetValorDinheiro() > 0)
                valor += f.Movimento().GetValormov() + f.GetValorDinheiro();
        }
        // Leaving before the account and period checks lets a billing wholly on credit go through
        // in a branch with no cash account set.
        if (valor == 0)
            return;
        const auto parafat = p->RetornaParafat();
        const QString conta = parafat ? parafat->GetCtacxavdvista().trimmed() : QString();
        if (conta.isEmpty())
            throw Exception(
                QStringLiteral("Você optou por gerar caixa e nenhuma conta caixa foi informada nos parâmetros."));
        // A blank or unreadable date falls back to the clock's date, so the period check and the
        // movement work with a valid day. PCompletaDocumento applies the same fallback to the
        // invoice, which keeps both on the same date.
        QDate emissao =
            QDate::fromString(m_.Visao().Texto(QStringLiteral("Dt_Emissao")).trimmed(), QStringLiteral("dd/MM/yyyy"));
        if (!emissao.isValid())
            emissao = relogio::agora().date();
        if (!m_.Checagens().FDataNoPeriodoCaixa(emissao))
            throw Exception(QStringLiteral(
                "Esta operação gera caixa, mas a data do pedido está \rfora do período de lançamentos definido no "
                "sistema de caixa!\rCaso necessário mude a data em Caixa -> movimento -> período de lançamentos."));
        const QString numero = m_.Visao().Texto(QStringLiteral("NumerNf")).trimmed();
        const QString serie = m_.Visao().Texto(QStringLiteral("Serie")).trimmed();
        QString numOrd;
        TCondicaoPagamentoDAO(conexaoNfVarPed()).GerarNumOrd(numOrd);
        TMovimen& m = f.Movimento();
        m.SetNumord(numOrd);
        // The parameter record cannot be null here: a null one leaves the account blank, and that
        // has already thrown. A blank cash branch means the session's own branch keeps the
        // movement.
        const QString filialCaixa = parafat->GetCodempcxanf().trimmed();
        m.SetCodempresa(filialCaixa.isEmpty() ? sessaoAtual::codigoFilial() : filialCaixa);
        m.SetContacx(conta);
        // An invalid QTime with a valid date becomes midnight, so the movement carries no time of
        // day.
        m.SetDt_movimento(QDateTime(emissao, QTime()));
        m.SetHistorico(QStringLiteral("Ref. Nota ") + numero + QLatin1Char('/') + serie + QStringLiteral(" do dia ") +
                       emissao.toString(QStringLiteral("dd/MM/yyyy")));
        m.SetValormov(valor);
        m.SetDc(QStringLiteral("C"));
        m.SetNumdocorig(QStringLiteral("VP") + numero + serie);
        m.SetLancavulso(QString());
        m.SetCodempresadespesa(sessaoAtual::codigoFilial());
        m.SetSimulado(QStringLiteral("N"));
        m.SetCentrocusto(QString());
        m.SetUsuario(sessaoAtual::nomeUsuario());
        m.SetCodturno(QString());
    } catch (const std::exception& e) {
        const QString texto = MensagemDe(e);
        // The user's own cancellation passes unchanged, so it is not shown as a cash failure. The
        // whole text is compared: rewording that message where it is thrown would make it come out
        // wrapped like the others.
        if (texto == QStringLiteral("Operação cancelada pelo usuário."))
            throw;
        throw Exception(QStringLiteral("Não foi possível gerar o movimeto de caixa:\r") + texto);
    }
}

// Fills in what the document needs between its numbering and its writing. The number and series
// are copied into each attached record, so this has to run again whenever the document is
// renumbered, as it does on the pass after a substitution.
void TEmissaoEletronicaNfVarPed::PCompletaDocumento(TVendaNF& Documento)
{
    TPedidoc& cab = *Documento.vCabecalho;
    // The recipient and the NF-e complement carry the document's number.
    if (const std::shared_ptr<TComplnf>& c = Documento.GetComplnf()) {
        c->SetNumnf(Documento.Numnf);
        c->SetSerie(Documento.Serie);
    }
    TComplnfe& e = *Documento.GetComplnfe();
    e.SetNumnf(Documento.Numnf);
    e.SetSerie(Documento.Serie);
    e.SetCodempresa(cab.GetCodempresa());

    // The transport of the document's goods.
    std::vector<TItemCargaNfVarPed> carga;
    // Products of type S carry no freight and are left out, as are items without a product. A
    // document of services only therefore asks for its transport with an empty load.
    if (Documento.vItens)
        for (const std::shared_ptr<TItem>& i : Documento.vItens->Itens())
            if (i->GetProduto() && i->GetProduto()->GetTipoprod() != QLatin1String("S"))
                carga.push_back({i->GetProduto()->GetCodprod(), i->GetUnidade(), i->GetQuantidade()});
    // Each document gets its own transport object, because the number and series set on it would
    // otherwise be overwritten by the next document's.
    auto transporte = std::make_shared<TTranspnf>(m_.Cabecalho().PPreencheTransporte(carga));
    transporte->SetNumnf(Documento.Numnf);
    transporte->SetSerie(Documento.Serie);
    Documento.SetTranspnf(transporte);

    // Emission and exit.
    const QDateTime agora = relogio::agora();
    QDate emissao =
        QDate::fromString(m_.Visao().Texto(QStringLiteral("Dt_Emissao")).trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!emissao.isValid())
        emissao = agora.date();
    Documento.DtEmissao = QDateTime(emissao, QTime());
    Documento.HoraEmissao = agora.toString(QStringLiteral("HH:mm")) + QStringLiteral(":00");
    const QDate saida =
        QDate::fromString(m_.Visao().Texto(QStringLiteral("DataSaida")).trimmed(), QStringLiteral("dd/MM/yyyy"));
    // Unlike the emission date, a blank or unreadable exit date has no fallback and stays null.
    Documento.DataSaida = saida.isValid() ? QDateTime(saida, QTime()) : QDateTime();
    QString hora = m_.Visao().Texto(QStringLiteral("HoraSaida")).trimmed();
    // A lone colon counts as an empty time, the same as a blank field.
    if (hora != QLatin1String(":") && !hora.isEmpty()) {
        // Comparing as text works because the clock side is zero-padded HH:mm; the typed hour has
        // to have the same form. When emission and exit share a day, an exit typed as 09:00 at
        // 10:15 becomes 10:15, while 14:00 is kept. The screen is corrected too, so it agrees with
        // the invoice.
        if (saida.isValid() && saida == emissao && agora.toString(QStringLiteral("HH:mm")) > hora) {
            hora = agora.toString(QStringLiteral("HH:mm"));
            m_.Visao().DefinirTexto(QStringLiteral("HoraSaida"), hora);
        }
        Documento.HoraSaida = hora;
    } else if (saida.isValid()) {
        Documento.HoraSaida = agora.toString(QStringLiteral("HH:mm"));
    }

    // The CNAE of a service document.
    const QString cnae = m_.Visao().Texto(QStringLiteral("edtCodCNAE")).trimmed();
    // A CNAE on the screen is validated whatever the kind of document, so a wrong one also stops a
    // run of goods only. Just the service documents receive it.
    if (!cnae.isEmpty()) {
        if (!m_.Cabecalho().FValidaCNAE())
            throw Exception(QStringLiteral("Não foi possível localizar o CNAE informado!"));
        if (Documento.TipoNota == 1)
            cab.SetCodCNAE(cnae);
    }

    // Built after the number, transport and dates are in the document, and given the whole
    // collection besides the document itself. Moving it up would build the text from unfilled
    // data.
    Documento.DadosAdicionais = m_.Textos().FMontaDadosAdicionais(Documento, *documentos());
    Documento.FormaPagamentoResultado = m_.Encerramento().FormaPagamento();
    const QString prazo = m_.Encerramento().FormaPagamento() ? m_.Encerramento().FormaPagamento()->GetCondicao().GetCodPrazo().trimmed() : QString();
    // Money received without a term is stored as 000, the code the cash step treats like a blank
    // term. With neither a term nor cash, the header's term stays blank.
    cab.SetCodprazo(prazo.isEmpty() && m_.Encerramento().FormaPagamento() && m_.Encerramento().FormaPagamento()->GetValorDinheiro() > 0
                        ? QStringLiteral("000")
                        : prazo);
}

// Run before billing; false means the user has already been shown why. The FCP check goes first so
// that its lines are in the list when a later check displays it. Its returned text is not used
// here, and its findings do not by themselves refuse the billing.
bool TEmissaoEletronicaNfVarPed::FChecagensEmissao()
{
    const auto fcp = TParametrosBO::getInstancia()->RetornaParaDiv(QStringLiteral("GERATAGSICMSSTFCPRETIDO"));
    if (documentos() && fcp && fcp->GetCampoInteger() != 0)
        FVerificaFCPRetido();
    // The NCM of the goods and, where the branch's state asks for them, the
    // benefit codes, listed with what the FCP check found.
    if (!m_.Selecao().FNCMItensValido() && listaInconsistencias::Quantidade() > 0) {
        // Shown only when there are lines to show: an NCM answer of invalid with an empty list
        // does not stop the run at this point.
        listaInconsistencias::Exibir();
        return false;
    }
    if (!m_.Encerramento().FCodigosBeneficioDocumentos()) {
        listaInconsistencias::Exibir();
        return false;
    }
    // With no documents the remaining checks have nothing to look at, and the selection has passed
    // the others.
    if (!documentos())
        return true;
    for (int i = 0; i < documentos()->Count(); ++i) {
        TVendaNF& d = *documentos()->GetItem(i);
        // Clears the mark left by an earlier attempt, since the cancellation skips marked
        // documents and would pass over one billed again.
        d.SetFaturamentoDesfeito(false);
        if (d.TipoNota == 1 && !FValidaDiretorioG2KA())
            return false;
    }
    return true;
}

// Needs the documents to exist, which its caller tests. The operation comes from each document's
// header, or from the screen when there is none. The result is empty when no lines were found.
QString TEmissaoEletronicaNfVarPed::FVerificaFCPRetido()
{
    TFCPRetidoBO fcp(conexaoNfVarPed(), sessaoAtual::codigoFilial());
    for (int i = 0; i < documentos()->Count(); ++i) {
        const TVendaNF& d = *documentos()->GetItem(i);
        fcp.Examinar(d,
                     d.vCabecalho ? d.vCabecalho->GetCodoper() : m_.Visao().Texto(QStringLiteral("CodOper")).trimmed());
    }
    fcp.AdicionaInconsistencias(QStringLiteral("\r"));
    return fcp.Linhas().join(QStringLiteral("\r\n"));
}

bool TEmissaoEletronicaNfVarPed::FValidaDiretorioG2KA()
{
    const auto p = TParametrosBO::getInstancia()->RetornaParanfse();
    const QString ambiente = p ? p->GetTipoambiente().trimmed() : QString();
    // True is also the answer when the integration is not in use, so no folder is then required.
    // The blank environment needs its own test because contains accepts an empty text; 1 and 2
    // pass the list, 3 does not.
    if (!p || ambiente.isEmpty() || !QStringLiteral("1,2").contains(ambiente) ||
        p->GetIntegg2ka().trimmed() != QLatin1String("S"))
        return true;
    // An empty folder is refused before anything is created: it would put
    // the folder at the root of the disk.
    QString caminho = p->GetCaminhog2ka().trimmed();
    if (!caminho.isEmpty()) {
        // Either kind of slash is accepted as an ending, so C:/Notas and C:/Notas/ both lead to
        // C:/Notas/Remessa/.
        if (!caminho.endsWith(QLatin1Char('/')) && !caminho.endsWith(QLatin1Char('\\')))
            caminho += QLatin1Char('/');
        const QString remessa = caminho + QStringLiteral("Remessa/");
        // The check also creates the folder with any missing parents, and mkpath succeeds when it
        // already exists. A path that cannot be created falls through to the warning and refuses
        // the billing.
        if (QDir().mkpath(remessa) && QFileInfo(remessa).isDir())
            return true;
    }
    TMessageUtil::MostrarAlerta(QStringLiteral(
        "Não foi informado um diretório válido para gerar o arquivo de integração.\rAcesse a configuração da NFS-e, "
        "na aba \"Integração G2KA\" e informe um diretório válido."));
    return false;
}

// Releases the reservations of the loaded orders of type 55. It runs inside the billing
// transaction before the documents are written, so the release is confirmed together with the
// invoices.
void TEmissaoEletronicaNfVarPed::PLiberaReservasDAV()
{
    if (!m_.PedidosCarregados())
        return;
    TSQLConnection* conexao = conexaoNfVarPed();
    TParametrosBO* p = TParametrosBO::getInstancia();
    for (int i = 0; i < m_.PedidosCarregados()->Count(); ++i) {
        const TPedidoc& pedido = *m_.PedidosCarregados()->GetItem(i);
        if (pedido.GetTipopedido() != QLatin1String("55"))
            continue;
        // A branch without the setting does not use pre-sales.
        const TLinhaParaDivEmp dav = p->RetornaParaDivEmp(pedido.GetCodempresa(), QStringLiteral("UTILIZADAV"));
        if (!dav || dav->GetCampoInteger() != 1)
            continue;
        TDocumentoBO::getInstancia()->CancelaReservas(conexao, pedido.GetCodempresa(), pedido.GetTipopedido(),
                                                      pedido.GetCodpedido(), true, true);
    }
}

void TEmissaoEletronicaNfVarPed::PEnviaNFSeEmail(const TVendaNF& Documento)
{
    TSQLConnection* conexao = conexaoNfVarPed();
    const QString filial = sessaoAtual::codigoFilial();
    const QString numero = TNfsaidcDao(conexao).NumeroNFSe(filial, Documento.Numnf, Documento.Serie).trimmed();
    // The number is tested first, so the question is not asked for a document that has no NFS-e
    // number yet. The answer defaults to no.
    if (numero.isEmpty() || !TMessageUtil::PerguntarPadraoNao(QStringLiteral("Deseja enviar a NFS-e para o e-mail do cliente?"),
                                                               QStringLiteral("Enviar por e-mail?")))
        return;
    Registro<IServicosNFSe>::exigido().EnviarEmailNFSe(conexao, filial, numero, Documento.Numnf, Documento.Serie);
}

void TEmissaoEletronicaNfVarPed::PFaturaDocumentos(IDialogosNfVarPed& Dialogos)
{
    // A substitution by the SVC service bills the documents again, under
    // new numbers that name the ones replaced.
    while (faturaDocumentos(Dialogos)) {
    }
}

// One whole pass of billing: numbering, writing, confirming, sending and then the follow-up. True
// asks the caller for another pass over the same documents; false means the run is over and the
// screen has been cleared. A refused send leaves as an exception, so neither the follow-up nor the
// clearing happens.
bool TEmissaoEletronicaNfVarPed::faturaDocumentos(IDialogosNfVarPed& Dialogos)
{
    TSQLConnection* conexao = conexaoNfVarPed();
    const QString filial = sessaoAtual::codigoFilial();
    TEmissorNFBO* emissor = TEmissorNFBO::getInstancia(conexao, filial, nullptr);
    TUnidadeFaturamento unidade(conexao);
    const auto paranfe = TParametrosBO::getInstancia()->RetornaParanfe(filial);
    const bool contingencia = paranfe && paranfe->GetContingencia() == QLatin1String("S");
    const QList<TVendaNF*> ordem = ordemDeEmissao(*documentos());
    // The deleter does nothing because the engine keeps owning the orders. The documents only
    // borrow them through this pointer and must not use it once the engine's collection is gone.
    const auto pedidos = std::shared_ptr<TColPedidoc>(m_.PedidosParaFaturar(), [](TColPedidoc*) {});
    // Blanked so that PGeraNumeroNotas takes the new number. On a second pass the field still
    // holds the number of the cancelled invoice.
    m_.Visao().DefinirTexto(QStringLiteral("NumerNf"), QString());
    // After a substitution the cancelled documents are marked as undone. Left so, a failure on the
    // new pass would cancel nothing, as marked documents are skipped.
    for (TVendaNF* d : ordem)
        d->SetFaturamentoDesfeito(false);
    bool substituir = false;
    // The bank integration of digital-wallet payments is asked before the
    // transaction, for the goods document that takes the payment forms.
    if (m_.Encerramento().FormaPagamento() && m_.Encerramento().FormaPagamento()->CarteiraDigital().Count() > 0 && !ordem.isEmpty() &&
        ordem.first()->TipoNota == 0) {
        const std::unique_ptr<TCdoperc> op =
            TDocumentoBO::getInstancia()->RetornaOperacao(m_.Visao().Texto(QStringLiteral("CodOper")).trimmed());
        if (op && op->GetIntban().trimmed() == QLatin1String("3"))
            m_.Financeiro().PPerguntaIntegracaoBancaria();
    }
    // An NFS-e number drawn by a run that leaves nothing is skipped, not given
    // back: the generator cannot be stepped back only while it still holds
    // that number, and another station may have drawn the next one meanwhile,
    // which a step back would hand out twice.
    {
        const TCacheExecucao leituras;
        unidade.Executar([&] {
            // The order matters: numbers first, since the next two steps read them from the
            // screen, and both of those before the payment forms are generated, since they fill
            // the form and its cash movement.
            PGeraNumeroNotas(Dialogos, unidade);
            PDadosFormaPagamentoNota();
            PPreparaMovimentoCaixa(Dialogos);
            PLiberaReservasDAV();
            m_.SeriesItens().PGravaNumeroSerieItens();
            // Each document completed and written; the payment forms once,
            // with the first document reached.
            bool formasGeradas = false;
            // With one goods and two service documents, the forms are generated once, tied to the
            // goods document and with the chosen bank integration. In a run of services only they
            // go with the first service document and an integration of 0. Repeating the call per
            // document would record the same payment again.
            for (TVendaNF* d : ordem) {
                if (d->TipoNota == 1 && !m_.UsaNFSe())
                    continue;
                d->Pedidos = pedidos;
                PCompletaDocumento(*d);
                if (!formasGeradas && m_.Encerramento().FormaPagamento()) {
                    TFormaPagamentoBO::getInstancia(conexao, filial)
                        ->GerarFormasPagamento(*m_.Encerramento().FormaPagamento(), TVendaNFPagamento(*d), nullptr,
                                               d->TipoNota == 0 ? m_.Financeiro().IntegracaoBancaria() : 0);
                    formasGeradas = true;
                }
                // The kind is kept from before DefineTipoNota, which takes the document by
                // reference and may change it. A document that is a service either before or after
                // that call is written as a service, and its kind is put back to 1 so that the
                // sending below takes the same path.
                const uint8_t tipo = d->TipoNota;
                emissor->DefineTipoNota(*d, false);
                if (tipo == 1 || d->TipoNota == 1) {
                    d->TipoNota = 1;
                    emissor->GravaNotaServico(*d);
                } else {
                    emissor->GravaNota(*d);
                }
            }
            // Everything is kept before the first document leaves.
            unidade.PontoDeConfirmacao();
            // From here on the documents are confirmed, so a failure can no longer be taken back
            // by rolling back; it is answered by cancelling the billing instead.
            try {
                for (TVendaNF* d : ordem) {
                    if (d->TipoNota == 1 && !m_.UsaNFSe())
                        continue;
                    bool svc = false;
                    const bool ok = d->TipoNota == 1 ? emissor->EmiteNFSe(*d)
                                                     : emissor->TransmiteNFe(*d, contingencia ? 1 : 0, svc, QString());
                    // A plain refusal to continue is not an exception: the user is told, the
                    // document stays billed, and the loop goes on to the next one.
                    if (ok)
                        continue;
                    // The substitution covers the whole run, not just the document that raised it.
                    // The old number and series are saved first because the next pass overwrites
                    // them: an invoice 100 of series 1 keeps 100 and 1 as the replaced ones and
                    // then receives its new number.
                    if (svc) {
                        for (TVendaNF* s : ordem) {
                            s->NumNfSubstituida = s->Numnf;
                            s->SerieNfSubstituida = s->Serie;
                            PLimpaComplementoNFe(*s->GetComplnfe());
                        }
                        cancelaDocumentos(conexao, ordem, kMotivoSVC);
                        // The digital payments are made again with the new
                        // documents.
                        for (TVendaNF* s : ordem)
                            if (s->vCabecalho)
                                m_.Financeiro().PExcluiPagamentoDigital(s->vCabecalho->GetCodempresa(),
                                                                        s->vCabecalho->GetTipopedido(),
                                                                        s->vCabecalho->GetCodpedido());
                        substituir = true;
                        // Leaves only the sending loop, so no further document is sent. The unit
                        // then ends normally, and the flag makes the function ask for another
                        // pass.
                        break;
                    }
                    TMessageUtil::MostrarAlerta(
                        d->TipoNota == 1 ? QStringLiteral("Transmissão cancelada.")
                                         : QStringLiteral("Transmissão paralisada.\r\nPara prosseguir, acesse a rotina "
                                                          "\"Pesquisa Status NF-e\"."));
                }
            } catch (const std::exception& e) {
                // A document the authority refused undoes every document
                // of the run, and the undoing is kept.
                if (!MensagemDe(e).contains(QStringLiteral("A alíquota de ISS referente ao código da atividade")))
                    cancelaDocumentos(conexao, ordem, kMotivoErroTransmissao);
                // Confirms the cancellations before the exception leaves the unit, which would
                // otherwise take them back. When the message is the one about the ISS rate,
                // nothing is cancelled and the documents stay billed, but the exception still goes
                // out.
                unidade.PontoDeConfirmacao();
                throw;
            }
        });
    }
    // Returns before the e-mails, the bank slips and the clearing, because the next pass still
    // needs the screen and the payment form.
    if (substituir)
        return true;
    if (m_.UsaNFSe() && m_.Visao().Texto(QStringLiteral("CheckImprimir")) == QLatin1String("S"))
        for (TVendaNF* d : ordem)
            if (d->TipoNota == 1) {
                // The documents are issued: the e-mail only tells what failed.
                try {
                    PEnviaNFSeEmail(*d);
                } catch (const std::exception& e) {
                    TMessageUtil::MostrarAlerta(MensagemDe(e));
                }
            }
    // The invoices are already out, so a printing failure is only told and does not stop the
    // clearing below.
    try {
        m_.Financeiro().PImprimeBoletos(Dialogos, documentos().get());
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Não foi possível realizar a impressão do boleto.\rMotivo: ") +
                                    MensagemDe(e));
    }
    // Copied before the screen is cleared, since clearing may discard the documents these pointers
    // refer to. Both lists are filled together, so the same index gives the number and series of
    // one document, and they replace those of the previous run.
    NotasGeradas_.clear();
    SeriesGeradas_.clear();
    for (TVendaNF* d : ordem) {
        NotasGeradas_ << d->Numnf;
        SeriesGeradas_ << d->Serie;
    }
    m_.PCamposLimpa();
    // Dropped last, after the bank slips, so the next billing does not start with this one's
    // payment form.
    m_.Encerramento().DescartarFormaPagamento();
    return false;
}
