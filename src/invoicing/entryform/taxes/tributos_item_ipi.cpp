// IPI of an item, the PIS/COFINS and IPI field groups, the untaxed IPI CST,
// the benefit code of the ICMS CST, foreign clients and the ICMS regions.

#include "invoicing/entryform/engine/tributos_item_dig_em_nf.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/sessao_atual.h"
#include "core/sessao/valores_login.h"
#include "core/texto/formato_br.h"
#include "core/texto/preenchimento.h"
#include "core/texto/rotinas_texto.h"
#include "invoicing/entryform/engine/campo_painel_dig_em_nf.h"
#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"
#include "invoicing/entryform/motor_dig_em_nf.h"
#include "invoicing/entryform/taxes/impostos_item_dig_em_nf.h"
#include "invoicing/entryform/engine/valor_documento_dig_em_nf.h"
#include "invoicing/entryform/engine/visao_dig_em_nf.h"
#include "model/impostos/beneficios/codigo_beneficio_controller.h"
#include "model/impostos/codigos/piscofins/valida_pis_cofins.h"
#include "model/impostos/motor/campo_validado.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/parceiros/clientes/cliente_dao.h"
#include "model/produto/cadastro/produto.h"
#include "model/produto/cadastro/produto_dao.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/paranf.h"
#include "params/faturamento/paranfe.h"
#include "params/gerais/paracad.h"
#include "params/gerais/paradiv.h"
#include "params/parametros_bo.h"
#include "refdata/fiscal/cst_ipi_dao.h"
#include "rotinas/fiscal/consultas_tributarias.h"
#include "invoicing/entryform/header/gravacao_cabecalho_dig_em_nf.h"
#include "invoicing/entryform/header/cabecalho_dig_em_nf.h"
#include "invoicing/entryform/itementry/itens_dig_em_nf.h"
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"

#include <cmath>

namespace tributosIpi {

// Control names by which the panel is read and written. PHabilitaCamposIPI spells all three out
// again as literals and PZeraImpostosItem the first two, so a rename here has to be repeated
// there.
const QString kAliqIpi = QStringLiteral("AliqIpi");
const QString kValorIPI = QStringLiteral("ValorIPI");
const QString kCstIpi = QStringLiteral("edtCstIpi");


}  // namespace tributosIpi

using namespace tributosIpi;

TTributosItemDigEmNf::TTributosItemDigEmNf(TMotorDigEmNf& Motor) : m_(Motor) {}

TTributosItemDigEmNf::~TTributosItemDigEmNf() = default;

// --- the panel -------------------------------------------------------------------

QString TTributosItemDigEmNf::texto(const QString& Controle) const
{
    return m_.Visao().Texto(Controle);
}

// Blank or unreadable text counts as 0, so callers cannot tell an empty field from a typed zero; a
// caller that must know, such as the CST checks, looks at texto instead.
double TTributosItemDigEmNf::numero(const QString& Controle) const
{
    return formatoBR::lerNumero(texto(Controle).trimmed()).value_or(0);
}

void TTributosItemDigEmNf::definir(const QString& Controle, const QString& Valor)
{
    m_.Visao().DefinirTexto(Controle, Valor);
}

// Writes the number with two decimals. What is later read back with numero is therefore the
// rounded figure: a rate computed as 33.3333 comes back as 33.33.
void TTributosItemDigEmNf::definir(const QString& Controle, double Valor)
{
    definir(Controle, formatoBR::numero(Valor, 2, false));
}

// Common ending of a failed check: warns, optionally empties the field, then moves the focus to
// it. The result is always false, so that a check can end with "return recusa(...)".
bool TTributosItemDigEmNf::recusa(const QString& Mensagem, const QString& Foco, bool Limpar)
{
    TMessageUtil::MostrarAlerta(Mensagem);
    if (Limpar)
        definir(Foco, QString());
    if (!Foco.isEmpty())
        m_.Visao().Focar(Foco);
    return false;
}

// The header's operation row; read by the header's code while the header
// has not loaded it.
const TCdoperc* TTributosItemDigEmNf::operacao()
{
    // A row loaded by the header wins over the cached one, which may have been read for the code
    // before the header was filled.
    if (m_.CdOperc())
        return &*m_.CdOperc();
    const QString codigo = texto(QStringLiteral("CodOper")).trimmed();
    if (codigo.isEmpty())
        return nullptr;
    // Goes to the database only when nothing is cached or the code on the panel has changed. The
    // new row replaces the old one, so a pointer kept from an earlier call must not be used after
    // the code changes.
    if (!operacao_ || operacao_->GetCodoper() != codigo)
        operacao_ = TCdopercDaoImpl(m_.Conexao()).BuscaPorCodigo(codigo);
    return operacao_.get();
}

// Read afresh at each check: the clerk may have changed the registers
// between two exits.
const TCliente* TTributosItemDigEmNf::cliente()
{
    // The previous record is dropped before the code is tested, so an empty code gives null and
    // not the last client. Each call ends the life of the pointer returned by the one before.
    const QString codigo = texto(QStringLiteral("CodCliente")).trimmed();
    cliente_.reset();
    if (!codigo.isEmpty())
        cliente_ = TClienteDao(m_.Conexao()).RetornaCliente(codigo);
    return cliente_.get();
}

// Works like cliente(): a fresh read on each call, null for an empty code, and the earlier pointer
// is no longer valid. The product is read for the branch of the current login.
const TProduto* TTributosItemDigEmNf::produto()
{
    const QString codigo = texto(QStringLiteral("CodProd")).trimmed();
    produto_.reset();
    if (!codigo.isEmpty())
        produto_ = TProdutoDaoImpl(m_.Conexao()).RetornaProduto(codigo, ValoresLogin().FilialLogada, false, true);
    return produto_.get();
}

// --- IPI -------------------------------------------------------------------------

bool TTributosItemDigEmNf::descontoAbateIpi()
{
    const auto paranf = TParametrosBO::getInstancia(m_.Conexao())->RetornaParanf();
    return paranf && paranf->GetDescabateipi() == QLatin1String("S");
}

// The import tax of the item on an import document, per unit; 0 elsewhere.
double TTributosItemDigEmNf::valorImportacaoUnitario()
{
    if (!m_.FOperacaoImportacao())
        return 0;
    const double quantidade = numero(QStringLiteral("Quantidade"));
    const double valor = m_.ValorDocumento().FValorBaseImportacaoItem();
    // Guards the division below and treats a missing import base as no addition to the price.
    if (valor <= 0 || quantidade <= 0)
        return 0;
    // Divided per unit because the callers add it to the unit price and multiply by the quantity
    // again: a base of 100 over 4 units gives 25, which returns as 100 in the IPI base.
    return valor / quantidade;
}

// Rate and amount are emptied together, since each is derived from the other and a leftover half
// would bring the refused figure back.
void TTributosItemDigEmNf::limparIpi(const QString& Foco)
{
    definir(kAliqIpi, QString());
    definir(kValorIPI, QString());
    m_.Visao().Focar(Foco);
}

// Derives the IPI amount from the rate; PCalculaAliquotaIPI goes the other way. The range of the
// rate is checked first, even when the amount was typed last and nothing will be recalculated.
// With price 10, quantity 5, unit discount 1 and rate 10, the base is 50, or 45 when the discount
// lowers it, and the amount 5.00 or 4.50.
void TTributosItemDigEmNf::PCalculaValorIPI()
{
    const double aliquota = numero(kAliqIpi);
    const TCdoperc* op = operacao();
    const bool devCmp = op && op->GetDevcmp() == QLatin1String("S");
    // The warning is shown in any case, but the fields are cleared and focused only if the rate
    // field is enabled for typing.
    const auto recusaAliquota = [&](const QString& Mensagem) {
        TMessageUtil::MostrarAlerta(Mensagem);
        if (m_.Visao().Habilitado(kAliqIpi))
            limparIpi(kAliqIpi);
    };
    if (aliquota < 0)
        return recusaAliquota(QStringLiteral("Aliq. IPI não pode ser menor que 0%."));
    // Operations whose Devcmp is "S" may exceed 100%; the same exception is made in
    // PCalculaAliquotaIPI.
    if (aliquota > 100 && !devCmp)
        return recusaAliquota(QStringLiteral("Aliq. IPI não pode ser maior que 100%."));
    // An amount typed by the clerk, or set from the product's fixed value, must not be overwritten
    // by one computed from a rounded rate.
    if (valorIPIDigitadoPorUltimo_)
        return;
    const double quantidade = numero(QStringLiteral("Quantidade"));
    double base = (numero(QStringLiteral("PrecoNf")) + valorImportacaoUnitario()) * quantidade;
    // DescVlr is a discount per unit, hence the multiplication before it is taken off the total.
    if (descontoAbateIpi())
        base -= numero(QStringLiteral("DescVlr")) * quantidade;
    definir(kValorIPI, base * aliquota / 100);
}

// Derives the rate from the amount, and only while the amount is the figure typed last; the limits
// are checked either way. An amount of 4.50 on a base of 45 gives a rate of 10.
void TTributosItemDigEmNf::PCalculaAliquotaIPI(double Valor)
{
    const double preco = numero(QStringLiteral("PrecoNf"));
    const double quantidade = numero(QStringLiteral("Quantidade"));
    const double desconto = numero(QStringLiteral("DescVlr")) * quantidade;
    const double bruto = (preco + valorImportacaoUnitario()) * quantidade;
    // The two comparisons keep the divisor above zero whether or not the discount is taken off.
    // When they fail the rate on the panel stays as it was.
    if (valorIPIDigitadoPorUltimo_ && bruto > 0 && bruto > desconto)
        definir(kAliqIpi, Valor * 100 / (descontoAbateIpi() ? bruto - desconto : bruto));
    // Without a price and a quantity there is no base to judge against, so an item still being
    // filled in raises no warning.
    const bool comBase = preco > 0 && quantidade > 0;
    const TCdoperc* op = operacao();
    if (Valor < 0 && comBase) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Valor IPI não pode ser menor que zero."));
        // Empties the rate as well and puts the clerk back in the amount field.
        limparIpi(kValorIPI);
    } else if (numero(kAliqIpi) > 100 && !(op && op->GetDevcmp() == QLatin1String("S")) && comBase) {
        // The test reads the rate back from the panel, so it covers both a rate just derived above
        // and one that was already there. A rate above 100 means the amount exceeds its base: 60
        // on a base of 50 gives 120.
        TMessageUtil::MostrarAlerta(QStringLiteral("Valor IPI não pode ser maior que o Valor Total."));
        limparIpi(kValorIPI);
    }
}

// Recalculates the pair after the item changes: amount from rate, then the product's fixed amount
// if it has one, then rate from amount. The flag for the figure typed last decides which of the
// two calculations really writes.
void TTributosItemDigEmNf::PAtualizaIPIItem()
{
    IVisaoDigEmNf& v = m_.Visao();
    const QString codProd = texto(QStringLiteral("CodProd")).trimmed();
    // Leaves the fields alone while the product code is missing, too long or still being edited.
    if (codProd.isEmpty() || codProd.size() > 6 || v.Focado() == QLatin1String("CodProd"))
        return;
    const TCdoperc* op = operacao();
    if (!op)
        return;
    const QString tipo = op->GetTpoperacao();
    // Same conditions under which PHabilitaCamposIPI enables the fields, except that there the
    // operation type comes from the header. Keep the two in step, or fields could be open without
    // being calculated, or the reverse.
    const bool comIpi =
        tipo == QLatin1String("2") || (tipo == QLatin1String("B") && op->GetDevcmp() == QLatin1String("S")) ||
        op->GetIpi() == QLatin1String("S") || (m_.FOperacaoImportacao() && !m_.Itens().ItemNaBaseISSQN());
    if (!comIpi)
        return;
    PCalculaValorIPI();
    const TProduto* p = produto();
    if (p && p->GetAliqipi() <= 0 && p->GetValoripi() > 0) {
        // A product with no rate but a fixed IPI per unit behaves as if the amount had been typed.
        // The flag must be set before the last call, which otherwise would not derive the rate. It
        // stays set until a key is pressed in the rate field or PHabilitaCamposIPI disables the
        // group.
        valorIPIDigitadoPorUltimo_ = true;
        const double quantidade = numero(QStringLiteral("Quantidade"));
        // With 3 units at 2.50 the amount is 7.50; while the quantity is still zero the value of
        // one unit is shown.
        definir(kValorIPI, quantidade != 0 ? quantidade * p->GetValoripi() : p->GetValoripi());
    }
    PCalculaAliquotaIPI(numero(kValorIPI));
}

// Refuses a fractional rate when the branch has the decimals parameter set to "N": 7.5 is refused,
// 7.00 passes. Missing parameters or another setting let the rate through. The small tolerance
// keeps floating-point noise from making a whole rate look fractional.
bool TTributosItemDigEmNf::VerificaDecimalIPI()
{
    const auto paranfe = TParametrosBO::getInstancia(m_.Conexao())->RetornaParanfe(sessaoAtual::codigoFilial());
    const double aliquota = numero(kAliqIpi);
    if (!paranfe || paranfe->GetImpdecimaisipi() != QLatin1String("N") || std::fabs(aliquota - std::trunc(aliquota)) < 1e-9)
        return true;
    TMessageUtil::MostrarAlerta(
        QStringLiteral("A Alíq. de IPI está fracionada (") + formatoBR::numero(aliquota, 2, false)
        + QStringLiteral(") e o parâmetro \"Exibir alíquota IPI com 2 decimais no DANFE\" não está ativo.\r"
                         "Essa situação pode gerar divergência no valor do IPI da NF-e.\r\r"
                         "Utilize a rotina: Cadastros >> Parâmetros >> NFe, aba DANFE, para configurar IPI com casas "
                         "decimais ou utilize uma alíquota sem casas decimais."));
    definir(kAliqIpi, QString());
    m_.Visao().Focar(kAliqIpi);
    return false;
}

bool TTributosItemDigEmNf::FValidaCSTIPI()
{
    QString cst = texto(kCstIpi);
    const QString recusado = FRecusaCSTIPI(m_.Conexao(), cst);
    // The text is written back before the outcome is looked at, so the panel shows the code as the
    // check left it, refused or not. An empty message means accepted.
    definir(kCstIpi, cst);
    if (recusado.isEmpty())
        return true;
    return recusa(recusado, kCstIpi);
}

// Full check of the IPI CST of the item: the code itself, its fit with the rate and amount, then
// its fit with the enquadramento code. The text is read again at each step because FValidaCSTIPI
// may rewrite the field.
bool TTributosItemDigEmNf::FValidaCstIpiItem()
{
    if (!texto(kCstIpi).trimmed().isEmpty()) {
        if (!FValidaCSTIPI())
            return false;
        // The conflict between an untaxed CST and the typed figures is raised only when the last
        // key was Enter (13).
        if (m_.Quadro().UltimaTecla() == 13 && !FValidaCSTIPISemTributacao(texto(kCstIpi).trimmed()))
            return false;
    } else if (numero(kAliqIpi) > 0 || m_.FOperacaoImportacao()) {
        // A blank CST is accepted unless there is a rate above zero or the document is an import.
        return recusa(QStringLiteral("CST do IPI não pode ficar em branco!"), kCstIpi);
    }
    if (texto(kCstIpi).trimmed().isEmpty())
        return true;
    return FValidaEnquadramentoIPI();
}

// Looks for the enquadramento code in order: the one already kept for the item, the one in the
// product's register, and finally the clerk's answer. It is stored for the item only once it
// proves compatible with the CST; a mismatch clears the CST and keeps the focus there.
bool TTributosItemDigEmNf::FValidaEnquadramentoIPI()
{
    const QString cst = texto(kCstIpi).trimmed();
    QString codigo = m_.ImpostosItem().CodEnqIPIItem();
    if (codigo.trimmed().isEmpty()) {
        const TProduto* p = produto();
        codigo = p ? p->GetCodEnqIpi().trimmed() : QString();
    }
    if (!codigo.trimmed().isEmpty()) {
        if (TImpostosItemDigEmNf::FCstIpiCompativelEnquadramento(codigo, cst)) {
            m_.ImpostosItem().DefinirCodEnqIPIItem(codigo);
            return true;
        }
        // A configured code that does not fit ends the check here; the clerk is not asked for
        // another one, only for a different CST.
        return recusa(QStringLiteral("O CST informado não pode ser utilizado com o código de enquadramento ") + codigo
                          + QStringLiteral(" configurado para este produto."),
                      kCstIpi, true);
    }
    QString informado;
    TMotorDigEmNf::Dialogos().SolicitaCodEnquadramentoIPI(texto(QStringLiteral("CodProd")).trimmed(), informado);
    if (TImpostosItemDigEmNf::FCstIpiCompativelEnquadramento(informado, cst)) {
        m_.ImpostosItem().DefinirCodEnqIPIItem(informado);
        return true;
    }
    return recusa(QStringLiteral("O cst informado não pode ser utilizado com o código de enquadramento ") + informado
                      + QStringLiteral(" informado para este produto."),
                  kCstIpi, true);
}

// Gives the index, 0 to 3, of the first region whose text contains the state, with Estado1
// preferred over Estado2. The result is -1 when no region matches or the billing parameters are
// missing. When ICMS by region is set to "N" the answer is 0, the same as for the first region.
int TTributosItemDigEmNf::FAchaRegiaoIcms(const QString& Estado1, const QString& Estado2)
{
    auto* parametros = TParametrosBO::getInstancia(m_.Conexao());
    const auto paracad = parametros->RetornaParacad();
    if (paracad && paracad->GetIcmsporregiao() == QLatin1String("N"))
        return 0;
    const QString estado = Estado1.isEmpty() ? Estado2 : Estado1;
    const auto parafat = parametros->RetornaParafat();
    if (!parafat)
        return -1;
    const QString regioes[] = {parafat->GetRegiao00(), parafat->GetRegiao01(), parafat->GetRegiao02(),
                               parafat->GetRegiao03()};
    for (int i = 0; i < 4; ++i)
        if (FContemTexto(estado, regioes[i]))
            return i;
    return -1;
}

void TTributosItemDigEmNf::AliqIpiExit()
{
    // A fractional rate that was refused has been emptied by the check, so no amount is calculated
    // from it.
    if (VerificaDecimalIPI())
        PCalculaValorIPI();
}

void TTributosItemDigEmNf::ValorIPIExit()
{
    PCalculaAliquotaIPI(numero(kValorIPI));
}

// This handler and the next record which of the two figures the clerk touched last; that one is
// kept and the other is derived from it.
void TTributosItemDigEmNf::AliqIpiKeyPress() { valorIPIDigitadoPorUltimo_ = false; }

void TTributosItemDigEmNf::ValorIPIKeyPress() { valorIPIDigitadoPorUltimo_ = true; }

// True for keys the field accepts: backspace (8) and digits.
bool TTributosItemDigEmNf::edtCstIpiKeyPress(int Tecla)
{
    return Tecla == 8 || (Tecla >= '0' && Tecla <= '9');
}

// The stored enquadramento code was matched against the old CST. Dropping it makes
// FValidaEnquadramentoIPI search again for the new one.
void TTributosItemDigEmNf::edtCstIpiChange() { m_.ImpostosItem().DefinirCodEnqIPIItem({}); }

void TTributosItemDigEmNf::edtCstIpiExit()
{
    // Leaving the field by other means than Enter skips the validation, so the clerk can move away
    // from a half-typed code.
    if (m_.Quadro().UltimaTecla() != 13)
        return;
    if (!FValidaCstIpiItem())
        return;
    const QString cfop = texto(QStringLiteral("CFOPCabec")).left(4);
    const QString cst = texto(kCstIpi).trimmed();
    // Runs only after the CST has passed, on the first four characters of the CFOP, and its
    // outcome is not used to hold the clerk back.
    if (!cfop.trimmed().isEmpty() && !cst.isEmpty())
        consultasTributarias::PAvisaCSTIPICFOP(cfop, cst);
}

void TTributosItemDigEmNf::btnInfoCstIpiClick()
{
    const QString cst = TMotorDigEmNf::Dialogos().SelecionaCstIpi();
    // The chosen code reaches the panel only if it does not clash with the rate and amount already
    // typed; a cancelled choice changes nothing.
    if (!cst.isEmpty() && FValidaCSTIPISemTributacao(cst))
        definir(kCstIpi, cst);
}

// --- PIS/COFINS and IPI field groups ---------------------------------------------------

void TTributosItemDigEmNf::sbInformacaoPisCofinsClick()
{
    TMessageUtil::MostrarInformacao(
        QStringLiteral("As informações referentes ao PIS/COFINS utilizam por padrão as configurações feitas no "
                       "cadastro de produtos.\rPara alterar a informação para um item da nota, clicar no campo "
                       "desejado e efetuar a alteração."));
}

namespace tributosIpi {

// Tells the shared exit handler which of the four fields was left.
enum class SaidaPisCofins { CSTPis, AliqPis, CSTCofins, AliqCofins };

}  // namespace tributosIpi

// Common exit of the four fields. The field left selects both the tax and its CST/rate pair, and
// whether the rate was the one edited: AliqCofins gives the pair CSTCofins and AliqCofins with
// aliquota true. Validation needs Enter and an available validator; with another key only the
// tab-stop flag is turned off.
static void saidaPisCofins(TMotorDigEmNf& M, TTributosItemDigEmNf& T, SaidaPisCofins Campo)
{
    if (M.Quadro().UltimaTecla() == 13 && M.ValidaPisCofins()) {
        // With no operation loaded in the header this is false, and the fields are validated as
        // for an operation that generates PIS/COFINS.
        const bool naoGera = M.CdOperc() && M.CdOperc()->GetNaogerapiscofins() == 1;
        const bool pis = Campo == SaidaPisCofins::CSTPis || Campo == SaidaPisCofins::AliqPis;
        const bool aliquota = Campo == SaidaPisCofins::AliqPis || Campo == SaidaPisCofins::AliqCofins;
        TCampoPainelDigEmNf cst(M.Visao(), pis ? QStringLiteral("CSTPis") : QStringLiteral("CSTCofins"));
        TCampoPainelDigEmNf aliq(M.Visao(), pis ? QStringLiteral("AliqPis") : QStringLiteral("AliqCofins"));
        if (pis)
            M.ValidaPisCofins()->ValidaCSTPis(cst, aliq, false, naoGera, true, aliquota);
        else
            M.ValidaPisCofins()->ValidaCSTCofins(cst, aliq, false, naoGera, true, aliquota);
    } else if (M.Quadro().UltimaTecla() != 13) {
        T.PTabStopPisCofins(false);
    }
    // Consumed here so that the next exit does not take this Enter for its own.
    M.Quadro().DefinirUltimaTecla(0);
}

void TTributosItemDigEmNf::CSTPisExit() { saidaPisCofins(m_, *this, SaidaPisCofins::CSTPis); }
void TTributosItemDigEmNf::AliqPisExit() { saidaPisCofins(m_, *this, SaidaPisCofins::AliqPis); }
void TTributosItemDigEmNf::CSTCofinsExit() { saidaPisCofins(m_, *this, SaidaPisCofins::CSTCofins); }
void TTributosItemDigEmNf::AliqCofinsExit() { saidaPisCofins(m_, *this, SaidaPisCofins::AliqCofins); }

void TTributosItemDigEmNf::PisCofinsEnter()
{
    PTabStopPisCofins(true);
}

// Key filter: backspace and digits pass everywhere, comma and point only in numeric fields.
bool TTributosItemDigEmNf::DigitarApenasNumeros(int Tecla, bool CampoNumerico)
{
    if (Tecla == 8 || (Tecla >= '0' && Tecla <= '9'))
        return true;
    return CampoNumerico && (Tecla == ',' || Tecla == '.');
}

void TTributosItemDigEmNf::PHabilitaPisCofins(bool Habilitar)
{
    for (const char* c : {"CSTPis", "CSTCofins", "AliqPis", "AliqCofins", "sbInformacaoPisCofins"})
        m_.Visao().Habilitar(QLatin1String(c), Habilitar);
}

void TTributosItemDigEmNf::PTabStopPisCofins(bool Valor)
{
    tabStopPisCofins_ = Valor;
}

// Opens or closes the IPI group for a product. It closes for product type "S" or an operation
// returning several orders, and opens when the operation calls for IPI. If neither applies, the
// controls keep the state they had.
void TTributosItemDigEmNf::PHabilitaCamposIPI(const QString& CodProd)
{
    static const char* const campos[] = {"ValorIPI", "AliqIpi", "LbAliqIpi", "lbValorIPI",
                                         "lblCstIpi", "edtCstIpi", "btnInfoCstIpi"};
    const auto habilitar = [&](bool Sim) {
        for (const char* c : campos)
            m_.Visao().Habilitar(QLatin1String(c), Sim);
    };
    QString tipoProduto;
    consultasTributarias::FTipoProduto(CodProd, m_.Conexao(), tipoProduto);
    const TCdoperc* op = operacao();
    if (tipoProduto == QLatin1String("S") || (op && op->GetDevolucaovariospedidos() == QLatin1String("S"))) {
        habilitar(false);
        // With the group closed nobody can type an amount, so the flag is cleared and a later item
        // starts with the rate as the source.
        valorIPIDigitadoPorUltimo_ = false;
        return;
    }
    const QString tipo = m_.Cabecalho().TpOperacaoAtual();
    if (tipo == QLatin1String("2") || (tipo == QLatin1String("B") && op && op->GetDevcmp() == QLatin1String("S")) ||
        (op && op->GetIpi() == QLatin1String("S")) || (m_.FOperacaoImportacao() && !m_.Itens().ItemNaBaseISSQN()))
        habilitar(true);
}

// One way only: false does nothing and does not enable the controls again. With true the values
// become "0,00" and are locked, and their labels are disabled without touching their text.
void TTributosItemDigEmNf::PZeraImpostosItem(bool Zerar)
{
    if (!Zerar)
        return;
    IVisaoDigEmNf& v = m_.Visao();
    for (const char* c : {"ValorIPI", "AliqIpi", "AliqIcm", "BaseIcm", "VlrIcmsST", "BaseST", "AliqIcmsST",
                          "edtBaseFCPST", "edtaliqFCPST", "edtValorFCPST", "edtPercMVA"}) {
        v.DefinirTexto(QLatin1String(c), QStringLiteral("0,00"));
        v.Habilitar(QLatin1String(c), false);
    }
    for (const char* c : {"LbAliqIpi", "lbValorIPI", "LbAliqIcm", "LbBaseIcm", "lblMVA", "lbSubsTribManualValor",
                          "lbBaseSt", "lbAliqIcmsST", "grpFCPST", "lblBaseFCPST", "lblValorFCPST", "lblAliqFCPST"})
        v.Habilitar(QLatin1String(c), false);
}

// --- untaxed IPI CST, benefit code, foreign client -----------------------------------

bool TTributosItemDigEmNf::FValidaCSTIPISemTributacao(const QString& CST)
{
    static const QStringList semTributacao = {QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"),
                                              QStringLiteral("04"), QStringLiteral("05"), QStringLiteral("51"),
                                              QStringLiteral("52"), QStringLiteral("53"), QStringLiteral("54"),
                                              QStringLiteral("55")};
    if (!semTributacao.contains(CST))
        return true;
    if (numero(kAliqIpi) <= 0 && numero(kValorIPI) <= 0)
        return true;
    return recusa(QStringLiteral("O Código da situação tributária do IPI informado (") + texto(kCstIpi)
                      + QStringLiteral(") não tem tributação, \rmas foram informado valores para alíquota e/ou base "
                                       "de IPI. \rAltere o CST ou remova a alíquota e base de IPI."),
                  kCstIpi);
}

namespace tributosIpi {

// Reads a parameter as trimmed text. The callers use it as a list of states and test whether it
// contains the company's UF.
QString textoParaDiv(TSQLConnection* Conexao, const char* Chave)
{
    return TParametrosBO::getInstancia(Conexao)->RetornaParaDiv(QLatin1String(Chave))->GetCampoString().trimmed();
}

}  // namespace tributosIpi

// Tells whether the item lacks a benefit code it needs. The cheap exclusions come first: Simples
// Nacional, no UF, or a UF outside UF_OBRIGA_CBENEF. Then the configured rows are searched for one
// that is mandatory for this CST and UF.
bool TTributosItemDigEmNf::FExigeCodigoBeneficio(const QString& CST, const QString& CodProd)
{
    if (m_.GravacaoCab().CRTSimplesNacional())
        return false;
    const QString uf = m_.GravacaoCab().UFEmpresa().trimmed();
    if (uf.isEmpty() || !textoParaDiv(m_.Conexao(), "UF_OBRIGA_CBENEF").contains(uf))
        return false;
    auto* controller = TCodigoBeneficioController::getInstancia();
    const auto configuracoes = controller->RetornaConfiguracoes();
    if (!configuracoes)
        return false;
    for (const auto* linha : configuracoes->Itens()) {
        if (linha->GetCodigotributario() != CST || !linha->GetObrigatorio() || linha->GetUF().trimmed() != uf)
            continue;
        const auto codigo = controller->RetornaCodigo(uf, CodProd, CST);
        // A product that already has a code for this UF and CST satisfies the row, and the search
        // goes on.
        if (codigo && !codigo->GetCodigobeneficio().trimmed().isEmpty())
            continue;
        // The first unsatisfied row settles the answer: required, except for CST 90 in a state
        // listed in UF_INFO_SEM_CBENEF.
        return !(textoParaDiv(m_.Conexao(), "UF_INFO_SEM_CBENEF").contains(uf) && CST == QLatin1String("90"));
    }
    return false;
}

// Checks the benefit code when an NF-e is issued. If one is needed the clerk is asked for it;
// without an answer the item is refused where the state blocks the sale, and elsewhere only a
// warning is shown.
bool TTributosItemDigEmNf::FValidaCodigoBeneficio()
{
    if (!m_.GravacaoCab().EmiteNFe())
        return true;
    const QString ct = texto(QStringLiteral("CT"));
    // The first character of CT is not part of the CST: "060" gives "60".
    const QString cst = ct.mid(1, 2);
    const QString uf = m_.GravacaoCab().UFEmpresa().trimmed();
    const bool bloqueia = !uf.isEmpty() && textoParaDiv(m_.Conexao(), "BLOQUEIAVENDA_CBENEF").contains(uf);
    const QString codProd = texto(QStringLiteral("CodProd")).trimmed();
    if (ct.trimmed().isEmpty() || codProd.isEmpty() || !FExigeCodigoBeneficio(cst, codProd))
        return true;
    if (TMotorDigEmNf::Dialogos().SolicitaCodigoBeneficio(cst, codProd, bloqueia,
                                                          textoParaDiv(m_.Conexao(), "UF_INFO_SEM_CBENEF"), uf))
        return true;
    const QString rodape = QStringLiteral("\r\rO conjunto de códigos de benefícios de cada produto poderá ser alterado "
                                          "manualmente \rno cadastro de produtos -> aba dados tributários -> dados "
                                          "principais -> códigos de benefícios.");
    if (!bloqueia) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Não foi informado código de benefício para o produto. \rO código de "
                                                   "situação tributária informado (")
                                    + ct + QStringLiteral(") pode exigir o código do benefício fiscal.") + rodape);
        return true;
    }
    // Clears CT as well, so the clerk must enter the tax code again and the check is repeated.
    return recusa(QStringLiteral("De acordo com a Nota Técnica 2019.001, para emissão do documento fiscal para o estado ")
                      + uf + QStringLiteral("\r é obrigatório informar o código de benefício fiscal para o CST informado (")
                      + ct + QStringLiteral(").") + rodape,
                  QStringLiteral("CT"), true);
}

// For a client whose state is "EX", refuses a filled state registration or the country code of
// Brazil (1058). The client code is cleared because the correction belongs in the client's
// register. An unknown client passes here.
bool TTributosItemDigEmNf::FValidaClienteExterior()
{
    const TCliente* c = cliente();
    if (!c || c->GetEstado() != QLatin1String("EX"))
        return true;
    if (!c->GetInscest().trimmed().isEmpty())
        return recusa(QStringLiteral("O cliente indicado é do exterior e em seu cadastro foi indicado uma \"Inscrição "
                                     "Estadual\". \rCorrigir este cadastro antes de gerar a nota fiscal."),
                      QStringLiteral("CodCliente"), true);
    if (c->GetCodpais().trimmed() == QLatin1String("1058"))
        return recusa(QStringLiteral("O cliente indicado é do exterior e em seu cadastro foi indicado o código de país "
                                     "igual a Brasil. \rCorrigir este cadastro antes de gerar a nota fiscal."),
                      QStringLiteral("CodCliente"), true);
    return true;
}
