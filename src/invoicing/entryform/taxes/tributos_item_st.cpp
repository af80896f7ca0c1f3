// ICMS ST and FCP ST fields of an item, relieved ICMS with its motive and
// the ST DIFAL option.

#include "invoicing/entryform/engine/tributos_item_dig_em_nf.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/sessao_atual.h"
#include "core/texto/formato_br.h"
#include "core/texto/preenchimento.h"
#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"
#include "invoicing/entryform/items/utilitarios_item_dig_em_nf.h"
#include "invoicing/entryform/motor_dig_em_nf.h"
#include "invoicing/entryform/engine/visao_dig_em_nf.h"
#include "model/impostos/beneficios/motivo_desoneracao_controller.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/impostos/tributos/icms.h"
#include "model/impostos/tributos/imposto.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/produto/cadastro/produto.h"
#include "model/produto/cadastro/produto_dao.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/parafat.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"
#include "refdata/filiais/filiais_dao.h"
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"
#include "invoicing/entryform/header/gravacao_cabecalho_dig_em_nf.h"
#include "invoicing/entryform/taxes/impostos_item_dig_em_nf.h"
#include "invoicing/entryform/taxes/venda_nf_dig_em_nf.h"

#include <cmath>

namespace tributosSt {

// Checks the ICMS ST fields of an item and controls two options that depend on its tax data:
// relieved ICMS with its motive, and ST DIFAL. The validators read the form and return false to
// stop the item, some through recusa with a field to return to, others after a plain alert.
// Whether ST applies is read from the product's outgoing ST flags by region or, for an item with a
// tax profile, from the item's own ICMS. A change of CST restarts the relieved ICMS part: the
// motive is cleared first and the box is then judged again.
const QString kVlrIcmsST = QStringLiteral("VlrIcmsST");
const QString kBaseST = QStringLiteral("BaseST");
const QString kAliqIcmsST = QStringLiteral("AliqIcmsST");
const QString kDesonerado = QStringLiteral("chkIcmsDesonerado");

// Amounts are doubles, so zero is tested with a tolerance far below one cent: 0.01 still counts as
// filled.
bool zero(double Valor)
{
    return std::fabs(Valor) < 1e-9;
}

}  // namespace tributosSt

using namespace tributosSt;

// --- ICMS ST and FCP ST ---------------------------------------------------------------

// A disabled field is not checked, unless the item may not be changed.
static bool campoConferido(TMotorDigEmNf& M, const QString& Campo)
{
    return M.Visao().Habilitado(Campo) ||
           (M.VendaNF().ItemAtual() && M.VendaNF().ItemAtual()->GetBloquearAlteracaoItemNF());
}

// Refuses negative values only. Zero passes here, because whether value and base belong together
// is checked in FValidaBaseValorST and FValidaConsistenciaST.
bool TTributosItemDigEmNf::FValidaValorIcmsST()
{
    if (!campoConferido(m_, kVlrIcmsST) || numero(kVlrIcmsST) >= 0)
        return true;
    return recusa(QStringLiteral("Valor ICMS ST não pode ser menor que zero."), kVlrIcmsST, true);
}

bool TTributosItemDigEmNf::FValidaBaseST()
{
    if (!campoConferido(m_, kBaseST) || numero(kBaseST) >= 0)
        return true;
    return recusa(QStringLiteral("Base ST não pode ser menor que zero."), kBaseST, true);
}

bool TTributosItemDigEmNf::FValidaAliquotaST()
{
    if (!campoConferido(m_, kAliqIcmsST))
        return true;
    const double aliquota = numero(kAliqIcmsST);
    // Both limits are allowed: 0 and 100 pass this test, 100.01 does not.
    if (aliquota > 100 || aliquota < 0)
        return recusa(QStringLiteral("Aliq. ICMS ST não pode ser maior que 100% nem menor que 0%."), kAliqIcmsST, true);
    // A zero rate is fine as long as there is no ST value. With a value of 18.00 and a rate of 0
    // the item is refused.
    if (numero(kVlrIcmsST) > 0 && zero(aliquota))
        return recusa(QStringLiteral("Quando o valor do ICMS ST for informado a alíquota ICMS ST não pode ser zero.\r"
                                     "Informe o valor da alíquota."),
                      kAliqIcmsST);
    return true;
}

// Demands that base and value be filled as a pair, but only where the user enters ST by hand.
// Purchase returns, customers of type "0" and forms with either field disabled are left out.
bool TTributosItemDigEmNf::FValidaBaseValorST()
{
    const TCdoperc* op = operacao();
    const TCliente* c = cliente();
    IVisaoDigEmNf& v = m_.Visao();
    if (!op || op->GetDevcmp() == QLatin1String("S") || op->GetSubstribmanual() != QLatin1String("S")
        || (c && c->GetTipocliente() == QLatin1String("0")) || !v.Habilitado(kVlrIcmsST) || !v.Habilitado(kBaseST))
        return true;
    const double valor = numero(kVlrIcmsST);
    const double base = numero(kBaseST);
    // Both zero or both positive pass. A base of 100.00 with no value sends the user to the value
    // field, and the opposite case to the base field.
    if (zero(valor) && base > 0)
        return recusa(QStringLiteral("Ao preencher a base de cálculo ST o valor ICMS ST deve ser preenchido."),
                      kVlrIcmsST);
    if (valor > 0 && zero(base))
        return recusa(QStringLiteral("Ao preencher o valor ICMS ST a base de cálculo deve ser preenchida."), kBaseST);
    return true;
}

// Tests the same pair as FValidaBaseValorST, but whatever the operation, customer or field state.
// It only shows alerts and returns the result, without moving the user to a field.
bool TTributosItemDigEmNf::FValidaConsistenciaST()
{
    const double valor = numero(kVlrIcmsST);
    const double base = numero(kBaseST);
    bool resultado = true;
    if (valor > 0 && zero(base)) {
        TMessageUtil::MostrarAlerta(QStringLiteral("O valor de ICMS de ST informado é maior que zero, porém o valor de "
                                                   "base de ST não foi informado."));
        resultado = false;
    }
    if (base > 0 && zero(valor)) {
        TMessageUtil::MostrarAlerta(QStringLiteral("O valor de base de ST informado é maior que zero, porém o valor de "
                                                   "ICMS de ST não foi informado."));
        resultado = false;
    }
    // The missing MVA is a warning only: the result is not touched, so the item can still go on.
    const TCdoperc* op = operacao();
    if (m_.GravacaoCab().EmiteNFe() && base > 0 && valor > 0 && zero(numero(QStringLiteral("edtPercMVA"))) && op &&
        op->GetSubstribmanual() == QLatin1String("S"))
        TMessageUtil::MostrarAlerta(
            QStringLiteral("Para a modalidade de determinação da base do ICMS ST como Margem Valor Agregado (MVA)\r"
                           "o percentual da margem de valor adicionado do ICMS ST (MVA) deve ser maior que zero.\r"
                           "A SEFAZ pode exigir o valor MVA na transmissão da NF-e."));
    return resultado;
}

// Reads the product's five outgoing ST flags. Entry 0 is the column without a suffix, and entries
// 1 to 4 are the columns R1 to R4; the other methods rely on this order.
TTributosItemDigEmNf::TSTSaida TTributosItemDigEmNf::stSaida(const QString& CodProd)
{
    TSTSaida st;
    const QStringList colunas{QStringLiteral("SUBSTRIBSAIDA"), QStringLiteral("SUBSTRIBSAIDAR1"),
                              QStringLiteral("SUBSTRIBSAIDAR2"), QStringLiteral("SUBSTRIBSAIDAR3"),
                              QStringLiteral("SUBSTRIBSAIDAR4")};
    const QHash<QString, QVariant> produto =
        TProdutoDaoImpl(m_.Conexao()).ColunasDoProduto(CodProd.trimmed(), colunas);
    // An unknown product returns the untouched structure, so callers find no "S" in it and treat
    // the product as having no ST.
    if (produto.isEmpty())
        return st;
    for (int i = 0; i < 5; ++i)
        st.r[i] = produto.value(colunas[i]).toString().trimmed();
    return st;
}

// Refuses a product with ST when the customer's state belongs to no configured ICMS region.
// Without a customer, or with state "EX", there is nothing to check.
bool TTributosItemDigEmNf::FValidaRegiaoST(const QString& CodProd)
{
    const TCliente* c = cliente();
    if (!c || c->GetEstado() == QLatin1String("EX"))
        return true;
    // A result of zero or more is a region that was found, so the product need not be read at all.
    if (FAchaRegiaoIcms(c->GetEstadoent().trimmed(), c->GetEstado().trimmed()) >= 0)
        return true;
    const TSTSaida st = stSaida(CodProd);
    const auto s = [](const QString& Flag) { return Flag == QLatin1String("S"); };
    // Only the first three flags are tied to regions. Entries 3 and 4 are left out because
    // FValidaCsosnST uses them for individuals, by own or other state.
    if (!s(st.r[0]) && !s(st.r[1]) && !s(st.r[2]))
        return true;
    TMessageUtil::MostrarAlerta(
        QStringLiteral("Para emissão de nota fiscal com cálculo de substituição tributária, é necessário \rque o Estado "
                       "do cliente esteja configurado no parâmetro de ICMS por região:     \r(Cadastros => Parâmetros "
                       "=> Locais => ICMS Região)."));
    return false;
}

bool TTributosItemDigEmNf::FValidaCsosnST(const QString& CodProd)
{
    const QString csosn = texto(QStringLiteral("CodCsosn")).trimmed();
    // The code has one leading digit before the CSOSN, so "0102" is compared as "102". The length
    // test matters because the list is searched as one text, where a shorter fragment such as "10"
    // would match too.
    if (!m_.GravacaoCab().CRTSimplesNacional() || csosn.size() < 4 ||
        !QStringLiteral("101/102/103/300/400/500").contains(csosn.mid(1, 3)))
        return true;
    const TCliente* c = cliente();
    if (!c || c->GetTipocliente() == QLatin1String("0"))
        return true;
    bool comSt = false;
    // With a tax profile the item's own ICMS decides, and either an ST rate or an ST base is
    // enough. The product's flags are read only for items without a profile.
    if (m_.VendaNF().ItemAtual() && m_.VendaNF().ItemAtual()->GetId_PerfilImposto_Tributacao() > 0) {
        const auto& impostos = m_.VendaNF().ItemAtual()->GetImpostos();
        const TICMS* icms = impostos ? impostos->GetICMS() : nullptr;
        comSt = icms && (icms->GetAliquotaICMSST() > 0 || icms->GetBasePercICMSST() > 0);
    } else {
        const TSTSaida st = stSaida(CodProd);
        int indice = -1;
        // For an individual the flag depends on the state alone: entry 3 within the company's own
        // state, entry 4 outside it.
        if (c->GetPessoa_fj() == QLatin1String("F")) {
            const auto parafat = TParametrosBO::getInstancia(m_.Conexao())->RetornaParafat();
            const QString propria = parafat ? parafat->GetRegiao00().trimmed() : QString();
            indice = c->GetEstado().trimmed() != propria ? 4 : 3;
        } else {
            // Other customers use the flag of their region. Only regions 0 to 2 have one here, so
            // a higher index is turned into "none", as is a region not found.
            indice = FAchaRegiaoIcms(c->GetEstado().trimmed(), QString());
            if (indice > 2)
                indice = -1;
        }
        comSt = indice >= 0 && st.r[indice] == QLatin1String("S");
    }
    if (!comSt)
        return true;
    return recusa(QStringLiteral("O CSOSN ") + csosn + QStringLiteral(" não permite destaque de ST."),
                  QStringLiteral("CodCsosn"), true);
}

void TTributosItemDigEmNf::VlrIcmsSTExit()
{
    if (m_.Quadro().UltimaTecla() == 13)
        FValidaValorIcmsST();
}

void TTributosItemDigEmNf::BaseSTExit()
{
    if (m_.Quadro().UltimaTecla() == 13)
        FValidaBaseST();
}

void TTributosItemDigEmNf::AliqIcmsSTExit()
{
    if (m_.Quadro().UltimaTecla() == 13)
        FValidaAliquotaST();
}

// Unlike the ST exits above, this recalculates on every exit, whatever key was pressed.
void TTributosItemDigEmNf::edtFCPSTExit()
{
    TUtilitariosItemDigEmNf(m_).PCalculaValorFCPST();
}

// --- relieved ICMS and ST DIFAL -------------------------------------------------------------

void TTributosItemDigEmNf::PHabilitaIcmsDesonerado(bool Habilita)
{
    IVisaoDigEmNf& v = m_.Visao();
    const bool emEdicao =
        m_.Quadro().OpcaoItem() == QLatin1String("I") || m_.Quadro().OpcaoItem() == QLatin1String("A");
    // Outside insertion and change of an item the box stays locked, whatever the caller asks for.
    v.Habilitar(kDesonerado, emEdicao && Habilita);
    const QString ct = texto(QStringLiteral("CT")).trimmed();
    // The CST follows one leading digit, so "060" is read as "60". For these three situations the
    // box is locked and unticked even if the caller asked to enable it, which is why this comes
    // last.
    if (ct.size() >= 3 && QStringList{QStringLiteral("00"), QStringLiteral("10"), QStringLiteral("60")}.contains(ct.mid(1, 2))) {
        v.Habilitar(kDesonerado, false);
        v.DefinirTexto(kDesonerado, QStringLiteral("N"));
    }
}

// Decides anew whether relieved ICMS applies after the CST has changed. It can untick the box but
// never ticks it; that is left to the user.
void TTributosItemDigEmNf::PVerificaIcmsDesonerado()
{
    const QString ct = texto(QStringLiteral("CT")).trimmed();
    if (ct.size() < 3 || !m_.VendaNF().VendaAtual())
        return;
    const TCdoperc* op = operacao();
    const int gera = op ? op->GetGeraicmsdesonerado() : 0;
    auto* controlador = TMotivoDesoneracaoController::getInstancia();
    // This first call carries no CST, customer or amounts. If it already answers no, motive and
    // box are left as they are.
    if (!controlador->ExigeIcmsDesonerado(QString(), gera, nullptr, 0, 0, 0, true))
        return;
    // A motive chosen for the previous CST may not be accepted with the new one, so it is dropped
    // before the box is judged.
    m_.ImpostosItem().DefinirMotivoDesoneracaoItem(0);
    PHabilitaIcmsDesonerado(true);
    // PHabilitaIcmsDesonerado may just have locked the box, so it is tested again. Only then are
    // the real CST, customer, rate and base put to the controller, and a no removes the tick.
    if (m_.Visao().Habilitado(kDesonerado)
        && !controlador->ExigeIcmsDesonerado(ct, gera, cliente(), numero(QStringLiteral("AliqIcm")),
                                             numero(QStringLiteral("BaseIcm")), 0, false))
        m_.Visao().DefinirTexto(kDesonerado, QStringLiteral("N"));
}

// Refreshes the relieved ICMS on every change of the CST and then, for CST 51 only, fills in the
// product's default deferral percentage.
void TTributosItemDigEmNf::CTChange()
{
    PVerificaIcmsDesonerado();
    if (texto(QStringLiteral("CT")).mid(1, 2) != QLatin1String("51") || !m_.VendaNF().ItemAtual() ||
        !m_.VendaNF().ItemAtual()->GetProduto())
        return;
    const double padrao = m_.VendaNF().ItemAtual()->GetProduto()->GetPercPadraoDiferimento();
    // The default only fills a gap. With a default of 30, an item at 0 gets 30 and an item at 10
    // keeps its 10.
    if (padrao > 0 && m_.ImpostosItem().PercDiferimentoItem() <= 0)
        m_.ImpostosItem().DefinirPercDiferimentoItem(padrao);
}

// Ticking and unticking both clear the motive, so one from an earlier choice cannot stay attached
// to the item.
void TTributosItemDigEmNf::chkIcmsDesoneradoClick() { m_.ImpostosItem().DefinirMotivoDesoneracaoItem(0); }

int TTributosItemDigEmNf::FInformaMotivoDesoneracao()
{
    return TMotorDigEmNf::Dialogos().InformaMotivoDesoneracao(FStrZero(texto(QStringLiteral("CT")).trimmed(), 3),
                                                              texto(QStringLiteral("CodCliente")).trimmed());
}

// Tells whether a motive may be used with a CST. The groups share no CST, so the first one that
// contains it decides.
bool TTributosItemDigEmNf::MotivoAceitoPeloCST(const QString& CST, int Motivo)
{
    static const QList<QPair<QStringList, QList<int>>> aceitos = {
        {{QStringLiteral("20"), QStringLiteral("70"), QStringLiteral("90")}, {3, 9, 12}},
        {{QStringLiteral("30")}, {6, 7, 9}},
        {{QStringLiteral("40"), QStringLiteral("41"), QStringLiteral("50")}, {1, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    };
    // Taking the last two characters lets the CST come with or without its leading digit: "040"
    // and "40" both give "40".
    const QString situacao = CST.trimmed().right(2);
    for (const auto& [csts, motivos] : aceitos)
        if (csts.contains(situacao))
            return motivos.contains(Motivo);
    // A CST outside the table puts no limit on the motive, so even 0 is accepted.
    return true;
}

bool TTributosItemDigEmNf::FValidaMotivoDesoneracao()
{
    const QString ct = texto(QStringLiteral("CT")).trimmed();
    // Without a CST or a ticked box no motive is needed.
    if (ct.isEmpty() || texto(kDesonerado) != QLatin1String("S"))
        return true;
    const TCdoperc* op = operacao();
    if (TMotivoDesoneracaoController::getInstancia()->ExigeIcmsDesonerado(
            ct, op ? op->GetGeraicmsdesonerado() : 0, cliente(), numero(QStringLiteral("AliqIcm")),
            numero(QStringLiteral("BaseIcm")), 0, false))
        return true;
    return MotivoAceitoPeloCST(ct, m_.ImpostosItem().MotivoDesoneracaoItem());
}

// Both DIFAL controls are opened only if every condition holds: a current item, ST on sales
// switched on, and an ICMS contributor in another state than the branch. Missing parameters or a
// missing customer close them.
void TTributosItemDigEmNf::PHabilitaIcmsStDifal(bool Habilita)
{
    IVisaoDigEmNf& v = m_.Visao();
    bool habilitar = Habilita && m_.VendaNF().ItemAtual();
    if (habilitar) {
        const auto paracad = TParametrosBO::getInstancia(m_.Conexao())->RetornaParacad();
        const TCliente* c = cliente();
        QString ufFilial;
        TFiliaisDao(m_.Conexao()).RetornaEstado(sessaoAtual::codigoFilial(), ufFilial);
        ufFilial = ufFilial.trimmed();
        habilitar = paracad && paracad->GetSubstribsaida() == QLatin1String("S") && c && c->GetContribuinteICMS() == 1
                    && c->GetEstado().trimmed() != ufFilial;
        // Outside Simples Nacional the item must also have both an ST rate and an ST base above
        // zero. Simples Nacional companies skip this test.
        if (habilitar && !m_.GravacaoCab().CRTSimplesNacional()) {
            const auto& impostos = m_.VendaNF().ItemAtual()->GetImpostos();
            const TICMS* icms = impostos ? impostos->GetICMS() : nullptr;
            habilitar = icms && icms->GetAliquotaICMSST() > 0 && icms->GetBasePercICMSST() > 0;
        }
    }
    v.Habilitar(QStringLiteral("btnInfoIcmsStDifal"), habilitar);
    v.Habilitar(QStringLiteral("chkIcmsStDifal"), habilitar);
    // Locking the option also unticks it, so a tick from earlier conditions cannot remain where
    // the user is unable to remove it.
    if (!habilitar)
        v.DefinirTexto(QStringLiteral("chkIcmsStDifal"), QStringLiteral("N"));
}

// Only shows the explanation; neither the option nor the item is changed.
void TTributosItemDigEmNf::btnInfoIcmsStDifalClick()
{
    TMessageUtil::MostrarInformacao(
        QStringLiteral("A marcação da opção \"ICMS ST Difal\" indicará a mudança de cálculo do ICMS ST para este item "
                       "\r\natendendo a nova regra definida no Convênio ICMS 52/2017 a partir de 01/01/2018. Aplica-se "
                       "a: \r\n \r\n- Operação entre contribuintes; \r\n- Operação interestadual; \r\n- Bens ou "
                       "mercadorias relacionadas no Convênio ICMS 52/2017; \r\n- Destinação da mercadoria para "
                       "despesa ou ativo imobilizado; e \r\n- Acordo firmado entre as unidades federadas através de "
                       "Convênio ICMS ou Protocolo. "));
}
