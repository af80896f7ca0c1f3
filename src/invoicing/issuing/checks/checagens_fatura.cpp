/*
 * Decides whether the invoice on the form may be issued, from the typed values, the order and its
 * items, the customer and the parameters. FValidaDadosNotaFiscal runs four stages in a fixed order
 * and stops at the first refusal; the OK button has two checks of its own, and the exit handlers
 * reuse the date and time checks after Enter. A refusal shows its own message and often moves the
 * focus, so callers just pass the false on. The checks also write to the form: they complete
 * dates, fill in defaults and clear invalid entries.
 */
#include "invoicing/issuing/checks/checagens_fatura.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/relogio.h"
#include "core/datas/rotinas_data.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/registro.h"
#include "core/funcoes/message_util.h"
#include "core/texto/arredondamento.h"
#include "core/texto/formato_br.h"
#include "core/texto/preenchimento.h"
#include "core/validacoes/inscricao_estadual.h"
#include "core/validacoes/validacoes.h"
#include "invoicing/entryform/engine/documento_entrada.h"
#include "invoicing/issuing/base/dialogos_fatura.h"
#include "invoicing/issuing/money/financeiro_fatura.h"
#include "invoicing/issuing/run/execucao_fatura.h"
#include "invoicing/issuing/taxes/impostos_fatura.h"
#include "invoicing/issuing/motor_fatura.h"
#include "invoicing/issuing/setup/numeracao_fatura.h"
#include "invoicing/issuing/setup/preparacao_fatura.h"
#include "invoicing/issuing/texts/textos_fatura.h"
#include "invoicing/issuing/taxes/totais_fatura.h"
#include "invoicing/issuing/transport/transporte_fatura.h"
#include "invoicing/issuing/base/visao_fatura.h"
#include "model/fiscal/complementos/complnf.h"
#include "model/fiscal/notas/nfsaidc_dao.h"
#include "model/fiscal/pdv/nfe_cupom.h"
#include "model/fiscal/pdv/nfe_cupom_dao.h"
#include "model/impostos/motor/digitacao_emissao_nf_bo.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/pedidos/itens/pedidoi_dao.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/paramsped.h"
#include "params/faturamento/paranfe.h"
#include "params/parametros_bo.h"
#include "params/vendas/paratlm.h"
#include "refdata/filiais/filiais.h"
#include "refdata/filiais/filiais_dao.h"
#include "refdata/fiscal/info_importacao_nfe.h"
#include "rotinas/fiscal/configuracoes_fiscais.h"
#include "rotinas/fiscal/consultas_tributarias.h"

#include <QRegularExpression>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

// Compared with UltimaTecla(): blank dates and times are filled in only after this key.
constexpr int kEnter = 13;

// A blank or unreadable text reads as 0, so the checks below cannot tell an empty box from a typed
// zero.
double numero(const IVisaoFatura& v, const QString& Controle)
{
    return formatoBR::lerNumero(v.Texto(Controle).trimmed()).value_or(0);
}

// Both are needed: a control may be enabled while it is hidden, and the focus is then not moved to
// it.
bool podeFocar(const IVisaoFatura& v, const QString& Controle)
{
    return v.Habilitado(Controle) && v.Visivel(Controle);
}

void focarSePuder(IVisaoFatura& v, const QString& Controle)
{
    if (podeFocar(v, Controle))
        v.Focar(Controle);
}

// The constant false lets a check refuse in one statement, "return alerta(...)". In
// FSTSemCorrespondenciaCST, where true is the refusal, the result must not be returned.
bool alerta(const QString& Texto)
{
    TMessageUtil::MostrarAlerta(Texto);
    return false;
}

bool informacao(const QString& Texto)
{
    TMessageUtil::MostrarInformacao(Texto);
    return false;
}

// A masked date or time edit with nothing typed in it.
bool vazio(const QString& Texto)
{
    // The mask's separators stay in the text, so "  /  /    " and "  :  " have to count as blank
    // too.
    QString t = Texto;
    t.remove(u'/').remove(u':');
    return t.trimmed().isEmpty();
}

QString maiusculo(const QString& Texto)
{
    return Texto.trimmed().toUpper();
}

}  // namespace

// Many checks below apply only when this holds; an order billed without issuing the invoice skips
// them.
bool TChecagensFatura::emiteNF() const
{
    return m_.Visao().Texto(u"CheckImprimir"_s) == u"S"_s;
}

// --- the sequence -----------------------------------------------------------

bool TChecagensFatura::FValidaDadosNotaFiscal()
{
    // A run that replaces a contingency invoice skips the whole validation, including the coupon
    // check and the second billing check.
    if (m_.Execucao().FSubstituiContingencia())
        return true;
    try {
        // The && keeps the order and stops at the first stage that refuses, so the user gets one
        // refusal at a time.
        return etapasIniciais() && etapasDocumento() && etapasComplemento() && etapasFinais();
    } catch (const std::exception& e) {
        // An exception from a check gets a common heading here, the coupon list of
        // PValidaCuponsNFe among them. Ordinary refusals come as false and carry no text.
        throw EMovanta(u"Ocorreu um erro ao realizar validação dos dados para gerar nota fiscal:\rMotivo: "_s
                       + MensagemDe(e));
    }
}

// --- the OK button ----------------------------------------------------------

bool TChecagensFatura::FConfereBotaoOkInicio()
{
    IVisaoFatura& v = m_.Visao();
    // Without "Emitir NF" nothing is printed: the printer does not matter.
    if (emiteNF() && !TMotorFatura::Dialogos().ImpressoraPadraoNFe())
        return false;

    // The dashes a word processor puts in are no characters of the NF-e.
    const QString dados = v.Linhas(u"DadosAdic"_s).join(u'\n');
    // U+2014 is the em dash and U+2013 the en dash; both become a plain hyphen. Blanks around the
    // whole text go as well.
    QString limpos = dados.trimmed();
    limpos.replace(QChar(0x2014), u'-').replace(QChar(0x2013), u'-');
    // Written back only when something changed. Splitting an empty text would give one blank line,
    // hence the empty list for that case.
    if (limpos != dados)
        v.DefinirLinhas(u"DadosAdic"_s, limpos.isEmpty() ? QStringList() : limpos.split(u'\n'));

    if (v.Indice(u"rgTipoNota"_s) == 1
        && !TMessageUtil::Perguntar(u"O Tipo de Nota selecionado é \"Série D\". Deseja prosseguir?"_s)) {
        // Declining sets the type back to entry 0 and stops, so the next OK goes on with that type
        // and without the question.
        v.DefinirIndice(u"rgTipoNota"_s, 0);
        return false;
    }

    // The walk-in customer: the recipient's data must hold a valid CPF or
    // CNPJ when the register's does not.
    TVendaNF* venda = m_.Documento();
    const TCliente* cliente = venda && venda->vCabecalho ? venda->vCabecalho->GetCliente().get() : nullptr;
    const std::shared_ptr<TComplnf> complemento = venda ? venda->GetComplnf() : nullptr;
    if (cliente && complemento && emiteNF()) {
        const auto parafat = TParametrosBO::get(m_.Conexao())->RetornaParafat();
        // Stops only if the customer is the walk-in one and neither the register nor the
        // recipient's data holds a valid number. The false makes the user press OK again, and the
        // new data is then checked afresh.
        if (parafat && parafat->GetClienteav().trimmed() == cliente->GetCodcliente().trimmed()
            && !FValidaCPFCNPJ(cliente->GetCgccpf(), cliente->GetPessoa_fj())
            && !FValidaCPFCNPJ(complemento->GetCgccpf(), complemento->GetPessoa_fj())) {
            m_.Financeiro().PLancaDadosClienteAv(true);
            return false;
        }
    }
    return true;
}

bool TChecagensFatura::FConfereBotaoOkValores()
{
    IVisaoFatura& v = m_.Visao();
    const TCdoperc* op = m_.Entrada().CdOperc();
    // The rules below all depend on the operation; without one there is nothing to refuse here.
    if (!op)
        return true;
    const QString tipo = op->GetTpoperacao();
    const bool arroz = op->GetAntecipaicmsarroz() == u"S"_s;
    const int ajusteST = op->GetNfajusteicmsst();

    // The invoice being complemented.
    const bool complementoSaida = tipo == u"C"_s && ajusteST != 3 && ajusteST != 6 && ajusteST != 7
                                  && !op->GetNotacomplementodifal();
    const bool complementoImportacao = tipo == u"D"_s && op->GetNotaComplementoImportacao() == 1;
    const bool apuracaoST = (tipo == u"C"_s || tipo == u"D"_s) && op->GetNFApuracaoICMSST() != 0;
    // An origin invoice is demanded of outgoing complements and import complements, except when
    // the operation settles ICMS-ST or is marked "1" in GetNfeajuste. This only makes sure that
    // number and series are present; whether they exist is checked by FValidaNotaOrigem.
    if ((complementoSaida || complementoImportacao) && !apuracaoST && op->GetNfeajuste() != u"1"_s) {
        if (v.Texto(u"NotaComplemento"_s).trimmed().isEmpty()) {
            alerta(u"Favor informar o Nº da nota original."_s);
            focarSePuder(v, u"NotaComplemento"_s);
            return false;
        }
        // With the ICMS anticipation the origin is a purchase invoice, found without a series.
        if (v.Texto(u"edSerieNfOrigem"_s).trimmed().isEmpty() && !arroz) {
            alerta(u"Favor informar a Série da NF original."_s);
            focarSePuder(v, u"edSerieNfOrigem"_s);
            return false;
        }
    }

    const double icms = numero(v, u"ValorIcm"_s);
    // Equal values pass: with a base of 100.00, an ICMS of 100.00 is accepted and 100.01 refused.
    // The anticipation operations are left out here and have their own test in etapasComplemento.
    if (icms > 0 && !arroz && icms > numero(v, u"BaseIcm"_s)) {
        alerta(u"O valor de ICMS não pode ser maior que a Base de ICMS."_s);
        focarSePuder(v, u"ValorIcm"_s);
        return false;
    }

    // The threshold absorbs rounding noise: 0.01 passes, while 0.00, a blank box and a negative
    // value are refused.
    if (op->GetNfeajuste() == u"1"_s && !(numero(v, u"VlrNota"_s) > 0.001)) {
        alerta(u"O valor da nota deve ser maior que zero."_s);
        focarSePuder(v, u"VlrNota"_s);
        return false;
    }
    return true;
}

// The customer, the items' taxes, transport, export, discount, services and
// the credit balance (steps 1 to 11).
bool TChecagensFatura::etapasIniciais()
{
    // Mind the mixed senses: the first and the last of these answer true for a problem,
    // FValidaIEClienteNota answers true when all is well.
    if (FCPFCNPJClienteInvalido() || !FValidaIEClienteNota() || FSTSemCorrespondenciaCST())
        return false;
    if (!m_.Transporte().FValidaDadosTransporte() || !FValidaDadosExportacao())
        return false;
    if (!m_.Impostos().FValidaPercentualINSS() || !FValidaLimiteDesconto())
        return false;
    if (!m_.Impostos().FConfirmaAliquotaISSZerada() || !FValidaListaServico() || !FConfirmaNotaConjugada())
        return false;
    const TCdoperc* op = m_.Entrada().CdOperc();
    if (op && op->GetTpoperacao() == u"C"_s && op->GetNfajusteicmsst() == 3 && !m_.Transporte().FValidaSaldoCredor())
        return false;
    // Depends on the chosen entry alone, so it also runs for operations that the test above does
    // not cover.
    if (m_.Visao().Indice(u"cmbSaldoCredor"_s) == 2 && !m_.Transporte().FConfereNotaSaldoCredor())
        return false;
    return m_.Transporte().FValidaNotaDiferencaSaldo();
}

// Retentions, payment forms, import, freight relief, goods items and the
// freight ICMS of series D (steps 12 to 20).
bool TChecagensFatura::etapasDocumento()
{
    IVisaoFatura& v = m_.Visao();
    const TCdoperc* op = m_.Entrada().CdOperc();
    const QString letra = m_.Entrada().TpOperacao();
    TVendaNF* venda = m_.Documento();
    const TCliente* cliente = m_.Entrada().Cliente();

    // The question comes up only while the sale holds no product retentions. Yes presses the
    // button for the user and ends this attempt; No lets the billing go on without the values.
    if (v.Visivel(u"btnInfRetImpostos"_s) && cliente && cliente->GetRetempisconfis() == u"S"_s && venda
        && !venda->RetencoesImpostosProdutos) {
        if (TMessageUtil::Perguntar(u"O sistema está configurado para informar retenção de impostos de produtos e o "
                                    "cliente da nota faz retenção de PIS/COFINS, porém esses valores não foram "
                                    "informados.\rDeseja informar os valores de retenções de impostos?"_s)) {
            v.Clicar(u"btnInfRetImpostos"_s);
            return false;
        }
    }
    // A difference in either direction stops the billing: payment forms that are 0.01 short are
    // refused just as those 0.01 over.
    if (op && op->GetUsaformadepagamento() == u"S"_s && std::abs(numero(v, u"DiferencaTotal"_s)) > 0.0) {
        v.MostrarPagina(u"PageControl1"_s, u"Fatur"_s);
        alerta(u"O valor total da nota fiscal/pedido deverá ser igual ao valor total das formas de pagamento."_s);
        focarSePuder(v, u"btnFormaPagamento"_s);
        return false;
    }
    // Comes after the totals were compared, so the payment forms are examined only once their sum
    // matches, where the operation uses them.
    if (!m_.Financeiro().FValidaFormasPagamento()) {
        v.MostrarPagina(u"PageControl1"_s, u"Fatur"_s);
        if (v.Habilitado(u"btnFormaPagamento"_s))
            v.Focar(u"btnFormaPagamento"_s);
        return false;
    }
    if (m_.Impostos().FOperacaoImportacao() && op && op->GetTpoperacao() == u"A"_s) {
        const bool baseIgualDI = v.Texto(u"cbBasePisCofinsIgualDI"_s) == u"S"_s;
        TDigitacaoEmissaoNfBO* docEntrada = m_.Entrada().GetDigitacaoEmissaoNfBO();
        if (baseIgualDI && (!docEntrada || !docEntrada->InfoImportacaoNFE))
            return alerta(
                u"Os dados da Declaração de Importação não foram informados.\rClique no botão \"Dados "
                "D. I.\" para informá-los."_s);
        std::shared_ptr<TInfoImportacaoNFE> di = venda ? venda->GetInfoImportacaoNFE() : nullptr;
        const QString nro = di ? di->NumeroDI.trimmed() : QString();
        bool ok = false;
        // A declaration number that is numeric and zero, such as "000", counts as missing. One
        // that is no plain number, for example with a slash in it, makes ok false and is accepted
        // as filled in.
        const double valor = nro.toDouble(&ok);
        if (nro.isEmpty() || (ok && std::abs(valor) < 0.001))
            return alerta(u"É obrigatório informar os dados do impostos de importação da nota fiscal."_s);
        // Unlike the missing number, a zero PIS/COFINS base can be confirmed by the user, and it
        // is asked about only when the base follows the import declaration.
        if (baseIgualDI && di && std::abs(di->TotalBCPisCofins()) < 0.0000001
            && !TMessageUtil::Perguntar(u"Base de cálculo de Pis/Cofins está zerada. Deseja prosseguir?"_s))
            return false;
    }
    // The order of the terms matters for the user: the question appears only if the customer is
    // from another state, freight type 2 has a value and some item rules the reduction out.
    if (m_.Totais().FClienteForaDoEstado() && v.Indice(u"TipoFrete"_s) == 2 && numero(v, u"Frete"_s) > 0
        && !m_.Totais().FReduzBaseICMSFreteTodos()
        && !TMessageUtil::Perguntar(u"Não ocorrerá redução da base de cálculo do ICMS sobre o frete, pois a nota "
                                    "possui item que não permite essa redução de 20%. Deseja continuar?"_s))
        return false;
    // The engine's own operation row, which may be another object than the entry form's op; the
    // exemption for adjustment 8 is read from this one.
    const TCdoperc* opForm = m_.CdOperc();
    const bool ajusteSemItem = opForm && opForm->GetTpoperacao() == u"A"_s && opForm->GetNfajusteicmsst() == 8;
    // The operation must be of type "A"; the value "3" in GetNfeajuste and ICMS credit notes are
    // let through without goods.
    if (!ajusteSemItem && emiteNF() && FNaoExisteItemProduto() && letra == u"A"_s && op && op->GetNfeajuste() != u"3"_s
        && op->GetNotaCreditoICMS() != 1)
        return alerta(u"A NF-e deve ter pelo menos um item que seja produto."_s);
    const bool unica = v.Indice(u"rgTipoNota"_s) == 0;
    if (emiteNF() && unica && !FValidaItemSujeitoICMS())
        return false;
    // TipoNota 4 is exempt, and without a sale the check does not apply.
    if (venda && venda->TipoNota != 4 && (m_.FUsaNFe() || m_.FUsaNFSe()) && emiteNF() && unica && FExistemItensAvulsos())
        return alerta(u"Não é possível emitir nota fiscal eletrônica com produto(s) ou serviços(s) avulso(s)."_s);
    if (v.Indice(u"TipoFrete"_s) == 2) {
        const double outras = numero(v, u"OutrasDespesas"_s);
        // Differences of up to a cent are ignored. With a freight ICMS of 12.00, other expenses of
        // 10.00 are refused, 12.01 passes and 15.00 has to be confirmed: too little is an error,
        // too much a choice.
        if (m_.Totais().FreteICMSSerieD() - outras > 0.01)
            return informacao(
                u"Informe o valor do ICMS sobre o frete em outras despesas. Esse valor encontra-se "
                "disponível nos dados adicionais na aba comentários."_s);
        if (outras - m_.Totais().FreteICMSSerieD() > 0.01
            && !TMessageUtil::Perguntar(u"Valor de outras despesas foi alterado, deseja continuar?"_s))
            return false;
    }
    return true;
}

// The cash account and the tax values typed for complement invoices
// (steps 21 to 25).
bool TChecagensFatura::etapasComplemento()
{
    IVisaoFatura& v = m_.Visao();
    const TCdoperc* op = m_.Entrada().CdOperc();
    const QString letra = m_.Entrada().TpOperacao();
    if (v.Habilitado(u"ContaCxa"_s) && v.Visivel(u"ContaCxa"_s)) {
        // Runs the box's own exit check again, since OK can be reached without leaving the box
        // through Enter.
        if (!m_.Financeiro().ContaCxaExit2())
            return false;
        // The account may stay blank only when GetIntcxa is "1". Writing an empty text removes
        // blanks that were typed.
        if (op && op->GetIntcxa() != u"1"_s && v.Texto(u"ContaCxa"_s).trimmed().isEmpty()) {
            v.MostrarPagina(u"PageControl1"_s, u"Fatur"_s);
            alerta(u"Conta caixa não pode ficar em branco."_s);
            v.DefinirTexto(u"ContaCxa"_s, QString());
            v.Focar(u"ContaCxa"_s);
            return false;
        }
    }
    const bool complemento = m_.Totais().FComplementoImpostosInformados();
    const bool devolucao =
        (letra == u"A"_s && op && op->GetDevvenda() == u"S"_s) || (op && op->GetDevolucaovariospedidos() == u"S"_s);
    // Adjustment 6 is kept out of the block below and so needs no origin invoice there.
    const bool ajusteST6 = letra == u"C"_s && op && op->GetNfajusteicmsst() == 6;
    if (m_.FUsaNFe() && (complemento || devolucao) && v.Indice(u"rgTipoNota"_s) == 0 && emiteNF() && !ajusteST6) {
        // The form's own operation row, when it is the one the entry form
        // names.
        const TCdoperc* linha = m_.CdOperc() ? m_.CdOperc() : op;
        // If the engine's row belongs to another operation, the FCP and IPI tests are skipped
        // rather than made with the wrong rules; the origin invoice is still checked.
        if (linha && linha->GetCodoper() != m_.Entrada().Campos().CodOper)
            linha = nullptr;
        if (linha && linha->GetTpoperacao() != u"A"_s && linha->GetNotacomplementovalor() == 0
            && !linha->GetNotacomplementodifal() && linha->GetNotaComplementoFCP()) {
            // An FCP complement has to bring at least one of these amounts. They are merely added
            // up to see whether everything is zero; the sum itself means nothing.
            double soma = 0;
            for (const QString& c : {u"ValorIpi"_s, u"ValorIcm"_s, u"BaseIcm"_s, u"IcmsSubsTrib"_s, u"Frete"_s,
                                     u"BaseCalcSubsTrib"_s, u"edtValorFCP"_s, u"VlrNota"_s})
                soma += numero(v, c);
            if (std::abs(soma) < 0.0000001) {
                alerta(u"Informe o valor de FCP a ser complementado para a Nota Fiscal Eletrônica."_s);
                v.MostrarPagina(u"PageControl1"_s, u"Fatur"_s);
                focarSePuder(v, u"edtValorFCP"_s);
                return false;
            }
        }
        if (linha && linha->GetTpoperacao() != u"A"_s) {
            const double ipi = numero(v, u"ValorIpi"_s), base = numero(v, u"BaseIpi"_s);
            QString texto, foco;
            // Value and base of the IPI go together: both zero or both filled pass, one without
            // the other is refused with the focus on the missing one.
            if (ipi == 0 && base > 0) {
                texto = u"Valor do IPI não pode ser zero se a base do IPI for informada."_s;
                foco = u"ValorIpi"_s;
            } else if (ipi > 0 && base == 0) {
                texto = u"Valor da base do IPI não pode ser zero se o IPI for informado."_s;
                foco = u"BaseIpi"_s;
            }
            if (!texto.isEmpty()) {
                alerta(texto);
                v.MostrarPagina(u"PageControl1"_s, u"Fatur"_s);
                focarSePuder(v, foco);
                return false;
            }
        }
        // The only call here with true, so series, items, access key and CFOP of the origin
        // invoice are checked now, after the cheaper tests of the typed values.
        if (!FValidaNotaOrigem(true))
            return false;
    }
    if (op && op->GetNotaComplementoFCP() && v.Habilitado(u"edtAliqFCP"_s) && letra == u"C"_s
        && !m_.Impostos().FValidaAliquotaFCP())
        return false;
    if (m_.FUsaNFe() && complemento) {
        // Rounded to two places before the comparison, so 10.004 against a base of 10.00 is no
        // excess. The test is made only if both boxes can be edited, as the user could not correct
        // them otherwise.
        const double st = FArredondaFormato(2, numero(v, u"IcmsSubsTrib"_s));
        const double baseST = FArredondaFormato(2, numero(v, u"BaseCalcSubsTrib"_s));
        if (v.Habilitado(u"IcmsSubsTrib"_s) && v.Habilitado(u"BaseCalcSubsTrib"_s) && baseST < st) {
            alerta(u"Valor do ICMS ST não pode ser maior que a base."_s);
            v.Mostrar(u"IcmsSubsTrib"_s, true);
            focarSePuder(v, u"IcmsSubsTrib"_s);
            return false;
        }
        const double icm = FArredondaFormato(2, numero(v, u"ValorIcm"_s));
        const double baseIcm = FArredondaFormato(2, numero(v, u"BaseIcm"_s));
        // The counterpart of the ICMS test in FConfereBotaoOkValores, which leaves these
        // operations out. Here a zero ICMS with a filled base is refused as well.
        if (v.Habilitado(u"ValorIcm"_s) && v.Habilitado(u"BaseIcm"_s) && op && op->GetAntecipaicmsarroz() == u"S"_s) {
            QString texto;
            if (icm == 0 && baseIcm > 0)
                texto = u"Valor do ICMS não pode ser zero se a base do ICMS for informada."_s;
            else if (baseIcm > 0 && baseIcm < icm)
                texto = u"Valor do ICMS não pode ser maior que a base."_s;
            if (!texto.isEmpty()) {
                alerta(texto);
                v.MostrarPagina(u"PageControl1"_s, u"Fatur"_s);
                v.Mostrar(u"ValorIcm"_s, true);
                v.Focar(u"BaseIcm"_s);
                return false;
            }
        }
    }
    // The cash regime is validated only for branches taxed that way; the lookup may read the
    // branch or the SPED parameters.
    if (FLucroPresumidoCaixa() && !m_.Financeiro().FValidaRegimeCaixa())
        return false;
    return true;
}

// Stock closing, address, dates, a second billing, value, ISS indicators,
// volumes, credit, construction work, coupons, ST sum and ICMS rate
// (steps 26 to 37).
bool TChecagensFatura::etapasFinais()
{
    IVisaoFatura& v = m_.Visao();
    const TCdoperc* op = m_.Entrada().CdOperc();
    const QDate dataPedido = formatoBR::lerData(m_.Entrada().Campos().DataPedido.trimmed());
    const QDate bloqueio = TParametrosBO::get(m_.Conexao())->RetornaParafat()->GetDt_movbloqueio().date();
    // The closing day itself is closed: with a closing on the 10th, an order of the 10th is
    // refused and one of the 11th passes. An order date that cannot be read skips the test.
    if (dataPedido.isValid() && dataPedido <= bloqueio) {
        informacao(
            u"Atenção!\rA data da movimentação atual está inferior a data do fechamento de estoque.\rO "
            "sistema não irá faturar este pedido."_s);
        // The form closes once the run has given up; it may close only
        // while no billing is marked as under way.
        m_.Execucao().DefinirFaturando(false);
        m_.Preparacao().DefinirFecharSolicitado(true);
        return false;
    }
    // Adjustment 3 and orders billed without issuing need no address. The data comes from the
    // invoice's complement, not from the customer's register, and a missing complement counts as
    // blank.
    if ((!op || op->GetNfajusteicmsst() != 3) && emiteNF()) {
        TVendaNF* venda = m_.Documento();
        const std::shared_ptr<TComplnf> compl_ = venda ? venda->GetComplnf() : nullptr;
        if (!compl_ || compl_->GetEndereco().trimmed().isEmpty() || compl_->GetCodcidade().trimmed().isEmpty()
            || compl_->GetEstado().trimmed().isEmpty())
            return informacao(
                u"Não é possível imprimir essa NF porque o endereço, estado ou código da cidade do "
                "cliente está em branco!"_s);
    }
    // These run before the tests of date against time below, because they may fill in a blank
    // field after Enter or clear a disabled time.
    if (!DataEntregaExit2() || !FValidaHoraEntrega() || !FValidaDataSaida() || !FValidaHoraSaida())
        return false;
    // Departure date and time are given together or not at all. The missing one is demanded only
    // if its box is enabled; otherwise the user could not enter it.
    if (!vazio(v.Texto(u"HoraSaida"_s)) && v.Habilitado(u"DataSaida"_s) && vazio(v.Texto(u"DataSaida"_s))) {
        alerta(u"Informe a data da saída."_s);
        v.Mostrar(u"DataSaida"_s, true);
        v.Focar(u"DataSaida"_s);
        return false;
    }
    if (!vazio(v.Texto(u"DataSaida"_s)) && v.Habilitado(u"HoraSaida"_s) && vazio(v.Texto(u"HoraSaida"_s))) {
        alerta(u"Informe a hora da saída."_s);
        v.Mostrar(u"HoraSaida"_s, true);
        v.Focar(u"HoraSaida"_s);
        return false;
    }
    if (FPedidoJaFaturado()) {
        focarSePuder(v, u"btOk"_s);
        return false;
    }
    // Zero is accepted. As there is no single box to correct, the focus goes to the cancel button.
    if (numero(v, u"ValorNotaFiscal"_s) < 0) {
        alerta(u"Valor da nota fiscal não pode ser negativo."_s);
        v.Focar(u"BtCancelar"_s);
        return false;
    }
    if (emiteNF() && !FValidaIndicadoresISS())
        return false;
    if (!FValidaVolumes() || !m_.Financeiro().FChecaLimiteCredito())
        return false;
    if (v.Visivel(u"ConstCivil"_s) && emiteNF() && !FValidaCeiArt())
        return false;
    // Reports by exception instead of a result, so there is nothing to test here;
    // FValidaDadosNotaFiscal passes the list of coupons on.
    PValidaCuponsNFe(m_.Preparacao().FCuponsNFe());
    if (m_.FSimplesNacional() && !m_.Impostos().FVerificaSomaST(m_.Documento()))
        return false;
    return m_.Impostos().FValidaAliquotaICMS();
}

// --- the customer ---------------------------------------------------------

bool TChecagensFatura::FCPFCNPJClienteInvalido()
{
    // True means the number is bad and a message was shown; a missing customer is not refused
    // here.
    const TCliente* c = m_.Entrada().Cliente();
    if (!c)
        return false;
    auto* p = TParametrosBO::get(m_.Conexao());
    auto parafat = p->RetornaParafat();
    // The generic walk-in customer has no number of its own worth checking; FConfereBotaoOkInicio
    // looks at the recipient's data instead.
    if (parafat->GetGeranfclienteav() == u"S"_s && parafat->GetClienteav() == c->GetCodcliente())
        return false;
    // Customers in state "EX" are foreign and have no Brazilian number to verify.
    if (c->GetEstado() == u"EX"_s || FValidaCPFCNPJ(c->GetCgccpf(), c->GetPessoa_fj()))
        return false;
    // With NF-e in an environment other than "1", an invalid number is tolerated. Without NF-e the
    // refusal stands in any environment.
    if (m_.FUsaNFe() && p->RetornaParanfe(TMotorFatura::Filial())->GetTipoambiente() != u"1"_s)
        return false;
    const QString motivo = c->GetPessoa_fj() == u"F"_s
                               ? u"Não será possível emitir uma NF para esse cliente, pois, o CPF do mesmo não é válido."_s
                               : u"Não será possível emitir uma NF para esse cliente, pois, o CNPJ do mesmo não é válido."_s;
    TMessageUtil::MostrarInformacao(QString(47, u' ') + u"ATENÇÃO!!!\r\r"_s + motivo);
    return true;
}

bool TChecagensFatura::FValidaIEClienteNota()
{
    // Answers true when the registration is acceptable. Individuals ("F"), the fixed texts for
    // exempt or unregistered customers and the walk-in customer pass before the number is verified
    // against the state's rules.
    const TCliente* c = m_.Entrada().Cliente();
    if (!m_.FUsaNFe() || !c || c->GetPessoa_fj() == u"F"_s)
        return true;
    const QString ie = maiusculo(c->GetInscest());
    if (ie == u"ISENTO"_s || ie == u"NAO INSCRITO"_s || ie == u"NÃO INSCRITO"_s)
        return true;
    auto parafat = TParametrosBO::get(m_.Conexao())->RetornaParafat();
    if (parafat->GetGeranfclienteav() == u"S"_s && parafat->GetClienteav() == c->GetCodcliente())
        return true;
    if (!emiteNF() || FValidaInscricaoEstadual(c->GetInscest(), c->GetEstado()))
        return true;
    // Only a blank registration can be confirmed, and the invoice then goes out as to a
    // non-contributor. A filled but invalid one falls through to the refusal.
    if (c->GetInscest().trimmed().isEmpty()
        && TMessageUtil::Perguntar(u"O cliente desta nota não possui inscrição estadual em seu cadastro. A nota será "
                                   "emitida para o mesmo como \"Não Contribuinte\".\rConfirma a emissão?"_s))
        return true;
    return alerta(
        u"Não será possível emitir uma NF para esse cliente, \rpois a INSCRIÇÃO ESTADUAL do mesmo não é "
        "válida."_s);
}

// --- the items --------------------------------------------------------------

bool TChecagensFatura::FSTSemCorrespondenciaCST()
{
    // True means refusal: an item has ST amounts although its tax code has no place for them in
    // the NF-e.
    if (!m_.FUsaNFe() || !emiteNF())
        return false;
    for (const TPedidoi& item : m_.Entrada().PedidoI()) {
        const QString cst = item.GetCodtribut();
        if (cst.isEmpty())
            continue;
        bool ok = false;
        // Skips the first character and takes the next two: "041" gives 41. A code of one
        // character leaves an empty text, which is no number and raises below.
        const int codigo = cst.mid(1, 2).toInt(&ok);
        if (!ok)
            throw EMovanta(u"'"_s + cst.mid(1, 2) + u"' is not a valid integer value"_s);
        // Tested before the calculation, so PCalculaSTItem is called only for codes that can lead
        // to a refusal.
        if (codigo != 0 && codigo != 20 && codigo != 40 && codigo != 41 && codigo != 50 && codigo != 51)
            continue;
        TResultadoST st;
        m_.Impostos().PCalculaSTItem(item, st);
        // A base without a value, or a value without a base, is enough for the item to count as
        // having ST.
        if (st.BaseST == 0 && st.ValorST == 0)
            continue;
        // Under Simples Nacional, code 41 is accepted together with ST amounts; the other codes in
        // the list are not.
        if (cst.mid(1, 2) == u"41"_s && m_.FSimplesNacional())
            continue;
        alerta(
            u"Alguns produtos não poderão ser inclusos, porque a nota fiscal eletrônica não\rtem referência da "
            "substituição tributária com o código da situação tributária.\rPara os códigos de situação "
            "tributária 00, 20, 40, 41, 50 e 51, a NF-e não possui\rcorrespondente para substituição "
            "tributária."_s);
        return true;
    }
    return false;
}

bool TChecagensFatura::FValidaDadosExportacao()
{
    const TCdoperc* op = m_.Entrada().CdOperc();
    // Only export operations that are not of type "A" need the shipping data; the rest pass at
    // once.
    if (!op || configuracoesFiscais::FOperacaoExportacao(m_.Conexao(), op->GetCodoper()) <= 0
        || op->GetTpoperacao() == u"A"_s)
        return true;
    IVisaoFatura& v = m_.Visao();
    const struct {
        QString controle, texto;
        bool apara;
    } campos[] = {{u"MostraEstado"_s, u"Estado de embarque não pode ficar em branco."_s, false},
                  {u"LocalEmbarque"_s, u"Local de embarque não pode ficar em branco."_s, true},
                  {u"LocalDespacho"_s, u"Local de despacho não pode ficar em branco!"_s, true}};
    // The first blank field ends the check, so the table's order is the order in which the user is
    // asked. The page is shown before the message and the focus, as the field lies on another
    // page.
    for (const auto& c : campos) {
        const QString texto = c.apara ? v.Texto(c.controle).trimmed() : v.Texto(c.controle);
        if (!texto.isEmpty())
            continue;
        v.MostrarPagina(u"PageControl1"_s, u"Embarque"_s);
        alerta(c.texto);
        if (v.Habilitado(c.controle))
            v.Focar(c.controle);
        return false;
    }
    return true;
}

bool TChecagensFatura::FValidaLimiteDesconto()
{
    // A limit of 0 means that no limit is set.
    const double limite = TParametrosBO::get(m_.Conexao())->RetornaParatlm()->GetPercmaxdescnf();
    const QList<TPedidoi>& itens = m_.Entrada().PedidoI();
    if (limite == 0 || itens.isEmpty())
        return true;
    double bruto = 0, liquido = 0;
    for (const TPedidoi& i : itens) {
        bruto += i.GetQuantidade() * i.GetPrecounit();
        liquido += i.GetTotalrateado();
    }
    // The discount is measured over the whole order: a gross of 1000 and a net of 880 give (1 -
    // 0.88) * 100 = 12, which exceeds a limit of 10. Exactly 10 would pass. A zero gross is let
    // through first, since it would be a division by zero.
    if (bruto == 0 || !(limite < (1 - liquido / bruto) * 100))
        return true;
    IVisaoFatura& v = m_.Visao();
    const TPedidoc* cab = m_.Entrada().PedidoC();
    // A discount percentage that still equals the order's, within 0.01, is accepted even above the
    // limit; the refusal is for one changed on this form.
    if (cab && std::abs(cab->GetDescontoperc() - numero(v, u"DescontoPerc"_s)) <= 0.01)
        return true;
    alerta(u"Valor total de desconto ultrapassou o limite permitido de "_s + formatoBR::locale().toString(limite)
           + u"%."_s);
    focarSePuder(v, u"DescontoPerc"_s);
    return false;
}

bool TChecagensFatura::FValidaListaServico()
{
    // Needed only when goods and services share one NF-e. With NFS-e in use, or with items of a
    // single kind, the service code is not examined here.
    if (!emiteNF() || m_.Impostos().FTipoItensPedido() != 3 || !m_.FUsaNFe() || m_.FUsaNFSe())
        return true;
    static const QRegularExpression formato(u"^\\d\\d\\.\\d\\d$"_s);
    for (const TPedidoi& item : m_.Entrada().PedidoI()) {
        QString tipo;
        consultasTributarias::FTipoProduto(item.GetCodprod(), m_.Conexao(), tipo);
        if (tipo != u"S"_s)
            continue;
        TListaServicosNfe dados;
        consultasTributarias::PRetornaDadosISS(m_.Conexao(), item.GetCodprod(), TMotorFatura::Filial(), {}, dados);
        if (dados.CodigoListaServico.trimmed().isEmpty())
            return alerta(u"Código da lista de serviço não informado para o serviço "_s + item.GetCodprod() + u"."_s);
        // Padded to five positions before the match, so "7.02" becomes "07.02" and passes, while
        // "702" becomes "00702" and is refused for want of the point.
        if (!formato.match(FStrZero(dados.CodigoListaServico, 5)).hasMatch())
            return alerta(u"Código da lista de serviço informado para o serviço "_s + item.GetCodprod()
                          + u" inválido."_s);
    }
    return true;
}

bool TChecagensFatura::FConfirmaNotaConjugada()
{
    if (!emiteNF() || m_.Impostos().FTipoItensPedido() != 3)
        return true;
    // The dialog has No as its default, so a hasty Enter does not issue a mixed invoice.
    return TMessageUtil::PerguntarPadraoNao(
        u"Existe(m) produto(s) e serviço(s) informado(s) para esta nota.\rAo "
        "realizar a emissão não ocorrerá o desmembramento, deseja continuar? "_s,
        u"Confirmação"_s);
}

bool TChecagensFatura::FValidaItemSujeitoICMS()
{
    if (!m_.FUsaNFe() || m_.FUsaNFSe())
        return true;
    const QString filial = TMotorFatura::Filial();
    const QString pedido = m_.Visao().Texto(u"NumOrdem"_s);
    const QString cliente = m_.Entrada().Campos().CodCliente;
    TPedidoiDaoImpl itensPedido(m_.Conexao());
    const int itens = itensPedido.ContaItensNaoCancelados(filial, pedido, TMotorFatura::TipoPedidoNota, cliente);
    // Counts the same items again without those under ISS. If there are items and this count is 0,
    // nothing on the order is subject to ICMS.
    const int semIss = itensPedido.ContaItensNaoCancelados(filial, pedido, TMotorFatura::TipoPedidoNota, cliente,
                                                           TPedidoiDaoImpl::ItensContados::SemIss);
    // An order without items passes here; FNaoExisteItemProduto is the check that deals with it.
    if (itens == 0 || semIss > 0)
        return true;
    const QVariant codOper =
        TPedidocDaoImpl(m_.Conexao()).OperacaoDoPedido(filial, pedido, TMotorFatura::TipoPedidoNota);
    const auto operacaoPedido = TCdopercDaoImpl(m_.Conexao()).BuscaPorCodigo(codOper.toString());
    const QVariant tipo = operacaoPedido ? QVariant(operacaoPedido->GetTpoperacao()) : QVariant();
    const QVariant estado = TFiliaisDao(m_.Conexao()).EstadoDaFilial(filial);
    // Even with nothing but ISS items, the refusal applies only to branches in MG and not to
    // operations of type "1". An operation that was not found gives an empty type and does not
    // exempt.
    if (tipo.toString() == u"1"_s || estado.toString().trimmed() != u"MG"_s)
        return true;
    return alerta(u"A NF-e deve ter pelo menos um item que seja produto sujeito ao ICMS."_s);
}

bool TChecagensFatura::FExistemItensAvulsos()
{
    const QString filial = TMotorFatura::Filial();
    const QString pedido = m_.Visao().Texto(u"NumOrdem"_s);
    const QString cliente = m_.Entrada().Campos().CodCliente;
    TPedidoiDaoImpl itensPedido(m_.Conexao());
    const int produtos = itensPedido.ContaItensNaoCancelados(filial, pedido, TMotorFatura::TipoPedidoNota, cliente,
                                                             TPedidoiDaoImpl::ItensContados::Produtos);
    const int servicos = itensPedido.ContaItensNaoCancelados(filial, pedido, TMotorFatura::TipoPedidoNota, cliente,
                                                             TPedidoiDaoImpl::ItensContados::Servicos);
    if (produtos == 0 && servicos == 0)
        return false;
    // Services alone are let through if the branch's parameter is "S"; as soon as a product is
    // counted, the parameter no longer matters.
    if (produtos == 0) {
        auto paranfe = TParametrosBO::get(m_.Conexao())->RetornaParanfe(TMotorFatura::Filial());
        if (paranfe->GetNfservformcont() == u"S"_s)
            return false;
    }
    return true;
}

bool TChecagensFatura::FLucroPresumidoCaixa()
{
    // The branch as the sale holds it (read with the sale), else its row.
    const QString codFilial = TMotorFatura::Filial();
    const TVendaNF* venda = m_.Documento();
    const TFiliais* filial = venda && venda->vCabecalho ? venda->vCabecalho->GetFilial().get() : nullptr;
    // The sale's copy saves a read but is used only if it belongs to the current branch; otherwise
    // the branch is looked up, and filial stays null when it is not found.
    if (!filial || filial->GetCodempresa() != codFilial) {
        TNumeracaoFatura& n = m_.Numeracao();
        filial = n.FLocaliza_Filiais(codFilial) ? n.Filiais() : nullptr;
    }
    // A branch with a tax regime of its own decides alone, even when the answer is no. The SPED
    // parameters, which code the same facts differently, are a fallback for an empty regime or a
    // missing branch.
    if (filial && !filial->GetRegimetributario().isEmpty())
        return filial->GetRegimetributario() == u"P"_s && filial->GetFormaapuracaolpresumido() == 0;
    auto sped = TParametrosBO::get(m_.Conexao())->BuscaParamsped(TMotorFatura::Filial());
    return sped && sped->GetRegimecontabil() == u"P"_s && sped->GetApuracaolucropres() == u"C"_s;
}

bool TChecagensFatura::FValidaIndicadoresISS()
{
    if (!m_.FUsaNFe() || m_.FUsaNFSe())
        return true;
    for (const TPedidoi& item : m_.Entrada().PedidoI()) {
        QString tipo;
        consultasTributarias::FTipoProduto(item.GetCodprod(), m_.Conexao(), tipo);
        // An ISS rate above zero makes an item count as a service, even if its product type says
        // otherwise.
        if (tipo != u"S"_s && !(item.GetAliqiss() > 0))
            continue;
        TNumeracaoFatura& n = m_.Numeracao();
        // The first service found settles the answer, because both indicators belong to the branch
        // and would be the same for the next item.
        if (n.FLocaliza_Filiais(TMotorFatura::Filial()) && n.Filiais()->GetINDEXIGIBILIDADEISS() > 0
            && n.Filiais()->GetINDINCENTIVOFISCAL() > 0)
            return true;
        return alerta(
            u"Para emissão de nota fiscal conjugada os indicadores da exigibilidade do ISS  \re incentivo "
            "fiscal devem ser informados (Cadastros => Filiais => Complemento)."_s);
    }
    return true;
}

// --- transport, the order, construction work, coupons ------------------------

bool TChecagensFatura::FValidaVolumes()
{
    IVisaoFatura& v = m_.Visao();
    const bool transportadora = !v.Texto(u"CodTranspt"_s).trimmed().isEmpty();
    const bool pesos = numero(v, u"QtdVolumes"_s) > 0 || numero(v, u"PesoLiq"_s) > 0 || numero(v, u"PesoBruto"_s) > 0;
    const bool textos = !v.Texto(u"Especie"_s).trimmed().isEmpty() || !v.Texto(u"MarcaVolume"_s).trimmed().isEmpty()
                        || !v.Texto(u"NumeracaoVolume"_s).trimmed().isEmpty();
    // With a carrier, any weight, quantity or description calls for a quantity of volumes; without
    // one, the descriptions alone do not. Species "CAIXA" and nothing else is refused with a
    // carrier and accepted without, while a gross weight of 10 needs the quantity in both cases.
    const bool exige = transportadora ? (pesos || textos) : pesos;
    if (!exige || numero(v, u"QtdVolumes"_s) > 0)
        return true;
    alerta(u"A quantidade de volumes na aba transportadora deve ser informada."_s);
    // The page is shown only if it is enabled, and focarSePuder then leaves the focus alone when
    // the box cannot be reached.
    if (v.Habilitado(u"Transpt"_s))
        v.MostrarPagina(u"PageControl1"_s, u"Transpt"_s);
    focarSePuder(v, u"QtdVolumes"_s);
    return false;
}

bool TChecagensFatura::FPedidoJaFaturado()
{
    // Shows the message itself when an invoice is found, so the caller only has to deal with the
    // focus.
    const QString pedido = m_.Visao().Texto(u"NumOrdem"_s);
    const QVariant nota = TNfsaidcDao(m_.Conexao())
                              .NotaValidaDoPedido(TMotorFatura::Filial(), pedido, TMotorFatura::TipoPedidoNota,
                                                  m_.Entrada().Campos().CodCliente);
    if (nota.isNull())
        return false;
    alerta(u"O Pedido ("_s + pedido + u") já gerou a nota ("_s + nota.toString()
           + u").\rNão será possível emitir uma nova nota fiscal para esse pedido."_s);
    return true;
}

bool TChecagensFatura::FValidaCeiArt()
{
    IVisaoFatura& v = m_.Visao();
    // The rule has one direction: a CEI needs an ART number, but an ART number without a CEI is
    // accepted.
    if (v.Texto(u"edtMatriculaCei"_s).trimmed().isEmpty() || !v.Texto(u"edtNumeroArt"_s).trimmed().isEmpty())
        return true;
    alerta(u"Se o código da obra (CEI) for preenchido o número da ART não pode ficar em branco."_s);
    v.MostrarPagina(u"PageControl1"_s, u"ConstCivil"_s);
    focarSePuder(v, u"edtNumeroArt"_s);
    return false;
}

void TChecagensFatura::PValidaCuponsNFe(const TColNFeCupom* Cupons)
{
    if (!Cupons || Cupons->Count() == 0)
        return;
    TNFeCupomDao dao(m_.Conexao());
    QStringList linhas;
    // Stops at the tenth rejected coupon, so those after it are not examined. Up to there the user
    // gets the rejected ones together instead of one per attempt.
    for (int i = 0; i < Cupons->Count() && linhas.size() < 10; ++i) {
        const TNFeCupom& cupom = *Cupons->Get(i);
        try {
            // The exception is the rejection; its own text is dropped in favour of the branch and
            // coupon number.
            dao.ValidaCupom(cupom);
        } catch (const std::exception&) {
            linhas << u"Empresa: "_s + cupom.GetCodempresapedido() + u" - Cupom: "_s + cupom.GetCodpedido();
        }
    }
    if (linhas.isEmpty())
        return;
    QString texto = u"Os cupons relacionados não podem ser inseridos.\r"_s;
    for (const QString& l : linhas)
        texto += l + u"\r"_s;
    throw EMovanta(texto + u"\rOBS: Listagem limitada a 10 cupons."_s);
}

// --- dates and times --------------------------------------------------------

bool TChecagensFatura::validaData(const QString& Edit, const QString& Mensagem, bool SoComEnter, bool VerificaMovimento,
                                  const QString& Pagina)
{
    IVisaoFatura& v = m_.Visao();
    // A disabled date is accepted as it is, since the user could not correct it.
    if (!v.Habilitado(Edit))
        return true;
    const bool enter = m_.Preparacao().UltimaTecla() == kEnter;
    const bool branco = vazio(v.Texto(Edit));
    // A blank date is allowed. Only where SoComEnter is set and the last key was Enter does it go
    // on, to be filled with the movement date below.
    if (branco && (!SoComEnter || !enter))
        return true;
    if (branco) {
        v.DefinirTexto(Edit, formatoBR::data(TMotorFatura::DataMovimento()));
        return true;
    }
    // A partly typed date is completed and written back before it is parsed, so the user sees the
    // date that was really checked.
    const QString texto = FCompletaData(v.Texto(Edit));
    v.DefinirTexto(Edit, texto);
    const QDate data = formatoBR::lerData(texto);
    if (!data.isValid()) {
        alerta(u"Data inválida."_s);
        if (!Pagina.isEmpty())
            v.MostrarPagina(u"PageControl1"_s, Pagina);
        v.DefinirTexto(Edit, QString());
        v.Focar(Edit);
        return false;
    }
    // The movement date itself is accepted, only earlier days are refused. Invoices with
    // complement taxes typed in are exempt, and so are callers that pass VerificaMovimento as
    // false.
    if (VerificaMovimento && data < TMotorFatura::DataMovimento() && !m_.Totais().FComplementoImpostosInformados()) {
        informacao(Mensagem);
        v.Focar(Edit);
        v.DefinirTexto(Edit, QString());
        return false;
    }
    return true;
}

bool TChecagensFatura::validaHora(const QString& Edit)
{
    IVisaoFatura& v = m_.Visao();
    // Unlike a disabled date, a disabled time is emptied, so no leftover time goes along with the
    // invoice.
    if (!v.Habilitado(Edit)) {
        v.DefinirTexto(Edit, QString());
        return true;
    }
    // Enter on a blank time puts in the current one; by any other way the field stays blank and is
    // accepted.
    if (vazio(v.Texto(Edit))) {
        if (m_.Preparacao().UltimaTecla() == kEnter)
            v.DefinirTexto(Edit, relogio::agora().time().toString(u"HH:mm"_s));
        return true;
    }
    // Needs a full hour and minute within the day: "23:59" passes, "24:00" is refused and cleared.
    if (QTime::fromString(v.Texto(Edit).trimmed(), u"HH:mm"_s).isValid())
        return true;
    alerta(u"Hora inválida."_s);
    v.Focar(Edit);
    v.DefinirTexto(Edit, QString());
    return false;
}

bool TChecagensFatura::DataEntregaExit2()
{
    // Shares the rules of the departure date: blank is filled in after Enter, and a day before the
    // movement date is refused.
    return validaData(u"DataEntrega"_s, u"Data de entrega não pode ser menor que a data de movimento."_s, true, true,
                      {});
}

bool TChecagensFatura::FValidaDataSaida()
{
    return validaData(u"DataSaida"_s, u"Data de saída não pode ser menor que a data de movimento."_s, true, true, {});
}

bool TChecagensFatura::FValidaCampoLivre9()
{
    // A free date: it stays blank even after Enter and may lie before the movement date, which is
    // why no message is passed. An invalid one brings up its page.
    return validaData(u"ECampoLivre9"_s, {}, false, false, u"CamposLivres"_s);
}

bool TChecagensFatura::FValidaHoraSaida()
{
    return validaHora(u"HoraSaida"_s);
}
bool TChecagensFatura::FValidaHoraEntrega()
{
    return validaHora(u"HoraEntrega"_s);
}

void TChecagensFatura::DataEntregaExit()
{
    // The answer can be dropped, as the check has already shown its message and put the focus
    // back. The same check runs again in etapasFinais, which covers an exit without Enter.
    if (m_.Preparacao().UltimaTecla() == kEnter)
        DataEntregaExit2();
}

void TChecagensFatura::DataSaidaExit()
{
    if (m_.Preparacao().UltimaTecla() == kEnter)
        FValidaDataSaida();
}

void TChecagensFatura::HoraSaidaExit()
{
    if (m_.Preparacao().UltimaTecla() == kEnter)
        FValidaHoraSaida();
}

void TChecagensFatura::HoraEntregaExit()
{
    if (m_.Preparacao().UltimaTecla() == kEnter)
        FValidaHoraEntrega();
}

void TChecagensFatura::ECampoLivre9Exit()
{
    if (m_.Preparacao().UltimaTecla() == kEnter)
        FValidaCampoLivre9();
}

void TChecagensFatura::ECampoLivre5KeyPress(QChar& Key)
{
    // A null character replaces the hyphen, so the key press enters nothing in the field.
    if (Key == u'-')
        Key = QChar();
}

// --- origin invoice ---------------------------------------------------------

void TChecagensFatura::IcmsSubsTribExit()
{
    // A negative amount ends the handler before the notice and before anything is recalculated.
    if (!m_.Totais().FValidaValorNaoNegativo(QStringLiteral("IcmsSubsTrib"),
                                             QStringLiteral("ICMS substituição tributária")))
        return;
    // On a complement invoice the typed ST amount stands, without the notice or the recalculation
    // below.
    if (m_.Preparacao().FNotaComplemento())
        return;
    TMessageUtil::MostrarInformacao(
        QStringLiteral("A legislação obriga ao contribuinte para as notas de devolução informar os  \r"
                       "valores de substituição tributária produto a produto. Para que o sistema    \r"
                       "permita ao usuário informar os campos de substituição tributária, o usuário \r"
                       "deverá habilitar no cadastro de tipo de operações, na aba complementos o    \r"
                       "parâmetro \"Informar Subst. Tributária Manualmente\" e no cadastro de clientes\r"
                       "na aba complementares o tipo de cliente deverá ser diferente de \"0 - Consumidor\"."));
    // The answer is not used: the document's header is updated even if the discount and freight
    // check refused.
    FValidaDescontoFrete(QStringLiteral("IcmsSubsTrib"));
    m_.Totais().PAtualizaCabecalhoDocumento();
}

double TChecagensFatura::FRetMaiorAliquotaICMS()
{
    // The rate is looked up by the order's own type and code, so without an order header the
    // answer is 0.
    const TPedidoc* cab = m_.Entrada().PedidoC();
    if (!cab)
        return 0;
    return TPedidoiDaoImpl(m_.Conexao()).MaiorAliquotaIcms(TMotorFatura::Filial(), cab->GetTipopedido(),
                                                           cab->GetCodpedido());
}
