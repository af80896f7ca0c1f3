// The smaller checks a several-orders billing passes before anything is
// written: cash and fiscal periods, due dates, return CFOPs, the exit date
// and time, and what the marked orders and the payment are made of.

#include "core/esquema/sondas_fiscais.h"
#include "invoicing/several_orders/electronic/agrupamento_nf_var_ped.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/sessao_atual.h"
#include "core/sessao/valores_login.h"
#include "core/texto/formato_br.h"
#include "invoicing/several_orders/checks/cabecalho_nf_var_ped.h"
#include "invoicing/several_orders/checks/checagens_nf_var_ped.h"
#include "invoicing/several_orders/closing/encerramento_nf_var_ped.h"
#include "invoicing/several_orders/engine/conexao_nf_var_ped.h"
#include "invoicing/several_orders/engine/consultas_nf_var_ped.h"
#include "invoicing/documents/documento_bo.h"
#include "invoicing/several_orders/engine/motor_nf_var_ped.h"
#include "invoicing/several_orders/engine/selecao_nf_var_ped.h"
#include "invoicing/several_orders/engine/visao_nf_var_ped.h"
#include "model/fiscal/complementos/complnf.h"
#include "model/fiscal/emissao/dados_emissao_filial.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/impostos/tributos/retencoesimpostosprodutos.h"
#include "model/pagamentos/formas/condicao_pagamento.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/parceiros/clientes/cliente_bo.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/paranf.h"
#include "params/parametros_bo.h"
#include "params/vendas/paratlm.h"
#include "refdata/filiais/filiais.h"
#include "refdata/filiais/filiais_dao.h"
#include "refdata/financeiro/pericxa_dao.h"
#include "rotinas/fiscal/consultas_tributarias.h"

#include <algorithm>

namespace nfvarped_validacao {

// A masked date or time holding nothing but its mask.
bool vazioMascara(const QString& Texto)
{
    // An empty text counts as blank too, since all_of is true over nothing. "  /  /    " is blank,
    // while "01/  /    " isn't, because of its digits.
    return std::all_of(Texto.begin(), Texto.end(),
                       [](QChar c) { return c.isSpace() || c == QLatin1Char(':') || c == QLatin1Char('/'); });
}

}  // namespace nfvarped_validacao

using namespace nfvarped_validacao;

// Both ends belong to the period: with 01/03 to 31/03, the 31st is accepted and 01/04 isn't. A
// branch without a period refuses every date.
bool TChecagensNfVarPed::FDataNoPeriodoCaixa(const QDate& Data)
{
    const auto periodo = TPericxaDao(conexaoNfVarPed()).Periodo(sessaoAtual::codigoFilial());
    if (!periodo)
        return false;
    return periodo->first <= Data && Data <= periodo->second;
}

// One marked order of another type settles the answer as false. The algum flag keeps an empty
// selection from counting as coupons only, which would make FValidaCFOPCupons demand a CFOP for
// nothing.
bool TChecagensNfVarPed::FSomenteCupons() const
{
    bool algum = false;
    for (const TLinhaPedidoNfVarPed& l : m_.Pedidos()) {
        if (l.Selecionado != 1)
            continue;
        if (l.Tipopedido != QLatin1String("56"))
            return false;
        algum = true;
    }
    return algum;
}

// True when the whole payment rests on installments: 300.00 in the condition and zero elsewhere
// qualifies, but 250.00 plus 50.00 in cash doesn't. A new payment kind has to be added to this
// list, or FValidaImpostosParcelas would let it through on taxed orders.
bool TChecagensNfVarPed::FSomenteParcelas() const
{
    if (v_.Texto(QStringLiteral("CheckImprimir")) != QLatin1String("S") || !m_.Encerramento().FormaPagamento())
        return false;
    const TFormaPagamentoMovanta& f = *m_.Encerramento().FormaPagamento();
    return f.GetCondicao().GetValorTotal() > 0 && f.GetValorCredito() == 0 && f.GetValorDinheiro() == 0 &&
           f.GetValorCheque() == 0 && f.GetValorChequePreDatado() == 0 && f.GetValorConvenio() == 0 &&
           f.GetValorFinanciamento() == 0 && f.GetValorBanco() == 0;
}

// A blank CFOP and an operation with Devcmp "S" pass at once. Otherwise the return CFOP probe runs
// only when Devvenda isn't "S", so an operation set for either kind of return is never refused
// here.
bool TChecagensNfVarPed::FValidaCFOPDevolucao(const QString& CFOP, const TCdoperc& Operacao)
{
    if (CFOP.trimmed().isEmpty() || Operacao.GetDevcmp().trimmed() == QLatin1String("S"))
        return true;
    if (Operacao.GetDevvenda().trimmed() != QLatin1String("S") && sondasFiscais::FCFOPDevolucao(CFOP.trimmed())) {
        TMessageUtil::MostrarAlerta(QStringLiteral("CFOP de devolução/retorno informado mas tipo de operação não "
                                                   "configurado para notas de devolução.\rVerifique as configurações "
                                                   "do tipo de operação."));
        return false;
    }
    return true;
}

// The parameter that allows back-dated receivables switches the whole check off. Without it, the
// due dates matter only when the billing is being issued, the operation generates receivables and
// a payment has been chosen.
bool TChecagensNfVarPed::FValidaVencimentosReceber(const TCdoperc* Operacao)
{
    const auto paranf = TParametrosBO::getInstancia()->RetornaParanf();
    if (paranf && paranf->GetPermitedatareceberretroativa().trimmed() == QLatin1String("S"))
        return true;
    if (v_.Texto(QStringLiteral("CheckImprimir")) != QLatin1String("S") || !Operacao ||
        Operacao->GetGerarec().trimmed() != QLatin1String("S") || !m_.Encerramento().FormaPagamento())
        return true;
    const TColParcelas* parcelas = m_.Encerramento().FormaPagamento()->GetCondicao().GetParcelas();
    const QDate movimento = formatoBR::lerData(ValoresLogin().DataMovimento);
    // Without installments or a readable movement date there is nothing to compare, and the
    // billing passes.
    if (!parcelas || !movimento.isValid())
        return true;
    // The limit is the session's movement date and is itself allowed: with a movement on 10/05, an
    // installment due 10/05 passes and one due 09/05 is refused. The first early one ends the
    // search.
    for (int i = 0; i < parcelas->Count(); ++i)
        if (parcelas->GetItem(i)->GetVencimento() < movimento) {
            TMessageUtil::MostrarAlerta(QStringLiteral(
                "Não é permitido gerar receber com data de vencimento menor que a data de emissão."));
            v_.Focar(QStringLiteral("btnFormaPagamento"));
            return false;
        }
    return true;
}

// An unreadable issue date or a branch that isn't found passes, but a branch whose fiscal period
// is missing or half filled refuses the billing.
bool TChecagensNfVarPed::FValidaPeriodoFiscal()
{
    const QDate emissao = formatoBR::lerData(v_.Texto(QStringLiteral("Dt_Emissao")));
    if (!emissao.isValid())
        return true;
    const std::unique_ptr<TFiliais> filial = TFiliaisDao(conexaoNfVarPed()).Busca(sessaoAtual::codigoFilial());
    if (!filial)
        return true;
    // Dropping the time makes both limits whole days, so an issue on the closing day is still
    // inside the period.
    const QDate ini = filial->GetAbertoinifisc().date();
    const QDate fim = filial->GetAbertofimfisc().date();
    if (ini.isValid() && fim.isValid() && ini <= emissao && emissao <= fim)
        return true;
    // The limits are quoted only when both are valid; otherwise the message sends the user to the
    // branch's record.
    if (ini.isValid() && fim.isValid())
        TMessageUtil::MostrarAlerta(QStringLiteral("Atenção. \rNão será possível emitir esta nota fiscal com esta data "
                                                   "pois a mesma\restá fora do período de lançamentos fiscais.\r"
                                                   "Período de lançamentos do livro fiscal atual: ") +
                                    ini.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" a ") +
                                    fim.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("."));
    else
        TMessageUtil::MostrarAlerta(QStringLiteral("Atenção. \rNão será possível emitir esta nota fiscal com esta data "
                                                   "pois a mesma\restá fora do período de lançamentos fiscais ou o "
                                                   "período não foi informado.\rVerifique o período de lançamentos "
                                                   "em \"Cadastros -> Filiais\"."));
    return false;
}

// Date and time go together: both blank passes, but either one alone makes the other required. A
// date with the time left as "  :  " asks for the time. A disabled field is never demanded, since
// the user couldn't fill it.
bool TChecagensNfVarPed::FValidaSaidaInformada()
{
    const bool semData = vazioMascara(v_.Texto(QStringLiteral("DataSaida")));
    const bool semHora = vazioMascara(v_.Texto(QStringLiteral("HoraSaida")));
    if (!semHora && v_.Habilitado(QStringLiteral("DataSaida")) && semData) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Informe a data da saída."));
        // Shown before it gets the focus, because the field may be hidden at this point.
        v_.Mostrar(QStringLiteral("DataSaida"), true);
        v_.Focar(QStringLiteral("DataSaida"));
        return false;
    }
    if (!semData && v_.Habilitado(QStringLiteral("HoraSaida")) && semHora) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Informe a hora da saída."));
        v_.Mostrar(QStringLiteral("HoraSaida"), true);
        v_.Focar(QStringLiteral("HoraSaida"));
        return false;
    }
    return true;
}

// Goes through the loaded orders, not the rows of the list as FValidaDadosFaturamento does for
// receivables. With nothing loaded it returns true at once, before the coupon CFOP is looked at.
bool TChecagensNfVarPed::FValidaPedidosFaturamento()
{
    if (!m_.PedidosCarregados())
        return true;
    const bool emitir = v_.Texto(QStringLiteral("CheckImprimir")) == QLatin1String("S");
    for (int i = 0; i < m_.PedidosCarregados()->Count(); ++i) {
        const TPedidoc& p = *m_.PedidosCarregados()->GetItem(i);
        const QString tipo = p.GetTipopedido();
        // The items are taxed again as they will be invoiced: a CFOP their
        // code does not allow is listed, and the list refuses the billing
        // at its end.
        PLimpaListasTributarias();
        ProblemaTributarioBloqueante_ = false;
        FPreValidaTributacaoItens(p.GetCodempresa(), tipo, p.GetCodpedido());
        PLimpaListasTributarias();
        ProblemaTributarioBloqueante_ = false;
        // The CFOP/CST check comes first, and the ISS refusal is asked only if it passes. Orders
        // of types 55 and 65 go through neither.
        if (tipo != QLatin1String("55") && tipo != QLatin1String("65") &&
            (!FValidaCFOPCSTPedido(p.GetCodempresa(), tipo, p.GetCodpedido()) ||
             m_.Selecao().FRecusaServicosSemISS(p.GetCodempresa(), tipo, p.GetCodpedido())))
            return false;
        if (emitir && !FValidaPedidoEmissao(p))
            return false;
    }
    // The operation is read again from the screen, so this pass judges the code standing there
    // now. It may be null, which FValidaCFOPCupons handles.
    const auto operacao = TDocumentoBO::getInstancia()->RetornaOperacao(v_.Texto(QStringLiteral("CodOper")).trimmed());
    return FValidaCFOPCupons(operacao.get());
}

// Looks through the order's items and returns true at the first one bearing a tax: retained ISS,
// PIS/COFINS or tax substitution. Client and operation come from the screen, not from the order. A
// record that isn't found only switches off the tests that depend on it.
bool TChecagensNfVarPed::FPedidoTemImpostos(const QString& CodEmpresa, const QString& TipoPedido,
                                            const QString& CodPedido)
{
    TSQLConnection* conexao = conexaoNfVarPed();
    const QString codCliente = v_.Texto(QStringLiteral("CodCliente")).trimmed();
    const std::unique_ptr<TCliente> cliente = TClienteBO::getInstancia()->RetornaCliente(codCliente);
    const std::unique_ptr<TFiliais> filial = TFiliaisDao(conexao).Busca(sessaoAtual::codigoFilial());
    const auto operacao = TDocumentoBO::getInstancia()->RetornaOperacao(v_.Texto(QStringLiteral("CodOper")).trimmed());
    const auto paratlm = TParametrosBO::getInstancia()->RetornaParatlm();
    // Retention needs both sides: the branch set to generate it and the client marked "S". Either
    // record missing makes it false. It is worked out once, as it doesn't vary by item.
    const bool retencaoISS = filial && filial->GetGeraRetencaoISS() == 1 && cliente &&
                             cliente->GetRetemiss() == QLatin1String("S");
    // Only a CRT of "1" counts. Any other, "2" included, is passed to the PIS/COFINS lookup as
    // "3".
    const bool simples = TDadosEmissaoFilial::FRetornaCRT(conexao, sessaoAtual::codigoFilial()) == QLatin1String("1");
    for (const TConsultasNfVarPed::TItemST& i :
         TConsultasNfVarPed(conexao).ItensSTPedido(CodEmpresa, TipoPedido, CodPedido)) {
        const QString produto = i.CodProd;
        const QString tipo = i.TipoProd.trimmed();
        if (tipo == QLatin1String("S") && retencaoISS)
            return true;
        // The rates are looked up only when PIS/COFINS is retained for this client, operation and
        // item type, so a rate alone doesn't make the order taxed.
        if (cliente && operacao &&
            consultasTributarias::FRetemPisCofins(operacao->GetTpoperacao(), cliente->GetRetempisconfis(),
                                                  cliente->GetOptantesimples(), cliente->GetCodsegmento(), tipo,
                                                  conexao)) {
            TDadosPisCofins pisCofins;
            consultasTributarias::PRetornaPisCofinsSaida(
                conexao, sessaoAtual::codigoFilial(), produto, simples ? QStringLiteral("1") : QStringLiteral("3"),
                QString::number(operacao->GetNaogerapiscofins()), paratlm ? paratlm->GetPercpis() : 0,
                paratlm ? paratlm->GetPerccofins() : 0, pisCofins);
            // A rate counts only if that tax isn't under substitution. PIS at 1.65 with PisST
            // false gives true; with PisST true and COFINS at 0 the item moves on to the next
            // tests.
            if ((pisCofins.AliqPis > 0 && !pisCofins.PisST) || (pisCofins.AliqCofins > 0 && !pisCofins.CofinsST))
                return true;
        }
        // One figure other than zero is enough for the item to count as taxed.
        const TMotorNfVarPed::TDadosSTSaida st = m_.PDadosSubstTribSaida(produto, codCliente);
        if (st.PercBase != 0 || st.PercIcms != 0 || st.PercIVA != 0)
            return true;
        // Substitution values held on the order's item count only when the operation allows manual
        // substitution; otherwise they are ignored.
        if (operacao && operacao->GetSubstribmanual() == QLatin1String("S") &&
            (i.VlrIcmsST != 0 || i.VlrBaseIcmsST != 0))
            return true;
    }
    return false;
}

// Gathers the codes of the marked orders that bear taxes. The text is cleared first, so when
// nothing is being issued the caller gets an empty text, which it reads as no taxed orders.
void TChecagensNfVarPed::PPedidosComImpostos(QString& Texto)
{
    Texto.clear();
    if (v_.Texto(QStringLiteral("CheckImprimir")) != QLatin1String("S"))
        return;
    for (const TLinhaPedidoNfVarPed& l : m_.Pedidos())
        if (l.Selecionado == 1 && FPedidoTemImpostos(l.Codempresa, l.Tipopedido, l.Codpedido))
            Texto += QLatin1Char(' ') + l.Codpedido;
}

// Passes when no marked order is taxed or when the payment is installments only. One taxed order
// is enough to bind the payment of the whole billing.
bool TChecagensNfVarPed::FValidaImpostosParcelas()
{
    QString pedidos;
    PPedidosComImpostos(pedidos);
    if (pedidos.isEmpty() || FSomenteParcelas())
        return true;
    TMessageUtil::MostrarInformacao(QStringLiteral("Quando a nota fiscal tiver incidência de impostos, será possível "
                                                   "utilizar apenas a forma de pagamento parcelas/prazo de "
                                                   "pagamento.\r\nPedido(s) com impostos:") +
                                    pedidos + QLatin1Char('.'));
    return false;
}

// Copies the walk-in client typed in the header to the grouped documents. A blank name means there
// is no such client, and the notes stay as they are.
bool TChecagensNfVarPed::FCopiaClienteAvulsoNotas()
{
    if (m_.Cabecalho().ClienteAvulso().Nome.trimmed().isEmpty() || !m_.Agrupamento().Documentos())
        return true;
    try {
        const TClienteAvulsoNfVarPed& a = m_.Cabecalho().ClienteAvulso();
        for (int i = 0; i < m_.Agrupamento().Documentos()->Count(); ++i) {
            // A document without a complement has nowhere to keep the data and is passed over.
            const std::shared_ptr<TComplnf>& c = m_.Agrupamento().Documentos()->GetItem(i)->GetComplnf();
            if (!c)
                continue;
            // A field left empty keeps what the note already had: with no phone typed, the note's
            // own phone stays.
            const auto copia = [](const QString& Valor, const QString& Atual) {
                return Valor.isEmpty() ? Atual : Valor;
            };
            c->SetNome(copia(a.Nome, c->GetNome()));
            c->SetEndereco(copia(a.Endereco, c->GetEndereco()));
            c->SetBairro(copia(a.Bairro, c->GetBairro()));
            c->SetCodcidade(copia(a.CodCidade, c->GetCodcidade()));
            c->SetEstado(copia(a.Estado, c->GetEstado()));
            c->SetFone(copia(a.Fone, c->GetFone()));
            c->SetCep(copia(a.Cep, c->GetCep()));
            c->SetPessoa_fj(copia(a.PessoaFJ, c->GetPessoa_fj()));
            c->SetCgccpf(copia(a.CgcCpf, c->GetCgccpf()));
            c->SetInscest(copia(a.InscEst, c->GetInscest()));
            c->SetNumeronfe(copia(a.Numero, c->GetNumeronfe()));
            c->SetComplementonfe(copia(a.Complemento, c->GetComplementonfe()));
            c->SetClienteavulso(QStringLiteral("S"));
        }
    } catch (const std::exception&) {
        // The failure is reported only by the return value, and the documents handled before it
        // keep what was copied.
        return false;
    }
    return true;
}

// True means the user agreed and the entry of retentions was opened, not that values were filled
// in. Each other way out returns false, including the user's refusal, so false doesn't mean that
// the retentions are there.
bool TChecagensNfVarPed::FRetencoesNaoInformadas(IDialogosNfVarPed& Dialogos, const TCdoperc* Operacao)
{
    // The count test also protects the index taken below, which would be -1 for an empty group.
    if (!m_.Agrupamento().Documentos() || m_.Agrupamento().Documentos()->Count() == 0 || !v_.Visivel(QStringLiteral("btnInfRetImpostos")))
        return false;
    if (Operacao && Operacao->GetTpoperacao().trimmed() == QLatin1String("1"))
        return false;
    // Only the last document is examined, and its client and retentions stand for the whole group.
    TVendaNF* ultimo = m_.Agrupamento().Documentos()->GetItem(m_.Agrupamento().Documentos()->Count() - 1);
    const auto& cliente = ultimo->vCabecalho->GetCliente();
    if (!cliente || cliente->GetRetempisconfis().trimmed() != QLatin1String("S"))
        return false;
    // A missing retentions object is treated like a total of zero: both lead to the question.
    if (ultimo->RetencoesImpostosProdutos && ultimo->RetencoesImpostosProdutos->GetTotalRetencoes() != 0)
        return false;
    if (!TMessageUtil::Confirmar(QStringLiteral(
            "O sistema está configurado para informar retenção de impostos de produtos e o cliente da nota faz "
            "retenção de PIS/COFINS, porém esses valores não foram informados.\rDeseja informar os valores de "
            "retenções de impostos?")))
        return false;
    // Goes through the closing's own click handler, so the values are entered by the same path as
    // the button, whose visibility was tested at the top.
    m_.Encerramento().btnInfRetImpostosClick(Dialogos);
    return true;
}
