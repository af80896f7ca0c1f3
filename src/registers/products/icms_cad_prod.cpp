/*
 * Drives the ICMS fields of the product register's tax tab, checking messages, CSTs, bases, rates
 * and the market segment, and writing the outcome back to the controls by name. A regime number
 * from 0 to 5 picks a row of control names, so one body can serve several regimes. Checks return
 * true when the form may go on; a refusal shows an alert and, in most of them, leads the user back
 * to the field. Many exit handlers run their check only when the last key was Enter, which they
 * learn from the shared Estado. Windows and search lists open through Porta, while exit-ST rules,
 * relief motives and the per-branch list come from Rotinas.
 */
#include "registers/products/icms_cad_prod.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/message_util.h"
#include "core/texto/formato_br.h"
#include "core/texto/preenchimento.h"
#include "model/impostos/codigos/classificacao/cadsegm_dao.h"
#include "model/impostos/codigos/situacoes/cst_dao.h"
#include "model/impostos/codigos/tabmens_dao.h"
#include "params/faturamento/paranf.h"
#include "params/parametros_bo.h"
#include "registers/products/consultas_produtos_icms.h"
#include "registers/products/estado_cad_prod.h"
#include "registers/products/leiaute_cad_prod.h"
#include "registers/products/porta_cad_prod.h"
#include "registers/products/visao_cad_prod.h"
#include "registers/taxes/icms_por_empresa.h"
#include "registers/taxes/tribut_icms_empresa_dao.h"

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kIcmsTributarios = u"DadosTributarios"_s;
// The page inside kIcmsTributarios that recusa falls back to when its caller names none.
const QString kIcmsPagina = u"ICMSIPI"_s;
// Shown as the validity when no message is chosen or the message has no final date.
const QString kIcmsSemValidade = u"__/__/____"_s;

// The controls of one ICMS regime, regime 00 first.
struct IcmsRegime {
    const char* Aliq;
    const char* Base;
    const char* Cst;
    const char* Mensagem;
    // Search list paired with Mensagem; both hold the same code once a message is accepted.
    const char* Lookup;
    // Filled from the message's final date, not typed into the message record from here.
    const char* Validade;
    const char* Motivo;
};
// Indexed by regime number: 0 to 3 are regimes 00 to 03, 4 is diverse and 5 is diverse 2. The
// methods test these numbers directly, so the rows can't be reordered. The names are written out
// because they follow no single suffix: the validity of regime 03 ends in "PF", not "03".
const IcmsRegime kIcmsRegimes[] = {
    {"AliqICMSReg00", "BaseICMSReg00", "CodTribut00", "Mensagem00", "MostraMensagem00", "edtValidadeMsgTrib00",
     "cmbMotivoDesoneracao00"},
    {"AliqICMSReg01", "BaseICMSReg01", "CodTribut01", "Mensagem01", "MostraMensagem01", "edtValidadeMsgTrib01",
     "cmbMotivoDesoneracao01"},
    {"AliqICMSReg02", "BaseICMSReg02", "CodTribut02", "Mensagem02", "MostraMensagem02", "edtValidadeMsgTrib02",
     "cmbMotivoDesoneracao02"},
    {"AliqICMSReg03", "BaseICMSReg03", "CodTribut03", "Mensagem03", "MostraMensagem03", "edtValidadeMsgTribPF",
     "cmbMotivoDesoneracao03"},
    {"AliqICMSDiversos", "BaseICMSDiversos", "CodTributDiversos", "MensagemDiversos", "MostraMensagemDiversos",
     "edtValidadeMsgTribDiversos", "cmbMotivoDesoneracaoDiversos"},
    {"AliqICMSDiversos2", "BaseICMSDiversos2", "CodTributDiversos2", "MensagemDiversos2", "MostraMensagemDiversos2",
     "edtValidadeMsgTribDiversos2", "cmbMotivoDesoneracaoDiversos2"},
};
// Exit-ST bases, which the whole-form check tests after the regime bases and under the ST rule.
const char* const kIcmsBasesST[] = {"PercBaseSubsTribSaida", "PercBaseSubsTribSaidaReg1", "PercBaseSubsTribSaidaReg2",
                                    "PercBaseSubsTribSaidaPF", "PercBaseSubsTribSaidaPFFora"};

QString icmsNome(const char* Nome)
{
    return QLatin1String(Nome);
}

// Accepts the two-digit and the three-digit form, since a field may not have been padded yet. The
// first digit counts: "40" and "040" match, "140" does not.
bool icmsCstIsento(const QString& Cst)
{
    static const QStringList isentos = {u"040"_s, u"40"_s, u"041"_s, u"41"_s, u"060"_s, u"60"_s};
    return isentos.contains(Cst.trimmed());
}

}  // namespace

TIcmsCadProd::TIcmsCadProd(TContextoCadProd& Contexto, IPortaCadProd& Porta, IRotinasIcmsCadProd& Rotinas)
    : ctx_(Contexto), porta_(Porta), rotinas_(Rotinas)
{
}

// Text that gives no number counts as 0, so it passes the upper limits and does not make a CST
// mandatory.
double TIcmsCadProd::numero(const QString& Controle) const
{
    return formatoBR::lerNumero(ctx_.Visao.Texto(Controle).trimmed()).value_or(0.0);
}

bool TIcmsCadProd::podeFocar(const QString& Controle) const
{
    return ctx_.Visao.Visivel(Controle) && ctx_.Visao.Habilitado(Controle);
}

// Returns false in every case, so a check can end with "return recusa(...)". The outer tab is
// brought forward before its inner page, and focus comes last, when the page holding the field is
// already in front. An empty Pagina means the ICMS page.
bool TIcmsCadProd::recusa(const QString& Mensagem, const QString& Foco, const QString& Pagina)
{
    TMessageUtil::MostrarAlerta(Mensagem);
    ctx_.Visao.MostrarAba(kIcmsTributarios);
    ctx_.Visao.MostrarAba(Pagina.isEmpty() ? kIcmsPagina : Pagina);
    if (!Foco.isEmpty() && podeFocar(Foco))
        ctx_.Visao.Focar(Foco);
    return false;
}

// ---- tax messages -----------------------------------------------------------

bool TIcmsCadProd::FMensagemExit2(int Regime)
{
    // The message is optional, so an empty code passes. A typed one is written back in three
    // characters before the search; when diverse keeps an unknown code, it is therefore the padded
    // form that stays.
    IVisaoCadProd& v = ctx_.Visao;
    const IcmsRegime& r = kIcmsRegimes[Regime];
    const QString codigo = v.Texto(icmsNome(r.Mensagem)).trimmed();
    if (codigo.isEmpty())
        return true;
    const QString completo = FStrZero(codigo, 3);
    v.DefinirTexto(icmsNome(r.Mensagem), completo);
    const auto mensagem = TTabmensDao(ctx_.Conexao).Retorna(completo);
    // The list and the validity follow the code only once the message is found.
    if (mensagem) {
        v.DefinirTexto(icmsNome(r.Lookup), completo);
        v.DefinirTexto(icmsNome(r.Validade),
                       mensagem->DataFinal.isValid() ? formatoBR::data(mensagem->DataFinal) : kIcmsSemValidade);
        return true;
    }
    TMessageUtil::MostrarAlerta(u"Mensagem não cadastrada."_s);
    v.DefinirTexto(icmsNome(r.Lookup), QString());
    v.MostrarAba(kIcmsTributarios);
    v.MostrarAba(kIcmsPagina);
    // The diverse regime keeps the code typed.
    if (Regime != 4)
        v.DefinirTexto(icmsNome(r.Mensagem), QString());
    if (podeFocar(icmsNome(r.Mensagem)))
        v.Focar(icmsNome(r.Mensagem));
    return false;
}

// The result isn't needed here: a refusal has already alerted the user and tried to return the
// focus. Leaving by another key skips the search.
void TIcmsCadProd::MensagemExit(int Regime)
{
    if (ctx_.Estado.SaiuComEnter())
        FMensagemExit2(Regime);
}

// Acts only when the code has been emptied. While a code is being typed, the list and validity
// keep their former values until the exit check.
void TIcmsCadProd::MensagemChange(int Regime)
{
    const IcmsRegime& r = kIcmsRegimes[Regime];
    if (!ctx_.Visao.Texto(icmsNome(r.Mensagem)).trimmed().isEmpty())
        return;
    ctx_.Visao.DefinirTexto(icmsNome(r.Lookup), QString());
    ctx_.Visao.DefinirTexto(icmsNome(r.Validade), kIcmsSemValidade);
}

// A key picked from the list goes to the code field as it is, without padding. An empty key clears
// the code and its validity.
void TIcmsCadProd::MostraMensagemCloseUp(int Regime, const QString& Chave)
{
    IVisaoCadProd& v = ctx_.Visao;
    const IcmsRegime& r = kIcmsRegimes[Regime];
    if (Chave.trimmed().isEmpty()) {
        v.DefinirTexto(icmsNome(r.Mensagem), QString());
        v.DefinirTexto(icmsNome(r.Validade), kIcmsSemValidade);
        return;
    }
    // Read for the final date alone: the key is shown even if no message comes back, with the
    // blank validity.
    const auto mensagem = TTabmensDao(ctx_.Conexao).Retorna(Chave);
    v.DefinirTexto(icmsNome(r.Mensagem), Chave);
    v.DefinirTexto(icmsNome(r.Lookup), Chave);
    v.DefinirTexto(icmsNome(r.Validade), mensagem && mensagem->DataFinal.isValid()
                                              ? formatoBR::data(mensagem->DataFinal)
                                              : kIcmsSemValidade);
}

void TIcmsCadProd::MostraMensagemEnter(int Regime)
{
    const IcmsRegime& r = kIcmsRegimes[Regime];
    // A code already present needs no choice, so the list stays closed.
    if (!ctx_.Visao.Texto(icmsNome(r.Mensagem)).trimmed().isEmpty())
        return;
    // Diverse 2 only empties the code; diverse drops its list whatever the
    // last key was.
    if (Regime == 5) {
        ctx_.Visao.DefinirTexto(icmsNome(r.Mensagem), QString());
        return;
    }
    if (Regime == 4 || ctx_.Estado.SaiuComEnter())
        porta_.AbrirListaBusca(icmsNome(r.Lookup));
}

void TIcmsCadProd::MostraMensagemExit(int Regime)
{
    if (!ctx_.Estado.SaiuComEnter())
        return;
    // Diverse 2 moves on to the message of regime 03 without checking its own code; the other
    // regimes run the same check as the code field.
    if (Regime == 5) {
        if (podeFocar(u"Mensagem03"_s))
            ctx_.Visao.Focar(u"Mensagem03"_s);
        return;
    }
    FMensagemExit2(Regime);
}

void TIcmsCadProd::BtIncluiMenTbClick()
{
    porta_.AbrirMensagensTributarias();
}

// ---- CSTs -------------------------------------------------------------------

bool TIcmsCadProd::CTExit2()
{
    // Regime 00 must have a CST, whereas the other regimes may leave it blank while they have no
    // rate or base.
    IVisaoCadProd& v = ctx_.Visao;
    const QString campo = u"CodTribut00"_s;
    const QString cst = v.Texto(campo).trimmed();
    if (cst.isEmpty())
        return recusa(u"CST não pode ficar em branco."_s, campo);
    const QString completo = FStrZero(cst, 3);
    v.DefinirTexto(campo, completo);
    // An unknown CST is cleared before the refusal, so the field receives focus empty.
    if (!TCstDaoImpl(ctx_.Conexao).RetornarCst(completo)) {
        v.DefinirTexto(campo, QString());
        return recusa(u"CST não cadastrado."_s, campo);
    }
    // Reached only with a registered CST, already in its padded form.
    PVerificaSTSaidaCST(0);
    return true;
}

void TIcmsCadProd::CodTribut00Exit()
{
    if (!ctx_.Estado.SaiuComEnter())
        return;
    CTExit2();
    IVisaoCadProd& v = ctx_.Visao;
    // Compares with the padded form CTExit2 has just written: "60" typed becomes "060" and
    // matches. A CST it refused is blank by now and can't trigger this. SubsTribClick runs after
    // the box is set, so it sees the new "S".
    if (v.Texto(u"CodTribut00"_s) == u"060" && v.Texto(u"SubsTrib"_s) != u"S") {
        v.DefinirTexto(u"SubsTrib"_s, u"S"_s);
        rotinas_.SubsTribClick();
        if (podeFocar(u"LucroSubsTrib"_s))
            v.Focar(u"LucroSubsTrib"_s);
    }
}

// Tells whether the regime has a rate or base that calls for a CST; it does not look at the CST,
// whose emptiness the callers test. A rate of 18 with a base of 0 is enough to give true.
bool TIcmsCadProd::cstObrigatorioVazio(int Regime)
{
    const IcmsRegime& r = kIcmsRegimes[Regime];
    return numero(icmsNome(r.Aliq)) > 0 || numero(icmsNome(r.Base)) > 0;
}

// The check of regimes 01, 02, 03 and diverse: a typed CST must exist, an
// empty one is refused while the regime has a rate or a base.
bool TIcmsCadProd::FCstRegiaoExit2(int Regime)
{
    IVisaoCadProd& v = ctx_.Visao;
    const QString campo = icmsNome(kIcmsRegimes[Regime].Cst);
    // A disabled field skips the existence and blank tests, but its content still goes to the
    // exit-ST check below.
    if (v.Habilitado(campo)) {
        const QString cst = v.Texto(campo).trimmed();
        if (!cst.isEmpty()) {
            const QString completo = FStrZero(cst, 3);
            v.DefinirTexto(campo, completo);
            if (!TCstDaoImpl(ctx_.Conexao).RetornarCst(completo)) {
                v.DefinirTexto(campo, QString());
                return recusa(u"Código tributário não cadastrado."_s, campo);
            }
        } else if (cstObrigatorioVazio(Regime)) {
            return recusa(u"Código tributário não pode ficar em branco."_s, campo);
        }
    }
    PVerificaSTSaidaCST(Regime);
    return true;
}

void TIcmsCadProd::cstRegiaoExit(int Regime)
{
    if (ctx_.Estado.SaiuComEnter())
        FCstRegiaoExit2(Regime);
    // Escape leaves the field without the mandatory tests, so the user isn't held in it.
    if (ctx_.Estado.TeclaPressionada == Qt::Key_Escape)
        return;
    const QString campo = icmsNome(kIcmsRegimes[Regime].Cst);
    // Runs for keys other than Enter too, which is where the length test matters: "60" left with
    // Tab is still two characters, while Enter has padded it in an enabled field. The first
    // failure stops the condition, so these two tests give one alert at most.
    if (!FCSTObrigatorioSTSaida(Regime) || !FCSTTresDigitos(ctx_.Visao.Texto(campo)))
        if (podeFocar(campo))
            ctx_.Visao.Focar(campo);
}

void TIcmsCadProd::CodTribut03Exit()
{
    IVisaoCadProd& v = ctx_.Visao;
    const QString campo = u"CodTribut03"_s;
    const int tecla = ctx_.Estado.TeclaPressionada;
    // Unlike cstRegiaoExit, these tests come before the padding, so "60" is refused here even with
    // Enter. Escape skips them but not the existence check that follows.
    if (tecla != Qt::Key_Escape && (!FCSTObrigatorioSTSaida(3) || !FCSTTresDigitos(v.Texto(campo)))) {
        if (podeFocar(campo))
            v.Focar(campo);
        return;
    }
    // FCstRegiaoExit2 ends with the exit-ST check itself.
    if (!FCstRegiaoExit2(3))
        return;
    // Only Enter and Tab carry the user on to the next page; after another key the check has run
    // and the focus is left alone.
    if (!ctx_.Estado.SaiuComEnter() && tecla != Qt::Key_Tab)
        return;
    const auto paranf = TParametrosBO::getInstancia(ctx_.Conexao)->RetornaParanf();
    // The result tells whether the page was visible, not whether the focus moved: a visible page
    // with a closed field still counts as reached.
    const auto vai = [&](const QString& Pagina, const QString& Foco) {
        if (!v.Visivel(Pagina))
            return false;
        v.MostrarAba(Pagina);
        if (podeFocar(Foco))
            v.Focar(Foco);
        return true;
    };
    if (paranf->GetImportacfoporcpdv() == u"S") {
        vai(u"Outros"_s, u"CFOPDentroUF"_s);
        return;
    }
    // The result of this step is not used, so the pages tried next come in front of it when they
    // are visible. The tax profile page is tried only if the per-state page is hidden.
    vai(u"SubstTribut"_s, u"SubsTribSaida"_s);
    if (!vai(u"SubstTributPorUF"_s, u"CbxCalcularSTnaSaida"_s))
        vai(u"tabPerfilImposto"_s, u"edtCodPerfilImposto"_s);
}

// Checks on any key, where regimes 01 and 02 go through cstRegiaoExit and look at the key first.
void TIcmsCadProd::CodTributDiversosExit()
{
    FCstRegiaoExit2(4);
}

// The motives on offer depend on the CST, so a motive chosen for the former one is put back to
// "0", which the motive methods treat as blank.
void TIcmsCadProd::CodTributChange(int Regime)
{
    ctx_.Visao.DefinirTexto(icmsNome(kIcmsRegimes[Regime].Motivo), u"0"_s);
}

// Digits are judged by the character itself, other input by the last key recorded in Estado, which
// must therefore be updated before this is called.
bool TIcmsCadProd::CodTributAceitaTecla(QChar Caractere) const
{
    if (Caractere.isDigit())
        return true;
    // 110: the keypad's decimal key.
    const int ultima = ctx_.Estado.TeclaPressionada;
    return ultima == Qt::Key_Backspace || ultima == Qt::Key_Return || ultima == Qt::Key_Enter || ultima == 110;
}

// Starts at 1 because a blank CST in regime 00 is refused by CTExit2 whatever its rate. Stops at
// the first regime at fault: a rate of 12 in regime 02 with no CST puts the focus on CodTribut02.
bool TIcmsCadProd::FCSTObrigatorioAliquota()
{
    IVisaoCadProd& v = ctx_.Visao;
    for (int regime = 1; regime <= 5; ++regime) {
        const IcmsRegime& r = kIcmsRegimes[regime];
        if (!cstObrigatorioVazio(regime) || !v.Texto(icmsNome(r.Cst)).trimmed().isEmpty())
            continue;
        return recusa(u"CST é de preenchimento obrigatório caso a aliquota e/ou base ICMS referentes a ele estejam "
                      u"preenchidas."_s,
                      icmsNome(r.Cst));
    }
    return true;
}

// Alerts without moving the focus, which is left to the caller.
bool TIcmsCadProd::FCSTObrigatorioSTSaida(int Regime)
{
    IVisaoCadProd& v = ctx_.Visao;
    const auto marcado = [&](const QString& Caixa) { return v.Texto(Caixa) == u"S"; };
    bool exige = false;
    switch (Regime) {
    case 1:
        exige = marcado(u"SubsTribSaidaReg1"_s);
        break;
    case 2:
        exige = marcado(u"SubsTribSaidaReg2"_s);
        break;
    // Regime 03 answers for two exit-ST boxes; either one makes its CST mandatory.
    case 3:
        exige = marcado(u"SubsTribSaidaPF"_s) || marcado(u"SubsTribSaidaPFFora"_s);
        break;
    // Regimes 00, diverse and diverse 2 have no exit-ST box tested here, so they pass.
    default:
        return true;
    }
    if (!exige || !v.Texto(icmsNome(kIcmsRegimes[Regime].Cst)).trimmed().isEmpty())
        return true;
    TMessageUtil::MostrarAlerta(
        u"CST é de preenchimento obrigatório caso a substituição tributária de saída seja definida."_s);
    return false;
}

// Refuses one or two characters: "60" fails, "060" passes. An empty CST passes because whether it
// may be blank is decided by the other checks.
bool TIcmsCadProd::FCSTTresDigitos(const QString& Cst)
{
    const QString texto = Cst.trimmed();
    if (texto.isEmpty() || texto.size() > 2)
        return true;
    TMessageUtil::MostrarAlerta(u"CST deve conter obrigatoriamente três dígitos."_s);
    return false;
}

// Blank and two-character CSTs are skipped, so FValidaSTSaida receives at least three characters.
// Nothing is returned, so the calling check keeps its own result.
void TIcmsCadProd::PVerificaSTSaidaCST(int Regime)
{
    const QString cst = ctx_.Visao.Texto(icmsNome(kIcmsRegimes[Regime].Cst)).trimmed();
    if (cst.size() > 2)
        rotinas_.FValidaSTSaida(cst, Regime);
}

// ---- relief motives ---------------------------------------------------------

void TIcmsCadProd::cmbMotivoDesoneracaoEnter(int Regime)
{
    const IcmsRegime& r = kIcmsRegimes[Regime];
    // Filters before the list may open, so it opens with the motives of the current CST.
    PFiltraMotivosDesoneracao(Regime, ctx_.Visao.Texto(icmsNome(r.Cst)));
    const QString motivo = ctx_.Visao.Texto(icmsNome(r.Motivo)).trimmed();
    // The list opens by itself only on arrival by Enter and while no motive is chosen, "0"
    // counting as none.
    if (ctx_.Estado.SaiuComEnter() && (motivo.isEmpty() || motivo == u"0"))
        porta_.AbrirListaBusca(icmsNome(r.Motivo));
}

void TIcmsCadProd::PFiltraMotivosDesoneracao(int Regime, const QString& Cst)
{
    QString cst = Cst.trimmed();
    // Padding makes characters 1 and 2 the CST's last two: "60" becomes "060" and is searched as
    // "%60%", the same as "060" typed in full.
    if (cst.size() < 3)
        cst = FStrZero(cst, 3);
    // The blank row and the motives whose CST list holds the CST's last two
    // characters; the pattern goes to the server as a value.
    const QSet<int> oferecidos =
        TConsultasProdutosIcms(ctx_.Conexao).MotivosDoCst(u"%"_s + cst.mid(1, 2) + u"%"_s);
    const QString combo = icmsNome(kIcmsRegimes[Regime].Motivo);
    const QList<TMotivoDesoneracaoCadProd>& motivos = rotinas_.MotivosDesoneracao();
    // Rows are enabled or disabled by position, not removed, so the combo must list the motives in
    // the order of MotivosDesoneracao.
    for (int i = 0; i < motivos.size(); ++i) {
        const QString codigo = motivos[i].Codigo.trimmed();
        const bool branco = codigo.isEmpty() || codigo == u"0";
        // Blank rows stay selectable so a motive can be undone. Codes are compared as numbers, so
        // "07" and 7 are the same motive.
        ctx_.Visao.HabilitarItem(combo, i, branco || oferecidos.contains(codigo.toInt()));
    }
}

// ---- "Outras Tributações" ---------------------------------------------------

void TIcmsCadProd::BtOutrasTributClick()
{
    IVisaoCadProd& v = ctx_.Visao;
    v.Posicionar(u"BtOutrasTrib"_s, 1);
    // BtOutrasTribut and BtOutrasTrib are two controls shown in turn; SbVoltarClick swaps them
    // back.
    v.Mostrar(u"BtOutrasTribut"_s, false);
    v.Mostrar(u"BtOutrasTrib"_s, true);
    // Both conditions are required: ICMS by region in use and relief motives in use.
    const bool motivo = ctx_.Estado.UsaIcmsPorRegiao && rotinas_.UsaMotivoDesoneracao();
    v.Habilitar(u"cmbMotivoDesoneracaoDiversos2"_s, motivo);
    // Focus moves only while the ICMS page is the current one, so the click doesn't send it to a
    // field on a page behind.
    if (v.Habilitado(u"SegmentoIcmDiversos"_s) && v.AbaAtual(u"DadosTrib"_s) == kIcmsPagina)
        v.Focar(u"SegmentoIcmDiversos"_s);
}

void TIcmsCadProd::SbVoltarClick()
{
    ctx_.Visao.Mostrar(u"BtOutrasTrib"_s, false);
    ctx_.Visao.Mostrar(u"BtOutrasTribut"_s, true);
}

// The segment is optional. The padded code is written to the field and its list only after it is
// found; an unknown one is cleared and refused.
bool TIcmsCadProd::SegmentoIcmDiversoExit2()
{
    IVisaoCadProd& v = ctx_.Visao;
    const QString campo = u"SegmentoIcmDiversos"_s;
    const QString codigo = v.Texto(campo).trimmed();
    if (codigo.isEmpty())
        return true;
    const QString completo = FStrZero(codigo, 3);
    if (TCadsegmDao(ctx_.Conexao).Retorna(completo)) {
        v.DefinirTexto(campo, completo);
        v.DefinirTexto(u"MostraICMSegDiversos"_s, completo);
        return true;
    }
    v.DefinirTexto(campo, QString());
    return recusa(u"Segmento não cadastrado."_s, campo);
}

void TIcmsCadProd::SegmentoIcmDiversosExit()
{
    if (ctx_.Estado.SaiuComEnter())
        SegmentoIcmDiversoExit2();
}

void TIcmsCadProd::SegmentoIcmDiversosChange()
{
    if (ctx_.Visao.Texto(u"SegmentoIcmDiversos"_s).trimmed().isEmpty())
        ctx_.Visao.DefinirTexto(u"MostraICMSegDiversos"_s, QString());
}

// The key comes from the list, so it is copied without a search.
void TIcmsCadProd::MostraICMSegDiversosCloseUp(const QString& Chave)
{
    ctx_.Visao.DefinirTexto(u"SegmentoIcmDiversos"_s, Chave.trimmed());
    if (Chave.trimmed().isEmpty())
        ctx_.Visao.DefinirTexto(u"MostraICMSegDiversos"_s, QString());
}

void TIcmsCadProd::BtIncSegIcmDiversosClick()
{
    porta_.AbrirSegmentosMercado();
}

// ---- limits and exempt CSTs -------------------------------------------------

bool TIcmsCadProd::FValidaBaseICMS(const QString& Edit, bool ST)
{
    IVisaoCadProd& v = ctx_.Visao;
    // A base that is disabled, hidden or empty is not judged, and exactly 100 is still accepted.
    if (!v.Habilitado(Edit) || !v.Visivel(Edit) || v.Texto(Edit).trimmed().isEmpty() || numero(Edit) <= 100)
        return true;
    QString mensagem = u"A base de ICMS não pode ser maior que 100%."_s;
    if (ST) {
        const auto paranf = TParametrosBO::getInstancia(ctx_.Conexao)->RetornaParanf();
        // The limit on ST bases applies only when exit ST by state is in use; otherwise a base of
        // 120 is left as typed.
        if (paranf->GetUsaSTnaSaidaPorUF() != u"S")
            return true;
        mensagem = u"A base de ICMS ST não pode ser maior que 100%."_s;
    }
    // Cleared before the refusal: 120 in BaseICMSReg00 is erased and the empty field gets the
    // focus. ST bases lead to their own page.
    v.DefinirTexto(Edit, QString());
    return recusa(mensagem, Edit, ST ? u"SubstTribut"_s : kIcmsPagina);
}

// Stops at the first refusal, so one alert appears and the focus stays on that base instead of
// moving to a later one.
bool TIcmsCadProd::FValidaBaseICMS()
{
    // Regimes 00, 01, 02, diverse, 03 and diverse 2, then the exit-ST rows.
    for (int regime : {0, 1, 2, 4, 3, 5})
        if (!FValidaBaseICMS(icmsNome(kIcmsRegimes[regime].Base), false))
            return false;
    for (const char* base : kIcmsBasesST)
        if (!FValidaBaseICMS(icmsNome(base), true))
            return false;
    return true;
}

void TIcmsCadProd::BaseICMSExit(const QString& Edit)
{
    if (ctx_.Estado.SaiuComEnter())
        FValidaBaseICMS(Edit, false);
}

// The margin above 100 absorbs rounding: 100.001 passes, 100.01 does not. With Avisa false it is a
// silent test. Unlike the base check, it leaves the value and the focus as they are.
bool TIcmsCadProd::validaAliquota(const QString& Edit, const QString& Aviso, bool Avisa)
{
    if (numero(Edit) <= 100.001)
        return true;
    if (Avisa)
        TMessageUtil::MostrarAlerta(Aviso);
    return false;
}

bool TIcmsCadProd::FValidaAliqICMSReg00(bool Avisa)
{
    return validaAliquota(u"AliqICMSReg00"_s, u"Foi informado uma alíquota de ICMS acima de 100%\rpara a região 00."_s,
                          Avisa);
}

bool TIcmsCadProd::FValidaAliqICMSReg01(bool Avisa)
{
    return validaAliquota(u"AliqICMSReg01"_s, u"Foi informado uma alíquota de ICMS acima de 100%\rpara a região 01."_s,
                          Avisa);
}

bool TIcmsCadProd::FValidaAliqICMSReg02(bool Avisa)
{
    return validaAliquota(u"AliqICMSReg02"_s, u"Foi informado uma alíquota de ICMS acima de 100%\rpara a região 02."_s,
                          Avisa);
}

bool TIcmsCadProd::FValidaAliqICMSPdv(bool Avisa)
{
    return validaAliquota(u"AliqICMSPdv"_s,
                          u"Foi informado uma alíquota de ICMS acima de 100%\rpara a Alíquota de ICMS do ECF."_s, Avisa);
}

// The alert is the sole effect here, since the result is dropped. An edit with another name is
// ignored.
void TIcmsCadProd::AliqICMSExit(const QString& Edit)
{
    if (!ctx_.Estado.SaiuComEnter())
        return;
    if (Edit == u"AliqICMSReg00")
        FValidaAliqICMSReg00(true);
    else if (Edit == u"AliqICMSReg01")
        FValidaAliqICMSReg01(true);
    else if (Edit == u"AliqICMSReg02")
        FValidaAliqICMSReg02(true);
    else if (Edit == u"AliqICMSPdv")
        FValidaAliqICMSPdv(true);
}

// Whether a value is zero is told by the value, not by how the edit happens
// to format it ("0", "0,0" and "0,00000" are all zero).
void TIcmsCadProd::PZeraICMSCSTIsento()
{
    IVisaoCadProd& v = ctx_.Visao;
    bool zerou = false;
    // Treats the fields as a group: if one is not zero, all are set to "0"; if all are zero, they
    // are left alone and cause no alert. With CST 040, a rate of 18 and a base of 0, both are
    // rewritten.
    const auto zera = [&](std::initializer_list<QString> Campos) {
        bool algum = false;
        for (const QString& c : Campos)
            algum = algum || numero(c) != 0;
        if (!algum)
            return;
        for (const QString& c : Campos)
            v.DefinirTexto(c, u"0"_s);
        zerou = true;
    };
    // Regime 00 also takes the ECF rate with it, which the other regimes don't have.
    if (icmsCstIsento(v.Texto(u"CodTribut00"_s)))
        zera({u"AliqICMSReg00"_s, u"BaseICMSReg00"_s, u"AliqICMSPdv"_s});
    for (int regime : {1, 2, 4, 3, 5}) {
        const IcmsRegime& r = kIcmsRegimes[regime];
        if (icmsCstIsento(v.Texto(icmsNome(r.Cst))))
            zera({icmsNome(r.Aliq), icmsNome(r.Base)});
    }
    // One alert after all regimes, however many were zeroed.
    if (zerou)
        TMessageUtil::MostrarAlerta(u"A alíquota e a base de ICMS devem ser zero para os CSTs 040, 041 e 060. \rEsses "
                                    u"campos serão zerados."_s);
}

// ---- ICMS per branch --------------------------------------------------------

void TIcmsCadProd::btICMSPorEmpresaClick()
{
    std::unique_ptr<TColTributIcmsEmpresa> lista;
    // The window works on copies of the entries, so the list in use isn't altered during editing;
    // it is replaced by what the window returns.
    if (TColTributIcmsEmpresa* atual = rotinas_.TributIcmsEmpresa()) {
        lista = std::make_unique<TColTributIcmsEmpresa>();
        for (int i = 0; i < atual->Count(); ++i)
            lista->Adicionar(new TIcmsPorEmpresa((*atual)[i]));
    }
    // With no list yet, the window receives an empty one instead of null.
    if (!lista)
        lista = std::make_unique<TColTributIcmsEmpresa>();
    // The copy is handed over to the window by move, so it can't be used here afterwards.
    rotinas_.DefinirTributIcmsEmpresa(porta_.EditarIcmsPorEmpresa(std::move(lista), ctx_.Visao.Texto(u"CodProd"_s)));
}

void TIcmsCadProd::PGravaTributIcmsEmpresa(const QString& CodProd)
{
    TColTributIcmsEmpresa* lista = rotinas_.TributIcmsEmpresa();
    if (!lista)
        return;
    TTributIcmsEmpresaDao(ctx_.Conexao).Gravar(*lista, CodProd);
    // Emptied only after Gravar returns: if it throws, the entries remain in the list.
    lista->Limpar();
}

// Empties the list but keeps the object; with no list there is nothing to do.
void TIcmsCadProd::PLimpaIcmsFilial()
{
    if (TColTributIcmsEmpresa* lista = rotinas_.TributIcmsEmpresa())
        lista->Limpar();
}

// ---- the tax tab ------------------------------------------------------------

void TIcmsCadProd::DadosTributariosShow()
{
    // Brings the main page forward first, then focuses the ISS rate or, if that is closed, the
    // fiscal class. With both closed the focus isn't moved.
    IVisaoCadProd& v = ctx_.Visao;
    v.MostrarAba(u"DadosPrinc"_s);
    if (v.Habilitado(u"AliqISS"_s))
        v.Focar(u"AliqISS"_s);
    else if (v.Habilitado(u"CodClasFis"_s))
        v.Focar(u"CodClasFis"_s);
}

void TIcmsCadProd::DadosTribExit()
{
    rotinas_.PHabilitaPrecos();
}
