/*
 * Drives the tax-substitution fields of the product form: it reads controls by name through
 * ctx_.Visao, decides which are enabled, cleared or focused, and writes computed percentages back
 * as text. The five exit rows are addressed by index 0 to 4, with LinhasSTCadProd giving each
 * row's control names and the tables below its CST and rate fields. Exit handlers look at the key
 * kept in ctx_.Estado before they validate, warn or move the focus. The per-state grid works the
 * other way round: linhas_ holds the data, edits go into it, mostraLinhasST repaints the view from
 * it and GravaSTPorUF saves it, so PCarregaSTPorUF has to fill it first.
 */
#include "registers/products/substituicao_cad_prod.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "core/sessao/valores_login.h"
#include "core/texto/formato_br.h"
#include "core/texto/preenchimento.h"
#include "model/impostos/codigos/classificacao/cadsegm_dao.h"
#include "model/impostos/difal/equip_reducao_base_difal_dao.h"
#include "model/produto/cadastro/produto_dao.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/paranf.h"
#include "params/faturamento/perfilimposto_config.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"
#include "refdata/filiais/filiais_dao.h"
#include "refdata/localidades/estados_dao.h"
#include "registers/products/estado_cad_prod.h"
#include "registers/products/leiaute_cad_prod.h"
#include "registers/products/porta_cad_prod.h"
#include "registers/products/visao_cad_prod.h"
#include "registers/taxes/cad_st_por_uf.h"

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kSubstTributarios = u"DadosTributarios"_s;
const QString kSubstPagina = u"SubstTribut"_s;
const QString kSubstGrade = u"dbgSTPorUF"_s;
// Rows 3 and 4 share CodTribut03, so a change to that one CST affects both rows of persons.
const char* const kSubstCstLinha[] = {"CodTribut00", "CodTribut01", "CodTribut02", "CodTribut03", "CodTribut03"};
const char* const kSubstAliqLinha[] = {"AliqICMSReg00", "AliqICMSReg01", "AliqICMSReg02", "AliqICMSReg03",
                                       "AliqICMSReg03"};
// The fields codes of the advice: row by the first digit, base or ICMS ST
// by the second; 32 and 33 are the row of persons out of the state.
const char* const kSubstCodigoBase[] = {"00", "10", "20", "30", "32"};
const char* const kSubstCodigoIcms[] = {"01", "11", "21", "31", "33"};

QString substTexto(double Valor, int Casas)
{
    return formatoBR::numero(Valor, Casas, false);
}

bool substSim(const QString& Texto)
{
    return Texto == u"S";
}

}  // namespace

TSubstituicaoCadProd::TSubstituicaoCadProd(TContextoCadProd& Contexto, IPortaCadProd& Porta,
                                           IRotinasSubstituicaoCadProd& Rotinas)
    : ctx_(Contexto), porta_(Porta), rotinas_(Rotinas)
{
}

TSubstituicaoCadProd::~TSubstituicaoCadProd() = default;

// Text that gives no number counts as 0, so a caller cannot tell an empty field from a typed zero;
// PAvisaDadosSTSaida therefore tests for empty text on its own.
double TSubstituicaoCadProd::numero(const QString& Controle) const
{
    return formatoBR::lerNumero(ctx_.Visao.Texto(Controle).trimmed()).value_or(0.0);
}

// A check box is read as text and counts as ticked on exactly "S"; a lower-case or padded value
// counts as unticked.
bool TSubstituicaoCadProd::marcado(const QString& Controle) const
{
    return substSim(ctx_.Visao.Texto(Controle));
}

// Besides guarding focaSeder, this serves as the test for whether a field can be reached at all:
// several exits move on to another page when PercIcmMargemLucro fails it.
bool TSubstituicaoCadProd::podeFocar(const QString& Controle) const
{
    return ctx_.Visao.Visivel(Controle) && ctx_.Visao.Habilitado(Controle);
}

// While this holds, the row code leaves typed values alone and does not enable inputs.
bool TSubstituicaoCadProd::emConsulta() const
{
    return ctx_.Estado.Consulta() || ctx_.Estado.Mostrado();
}

// Does nothing when the control is hidden or disabled, so a caller that wants the focus to move
// must show and enable the control first.
void TSubstituicaoCadProd::focaSeder(const QString& Controle)
{
    if (podeFocar(Controle))
        ctx_.Visao.Focar(Controle);
}

// Linha indexes the table directly and must be 0 to 4.
QString TSubstituicaoCadProd::cstDaLinha(int Linha) const
{
    return ctx_.Visao.Texto(QLatin1String(kSubstCstLinha[Linha]));
}

// ---- entry ST ---------------------------------------------------------------

void TSubstituicaoCadProd::SubsTribClick()
{
    IVisaoCadProd& v = ctx_.Visao;
    if (marcado(u"SubsTrib"_s)) {
        v.Habilitar(u"lblLucroSubsTrib"_s, true);
        if (!emConsulta())
            v.Habilitar(u"LucroSubsTrib"_s, true);
        // The warning comes before the focus moves: it appears only while the focus is on
        // SubsTrib, an exit box or BtOk, so after the jump to LucroSubsTrib it would be skipped.
        PAvisaSTEntradaSaida();
        focaSeder(u"LucroSubsTrib"_s);
        return;
    }
    v.Habilitar(u"lblLucroSubsTrib"_s, false);
    v.Habilitar(u"LucroSubsTrib"_s, false);
    // Unticking the box also empties the percentage, so none is left behind for an entry ST that
    // no longer applies.
    v.DefinirTexto(u"LucroSubsTrib"_s, QString());
    focaSeder(u"PercIVA"_s);
}

// Catches the focus arriving here while SubsTrib is unticked: the field is disabled again and the
// focus passed on to PercIVA.
void TSubstituicaoCadProd::LucroSubsTribEnter()
{
    if (marcado(u"SubsTrib"_s))
        return;
    ctx_.Visao.Habilitar(u"LucroSubsTrib"_s, false);
    focaSeder(u"PercIVA"_s);
}

// Exactly 100 is accepted and 100.01 is replaced by "0". Should setting the text raise another
// change, 0 passes the first test and nothing repeats.
void TSubstituicaoCadProd::PercIVAChange()
{
    if (numero(u"PercIVA"_s) <= 100)
        return;
    TMessageUtil::MostrarAlerta(u"Percentual de IVA não pode ser maior que 100%"_s);
    ctx_.Visao.DefinirTexto(u"PercIVA"_s, u"0"_s);
    focaSeder(u"PercIVA"_s);
}

// Warns when entry ST and at least one exit row are ticked together during an inclusion or
// alteration. The focus must also be on one of those boxes or on BtOk, which keeps the message
// quiet when habilitaLinha runs for other reasons, such as the page being shown.
void TSubstituicaoCadProd::PAvisaSTEntradaSaida()
{
    if (!marcado(u"SubsTrib"_s) || !(ctx_.Estado.Inclusao() || ctx_.Estado.Alteracao()))
        return;
    bool saida = false;
    QStringList focos = {u"SubsTrib"_s, u"BtOk"_s};
    for (const TLinhaSTCadProd& l : LinhasSTCadProd()) {
        saida = saida || marcado(l.Caixa);
        focos << l.Caixa;
    }
    if (saida && focos.contains(ctx_.Visao.Focado()))
        TMessageUtil::MostrarAlerta(u"Não é aconselhável cadastrar um produto informando substituição tributária na "
                                    u"entrada e na saída."_s);
}

// ---- exit-ST rows -----------------------------------------------------------

void TSubstituicaoCadProd::SubstTributShow()
{
    // The regions settle which exit boxes can be ticked; the loop then sets the fields of each row
    // from its tick. Outside consultation it also writes "0" into the fields of unticked rows, so
    // merely showing the page can change text.
    PHabilitaSTSaidaRegioes();
    for (int linha = 0; linha < 5; ++linha)
        habilitaLinha(linha);
}

// With ICMS per region switched off, the boxes keep the state they have. Otherwise a region
// without a CST cannot have exit ST; row 0 is not handled here.
void TSubstituicaoCadProd::PHabilitaSTSaidaRegioes()
{
    if (TParametrosBO::getInstancia(ctx_.Conexao)->RetornaParacad()->GetIcmsporregiao() != u"S")
        return;
    IVisaoCadProd& v = ctx_.Visao;
    const auto regiao = [&](const QString& Cst, std::initializer_list<QString> Caixas) {
        const bool vazio = v.Texto(Cst).trimmed().isEmpty();
        for (const QString& c : Caixas) {
            // An empty CST disables the box in any mode, while a filled one enables it only
            // outside consultation, so a record on display does not become editable.
            if (vazio)
                v.Habilitar(c, false);
            else if (!emConsulta())
                v.Habilitar(c, true);
        }
    };
    regiao(u"CodTribut01"_s, {u"SubsTribSaidaReg1"_s});
    regiao(u"CodTribut02"_s, {u"SubsTribSaidaReg2"_s});
    regiao(u"CodTribut03"_s, {u"SubsTribSaidaPF"_s, u"SubsTribSaidaPFFora"_s});
}

// Puts a row in one of three states. Ticked with the MVA column visible, it takes MVA and
// reduction, and PCalculaSTPorMVA fills base and ICMS; ticked without that column, base and ICMS
// are typed directly; otherwise everything is disabled. HabilitaCamposMVA sets that visibility, so
// it has to run before this.
void TSubstituicaoCadProd::habilitaLinha(int Linha)
{
    IVisaoCadProd& v = ctx_.Visao;
    const TLinhaSTCadProd& l = LinhasSTCadProd()[Linha];
    if (marcado(l.Caixa) && !emConsulta()) {
        if (v.Visivel(l.Mva)) {
            v.Habilitar(l.RotuloMva, true);
            v.Habilitar(l.Mva, true);
            // Takes the last two digits of a three-digit CST: "070" and "170" both give "70", the
            // only ending that allows a reduction here.
            const bool reduz = cstDaLinha(Linha).mid(1, 2) == u"70";
            v.Habilitar(l.RotuloReducao, reduz);
            v.Habilitar(l.Reducao, reduz);
            // The reduction goes back to 0 for other endings, because PCalculaSTPorMVA reads the
            // field even when it is disabled.
            if (!reduz)
                v.DefinirTexto(l.Reducao, u"0"_s);
        } else {
            for (const QString& c : {l.RotuloBase, l.Base, l.RotuloIcms, l.Icms})
                v.Habilitar(c, true);
        }
        PAvisaSTEntradaSaida();
        return;
    }
    // A ticked row under consultation also gets here: its fields are disabled, but the values on
    // display are kept.
    if (!emConsulta())
        for (const QString& c : {l.Base, l.Icms, l.Mva, l.Reducao})
            v.DefinirTexto(c, u"0"_s);
    for (const QString& c : {l.RotuloBase, l.Base, l.RotuloIcms, l.Icms, l.RotuloMva, l.Mva, l.RotuloReducao, l.Reducao})
        v.Habilitar(c, false);
}

// One parameter decides for all rows whether MVA and reduction exist. When they are hidden they
// are also zeroed, in every mode, so no unseen percentage enters a calculation.
void TSubstituicaoCadProd::HabilitaCamposMVA()
{
    IVisaoCadProd& v = ctx_.Visao;
    const bool mva = TParametrosBO::getInstancia(ctx_.Conexao)->RetornaParafat()->GetUsarmvacadprodreducaobase()
                     == u"S";
    for (const TLinhaSTCadProd& l : LinhasSTCadProd()) {
        for (const QString& c : {l.RotuloMva, l.Mva, l.RotuloReducao, l.Reducao})
            v.Mostrar(c, mva);
        if (!mva) {
            v.DefinirTexto(l.Mva, u"0"_s);
            v.DefinirTexto(l.Reducao, u"0"_s);
        }
    }
    // Builds names such as "CalculadoR30" for row 3, column 0. These controls need both the MVA
    // mode and a form that is not using NFe.
    for (int r = 0; r <= 4; ++r)
        for (int c = 0; c <= 1; ++c)
            v.Mostrar(u"CalculadoR%1%2"_s.arg(r).arg(c), mva && !ctx_.Estado.UsaNFe);
    rotinas_.PPosicionaColunasST(mva);
}

// Expects the three-digit CST: "010" gives "10" and passes, "060" does not. A bare "10" fails too,
// since only "0" is left after its first character.
bool TSubstituicaoCadProd::FCSTFinal103070(const QString& Cst) const
{
    const QString fim = Cst.mid(1, 2);
    return fim == u"10" || fim == u"30" || fim == u"70";
}

// Checks one field of one row when the CST calls for ST data, and both focuses it and warns if it
// is missing. The row's own tick is not consulted.
void TSubstituicaoCadProd::PAvisaDadosSTSaida(const QString& Codigo)
{
    if (ctx_.Estado.UsaNFe || Codigo.size() != 2)
        return;
    // "20" reads as row 2, base, and "21" as row 2, ICMS.
    int linha = Codigo.at(0).digitValue();
    bool base = Codigo.at(1) == u'0';
    // Without this case "32" and "33" would both be taken as the ICMS of row 3.
    if (Codigo == u"32" || Codigo == u"33") {
        linha = 4;
        base = Codigo == u"32";
    }
    // digitValue gives -1 for a character that is not a digit, and digits above 4 have no row.
    if (linha < 0 || linha > 4)
        return;
    IVisaoCadProd& v = ctx_.Visao;
    const TLinhaSTCadProd& l = LinhasSTCadProd()[linha];
    const QString campo = base ? l.Base : l.Icms;
    const bool vazio = v.Texto(campo).trimmed().isEmpty();
    bool presente;
    // A base of 0 is accepted when the visible reduction is exactly 100; an ICMS has to be above 0
    // in every case.
    if (base)
        presente = !vazio && ((v.Visivel(l.Reducao) && numero(l.Reducao) == 100) || numero(campo) > 0);
    else
        presente = !vazio && numero(campo) > 0;
    if (presente || !FCSTFinal103070(cstDaLinha(linha)))
        return;
    focaSeder(campo);
    TMessageUtil::MostrarAlerta(u"Para a utilização do(s) CST(s) finalizados com 10, 30 ou 70 é necessário a "
                                u"informação dos\rdados para o cálculo do ST na aba Substituição Tributária."_s);
}

// The first two characters of the region's text stand for its state. A region outside 0 to 3 gives
// an empty string, and so does a failed read, after a message.
QString TSubstituicaoCadProd::FEstadoRegiao(int Regiao)
{
    try {
        const auto parafat = TParametrosBO::getInstancia(ctx_.Conexao)->RetornaParafat();
        const QString regioes[] = {parafat->GetRegiao00(), parafat->GetRegiao01(), parafat->GetRegiao02(),
                                   parafat->GetRegiao03()};
        return Regiao >= 0 && Regiao <= 3 ? regioes[Regiao].left(2) : QString();
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(u"Erro ao consultar estados da regiao 0"_s + QString::number(Regiao)
                                    + u". Motivo:"_s + u"\r"_s + MensagemDe(e));
        return QString();
    }
}

// A failed lookup shows a message and counts as a rate of 0, so PCalculaSTPorMVA still runs to its
// end.
double TSubstituicaoCadProd::FAliquotaICMSEstado(const QString& Estado)
{
    try {
        return TEstadosDao(ctx_.Conexao).RetornaAliquotaIcms(Estado);
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(u"Erro ao consultar aliquota de ICMS do estado "_s + Estado + u". Motivo:"_s
                                    + u"\r"_s + MensagemDe(e));
        return 0;
    }
}

// Works out the ST base and rate of a row from its MVA. With an origin rate of 12, a row rate of
// 18, MVA 50 and no reductions, fator is 1.5, the base becomes 150 and the ICMS 18 - 12 / 1.5 =
// 10.
void TSubstituicaoCadProd::PCalculaSTPorMVA(int Linha)
{
    auto parametros = TParametrosBO::getInstancia(ctx_.Conexao);
    // Without ICMS per region every call works on row 0, and the results land in that row's fields
    // whichever row was left.
    if (parametros->RetornaParacad()->GetIcmsporregiao() != u"S")
        Linha = 0;
    // Stops only for a reduction of 100 or more; a CST ending in 70 without a reduction is
    // reported but still calculated.
    if (!FValidaReducaoBaseST(Linha))
        return;
    double r0 = 0;
    double rr = 0;
    // Under regime "1" the rates come from the states of the regions, with rows 3 and 4 using that
    // of region 0. Under any other regime they are read from the form, where rows 3 and 4 share
    // AliqICMSReg03.
    const QString regime = TFiliaisDao(ctx_.Conexao).RetornaRegimeTributario(ValoresLogin().FilialLogada).trimmed();
    if (regime == u"1") {
        r0 = FAliquotaICMSEstado(FEstadoRegiao(0));
        rr = Linha == 1 || Linha == 2 ? FAliquotaICMSEstado(FEstadoRegiao(Linha)) : r0;
    } else {
        r0 = numero(u"AliqICMSReg00"_s);
        rr = numero(QLatin1String(kSubstAliqLinha[Linha]));
    }
    const auto& linhas = LinhasSTCadProd();
    const TLinhaSTCadProd& l = linhas[Linha];
    // Two reductions take part: d0, from row 0, lowers the tax deducted at rate r0, while dr, the
    // row's own, lowers the ST base.
    const double d0 = numero(linhas[0].Reducao);
    const double dr = numero(l.Reducao);
    const double m = numero(l.Mva);
    const double fator = (1 - dr / 100) * (1 + m / 100);
    // The -1 marks a zero factor, which cannot be divided by, and sends it to the same reset as a
    // negative rate.
    double icms = fator != 0 ? rr - r0 * (1 - d0 / 100) / fator : -1;
    double base = fator * 100;
    // If the deduction exceeds the row's tax, nothing is due and base and ICMS both become 0:
    // rates of 12 for the row and 18 at origin with MVA 20 give 12 - 15 = -3. Written as a
    // negation, the test also catches a NaN.
    if (!(icms >= 0)) {
        icms = 0;
        base = 0;
    }
    ctx_.Visao.DefinirTexto(l.Icms, substTexto(icms, 4));
    ctx_.Visao.DefinirTexto(l.Base, substTexto(base, 4));
}

// Answers 0 for no objection, 1 for a reduction of 100 or more and 2 for a CST ending in 70 with
// no reduction. With the MVA columns switched off it is always 0.
int TSubstituicaoCadProd::FCodigoReducaoBaseST(int Linha)
{
    if (TParametrosBO::getInstancia(ctx_.Conexao)->RetornaParafat()->GetUsarmvacadprodreducaobase() != u"S")
        return 0;
    const double reducao = numero(LinhasSTCadProd()[Linha].Reducao);
    if (reducao >= 100)
        return 1;
    if (cstDaLinha(Linha).mid(1, 2) == u"70" && reducao == 0)
        return 2;
    return 0;
}

// Linha -1 checks all rows and reports the first with a problem; any other value must be a row
// from 0 to 4. Code 1 gives false and blocks the caller, whereas code 2 warns and moves the focus
// but still gives true.
bool TSubstituicaoCadProd::FValidaReducaoBaseST(int Linha)
{
    // Forgets the last key, so code that runs afterwards and reads TeclaPressionada does not act
    // on the key that led here.
    ctx_.Estado.TeclaPressionada = 0;
    int codigo = 0;
    if (Linha == -1) {
        for (int l = 0; l < 5 && codigo == 0; ++l) {
            codigo = FCodigoReducaoBaseST(l);
            // Keeps the row found, since the focus below needs a real index in place of -1.
            if (codigo > 0)
                Linha = l;
        }
    } else {
        codigo = FCodigoReducaoBaseST(Linha);
    }
    if (codigo <= 0)
        return true;
    if (codigo == 1)
        TMessageUtil::MostrarAlerta(u"Percentual de redução da base ST não pode ser maior ou igual a 100%."_s);
    else
        TMessageUtil::MostrarAlerta(
            u"Foi informado CST com final \"70\" mas não foi definido percentual de redução de base ST."_s);
    // The outer tab is brought up before the page inside it, and both before the focus, which
    // focaSeder gives only to a visible control.
    ctx_.Visao.MostrarAba(kSubstTributarios);
    ctx_.Visao.MostrarAba(kSubstPagina);
    focaSeder(LinhasSTCadProd()[Linha].Reducao);
    return codigo != 1;
}

void TSubstituicaoCadProd::PercBaseSTSaidaExit(int Linha)
{
    if (!ctx_.Estado.SaiuComEnter())
        return;
    PAvisaDadosSTSaida(QLatin1String(kSubstCodigoBase[Linha]));
    rotinas_.FValidaBaseICMS(LinhasSTCadProd()[Linha].Base, true);
}

void TSubstituicaoCadProd::PercICMSSTSaidaExit(int Linha)
{
    if (ctx_.Estado.SaiuComEnter())
        PAvisaDadosSTSaida(QLatin1String(kSubstCodigoIcms[Linha]));
}

void TSubstituicaoCadProd::PercMVASTSaidaExit(int Linha)
{
    if (!ctx_.Estado.SaiuComEnter())
        return;
    // The calculation comes before the advice at the end of this method, which judges the ICMS
    // field by its current text.
    PCalculaSTPorMVA(Linha);
    // Row 4 is the last one. If the margin field after it cannot take the focus, the user is sent
    // on, to CodFabric on the price page or to CFOPDentroUF, depending on the import parameter.
    if (Linha == 4 && !podeFocar(u"PercIcmMargemLucro"_s)) {
        IVisaoCadProd& v = ctx_.Visao;
        if (TParametrosBO::getInstancia(ctx_.Conexao)->RetornaParanf()->GetImportacfoporcpdv() != u"S") {
            v.MostrarAba(u"Precos"_s);
            focaSeder(u"CodFabric"_s);
        } else {
            focaSeder(u"CFOPDentroUF"_s);
        }
    }
    PAvisaDadosSTSaida(QLatin1String(kSubstCodigoIcms[Linha]));
}

void TSubstituicaoCadProd::PercBaseRedStSaidaExit(int Linha)
{
    if (ctx_.Estado.SaiuComEnter())
        FValidaReducaoBaseST(Linha);
}

// An unticked last box leaves no row fields to fill, so with the margin field out of reach as
// well, Enter goes straight to the next page.
void TSubstituicaoCadProd::SubsTribSaidaPFForaExit()
{
    if (ctx_.Estado.SaiuComEnter() && !marcado(u"SubsTribSaidaPFFora"_s) && !podeFocar(u"PercIcmMargemLucro"_s))
        avancaAposMargem();
}

// ---- ICMS on the profit margin and segments ---------------------------------

void TSubstituicaoCadProd::avancaAposMargem()
{
    IVisaoCadProd& v = ctx_.Visao;
    // The Outros page comes first; without it, CodFabric is the target only when exit ST is
    // switched on in the parameters. If neither applies, the focus stays where it is.
    if (v.Visivel(u"Outros"_s)) {
        v.MostrarAba(u"Outros"_s);
        focaSeder(u"CFOPDentroUF"_s);
    } else if (TParametrosBO::getInstancia(ctx_.Conexao)->RetornaParacad()->GetSubstribsaida() == u"S") {
        rotinas_.PVisibilidadeLocalizacao();
        rotinas_.PHabilitaGradeServico();
        focaSeder(u"CodFabric"_s);
    }
}

// The three fields that depend on the margin are enabled before the focus moves, as focaSeder
// skips a disabled one. A margin above 0 leads to the rate whatever key was used; without a margin
// only Enter moves on.
void TSubstituicaoCadProd::PercIcmMargemLucroExit()
{
    IVisaoCadProd& v = ctx_.Visao;
    const bool margem = numero(u"PercIcmMargemLucro"_s) > 0;
    for (const QString& c : {u"AliqInternaIcmLucro"_s, u"SegmentoIcmLucro"_s, u"MostraSegIcmLucro"_s})
        v.Habilitar(c, margem);
    if (margem)
        focaSeder(u"AliqInternaIcmLucro"_s);
    else if (ctx_.Estado.SaiuComEnter())
        avancaAposMargem();
}

// An empty segment is valid. A code goes through FStrZero with width 3 before the lookup, and both
// controls receive that form only if the segment exists; false tells MostraSegIcmLucroExit to
// stay.
bool TSubstituicaoCadProd::SegmentoIcmLucroExit2()
{
    IVisaoCadProd& v = ctx_.Visao;
    const QString campo = u"SegmentoIcmLucro"_s;
    const QString codigo = v.Texto(campo).trimmed();
    if (codigo.isEmpty())
        return true;
    const QString completo = FStrZero(codigo, 3);
    if (TCadsegmDao(ctx_.Conexao).Retorna(completo)) {
        v.DefinirTexto(campo, completo);
        v.DefinirTexto(u"MostraSegIcmLucro"_s, completo);
        return true;
    }
    // The code stays; the ICMS page is the one brought to front.
    TMessageUtil::MostrarAlerta(u"Segmento não cadastrado."_s);
    v.MostrarAba(kSubstTributarios);
    v.MostrarAba(u"ICMSIPI"_s);
    focaSeder(campo);
    return false;
}

void TSubstituicaoCadProd::MostraSegIcmLucroExit()
{
    if (ctx_.Estado.SaiuComEnter() && !SegmentoIcmLucroExit2())
        return;
    // The Up key means going back, so it must not trigger the jump to the next page.
    if (ctx_.Estado.TeclaPressionada != Qt::Key_Up)
        avancaAposMargem();
}

bool TSubstituicaoCadProd::SegmSubTribExit2()
{
    IVisaoCadProd& v = ctx_.Visao;
    const QString campo = u"SegmSubTrib"_s;
    const QString codigo = v.Texto(campo).trimmed();
    if (codigo.isEmpty())
        return true;
    const QString completo = FStrZero(codigo, 3);
    // Unlike SegmentoIcmLucroExit2, this writes the completed code before the lookup and empties
    // the field when the segment is unknown.
    v.DefinirTexto(campo, completo);
    if (TCadsegmDao(ctx_.Conexao).Retorna(completo))
        return true;
    TMessageUtil::MostrarAlerta(u"Segmento não cadastrado."_s);
    v.MostrarAba(kSubstTributarios);
    v.MostrarAba(kSubstPagina);
    v.DefinirTexto(campo, QString());
    focaSeder(campo);
    return false;
}

// Enter validates the code. Tab goes to the first control of the list below that can take the
// focus, or past the margin fields if none can; leaving in another way does nothing.
void TSubstituicaoCadProd::SegmSubTribExit()
{
    if (ctx_.Estado.SaiuComEnter()) {
        SegmSubTribExit2();
        return;
    }
    if (ctx_.Estado.TeclaPressionada != Qt::Key_Tab)
        return;
    for (const QString& c : {u"SubsTribSaidaReg1"_s, u"SubsTribSaidaReg2"_s, u"SubsTribSaidaPF"_s,
                             u"SubsTribSaidaPFFora"_s, u"PercIcmMargemLucro"_s})
        if (podeFocar(c)) {
            ctx_.Visao.Focar(c);
            return;
        }
    avancaAposMargem();
}

// Keeps the list in step with the code field, while MostraSegmSubTribCloseUp carries a choice in
// the list back. SegmSubTrib is the one that gets validated.
void TSubstituicaoCadProd::SegmSubTribChange()
{
    ctx_.Visao.DefinirTexto(u"MostraSegmSubTrib"_s, ctx_.Visao.Texto(u"SegmSubTrib"_s));
}

void TSubstituicaoCadProd::MostraSegmSubTribCloseUp(const QString& Chave)
{
    ctx_.Visao.DefinirTexto(u"SegmSubTrib"_s, Chave.trimmed());
}

// The key is the one that left the previous field: arriving with Enter and no code yet opens the
// list at once.
void TSubstituicaoCadProd::MostraSegmSubTribEnter()
{
    if (ctx_.Estado.SaiuComEnter() && ctx_.Visao.Texto(u"SegmSubTrib"_s).trimmed().isEmpty())
        porta_.AbrirListaBusca(u"MostraSegmSubTrib"_s);
}

// With ST per state in use but its box unticked, the grid is disabled by
// CbxCalcularSTnaSaidaClick, so the focus skips it and goes to BtOk.
void TSubstituicaoCadProd::MostraSegmSubTribSaiu()
{
    const int tecla = ctx_.Estado.TeclaPressionada;
    if ((ctx_.Estado.SaiuComEnter() || tecla == Qt::Key_Tab)
        && TParametrosBO::getInstancia(ctx_.Conexao)->RetornaParanf()->GetUsaSTnaSaidaPorUF() == u"S"
        && !marcado(u"CbxCalcularSTnaSaida"_s))
        focaSeder(u"BtOk"_s);
}

void TSubstituicaoCadProd::BtIncSegmentoClick()
{
    porta_.AbrirSegmentosMercado();
}

// ---- ST per state -----------------------------------------------------------

void TSubstituicaoCadProd::preencheLinhas(const QString& CodProd, bool ComFCP)
{
    // A product without rows gets default ones created, and the list is read once more. If there
    // is still no list, linhas_ ends up empty.
    std::unique_ptr<TColSTporUF> lista = cadSTPorUF_->RetornarLista(CodProd);
    if (!lista || lista->Count() == 0) {
        cadSTPorUF_->CriarPadrao(CodProd);
        lista = cadSTPorUF_->RetornarLista(CodProd);
    }
    linhas_.clear();
    if (lista)
        for (const TSTporUF* s : lista->Itens()) {
            // The last member starts empty, which is different from 0: the grid shows a blank cell
            // for it, and GravaSTPorUF stores 0.
            TLinhaSTPorUFCadProd l{s->GetCodProd(), s->GetUF(), s->GetPercBase(), s->GetMVA(), s->GetAliquota(), {}};
            if (ComFCP)
                l.AliquotaFCP = s->GetAliquotaFCP();
            linhas_ << l;
        }
}

// Rebuilds the whole grid from linhas_ and selects the first row, so a caller that wants another
// row must select it afterwards.
void TSubstituicaoCadProd::mostraLinhasST()
{
    QList<TLinhaGradeCadProd> linhas;
    for (const TLinhaSTPorUFCadProd& l : linhas_)
        linhas << TLinhaGradeCadProd{{u"CODPROD"_s, l.CodProd},
                                     {u"UF"_s, l.UF},
                                     {u"PERCBASE"_s, substTexto(l.PercBase, 2)},
                                     {u"MVA"_s, substTexto(l.MVA, 2)},
                                     {u"ALIQUOTA"_s, substTexto(l.Aliquota, 2)},
                                     {u"ALIQUOTAFCP"_s, l.AliquotaFCP ? substTexto(*l.AliquotaFCP, 2) : QString()}};
    ctx_.Visao.DefinirLinhas(kSubstGrade, linhas);
    if (!linhas.isEmpty())
        ctx_.Visao.DefinirLinhaAtual(kSubstGrade, 0);
}

void TSubstituicaoCadProd::PCarregaSTPorUF(const QString& CodProd)
{
    // Opens the period in which PodeIncluirLinhaST allows new rows; the first key typed in the
    // grid ends it.
    carregando_ = true;
    const QString codigo = CodProd.trimmed();
    if (!codigo.isEmpty()) {
        cadSTPorUF_ = std::make_unique<TCadSTPorUF>(ctx_.Conexao);
        stPorUF_ = std::make_unique<TSTporUF>();
        stPorUF_->SetCodProd(codigo);
        ctx_.Visao.Habilitar(u"gpbSTPorUF"_s, true);
        preencheLinhas(codigo, true);
    }
    // A new product starts from the template product's rows, without FCP.
    if (ctx_.Estado.Inclusao()) {
        // With a blank product code the block above was skipped and there may be no register yet.
        if (!cadSTPorUF_)
            cadSTPorUF_ = std::make_unique<TCadSTPorUF>(ctx_.Conexao);
        // Replaces the rows just read, since preencheLinhas clears linhas_. They keep the code
        // they were loaded with until GravaSTPorUF puts in that of the new product.
        preencheLinhas(u"0"_s, false);
    }
    mostraLinhasST();
    ctx_.Visao.DefinirSomenteLeitura(kSubstGrade, emConsulta());
}

void TSubstituicaoCadProd::CarregaSTPorUF()
{
    PCarregaSTPorUF(ctx_.Visao.Texto(u"CodProd"_s));
}

// Drops the rows as well as disabling the group, so a save after this would pass on an empty set.
void TSubstituicaoCadProd::PDesabilitaSTPorUF()
{
    ctx_.Visao.Habilitar(u"gpbSTPorUF"_s, false);
    linhas_.clear();
    mostraLinhasST();
}

void TSubstituicaoCadProd::CbxCalcularSTnaSaidaClick()
{
    ctx_.Visao.Habilitar(kSubstGrade, marcado(u"CbxCalcularSTnaSaida"_s));
}

// Digits, comma and backspace go through; a minus sign or a point is refused. Tab is used up here
// to move to BtOk.
bool TSubstituicaoCadProd::dbgSTPorUFKeyPress(QChar Tecla)
{
    carregando_ = false;
    if (Tecla == u'\t') {
        focaSeder(u"BtOk"_s);
        return false;
    }
    return Tecla.isDigit() || Tecla == u',' || Tecla == u'\b';
}

// Anything unreadable or out of range is reported and becomes 0. MVA has no upper limit, so 150 is
// kept there, but as PERCBASE it turns into 0; 0 and 100 themselves are accepted.
double TSubstituicaoCadProd::FValidaPercentualSTPorUF(const QString& Texto, const QString& Campo)
{
    const std::optional<double> valor = formatoBR::lerNumero(Texto.trimmed());
    if (Campo == u"MVA") {
        if (!valor || *valor < 0) {
            TMessageUtil::MostrarInformacao(u"O valor percentual de MVA informado precisa ser maior ou igual a 0!"_s);
            return 0;
        }
        return *valor;
    }
    if (!valor || *valor > 100 || *valor < 0) {
        const QString rotulo = Campo == u"PERCBASE" ? u"base"_s : Campo == u"ALIQUOTA" ? u"alíquota"_s : Campo;
        TMessageUtil::MostrarInformacao(u"O valor percentual de "_s + rotulo
                                        + u" informado precisa estar entre 0 e 100!"_s);
        return 0;
    }
    return *valor;
}

void TSubstituicaoCadProd::dbgSTPorUFEditado(int Linha, const QString& Campo, const QString& Texto)
{
    if (Linha < 0 || Linha >= linhas_.size())
        return;
    TLinhaSTPorUFCadProd& l = linhas_[Linha];
    if (Campo == u"ALIQUOTAFCP") {
        // FCP has its own ceiling of 2, tested first: 2 is kept and 2.5 becomes 0. Negative or
        // unreadable text passes this test and is reported by FValidaPercentualSTPorUF.
        if (formatoBR::lerNumero(Texto.trimmed()).value_or(0) > 2) {
            TMessageUtil::MostrarInformacao(u"O valor percentual da alíquota FCP não poder ser superior a 2%."_s);
            l.AliquotaFCP = 0;
        } else {
            l.AliquotaFCP = FValidaPercentualSTPorUF(Texto, Campo);
        }
    } else if (Campo == u"PERCBASE") {
        l.PercBase = FValidaPercentualSTPorUF(Texto, Campo);
    } else if (Campo == u"MVA") {
        l.MVA = FValidaPercentualSTPorUF(Texto, Campo);
    } else if (Campo == u"ALIQUOTA") {
        l.Aliquota = FValidaPercentualSTPorUF(Texto, Campo);
    } else {
        return;
    }
    // Repainting shows the value as accepted and jumps to the first row, hence the return to the
    // edited one.
    mostraLinhasST();
    ctx_.Visao.DefinirLinhaAtual(kSubstGrade, Linha);
}

void TSubstituicaoCadProd::GravaSTPorUF(const QString& CodProd, bool Inclusao)
{
    if (!cadSTPorUF_)
        cadSTPorUF_ = std::make_unique<TCadSTPorUF>(ctx_.Conexao);
    carregando_ = true;
    TClientDataSet dados;
    // The order of these fields must match the order of the values in AppendRecord below.
    for (const char* campo : {"CODPROD", "UF", "PERCBASE", "MVA", "ALIQUOTA", "ALIQUOTAFCP"})
        dados.AddField(QLatin1String(campo));
    dados.CreateDataSet();
    for (TLinhaSTPorUFCadProd& l : linhas_) {
        // Rows copied from the template product carry its code; the new one is put into linhas_
        // itself, not just into the data saved.
        if (Inclusao)
            l.CodProd = CodProd;
        dados.AppendRecord({l.CodProd, l.UF, l.PercBase, l.MVA, l.Aliquota, l.AliquotaFCP.value_or(0)});
    }
    cadSTPorUF_->Gravar(dados);
}

void TSubstituicaoCadProd::btnAliqFCPClick()
{
    porta_.AbrirAliquotaFCP(ctx_.Visao.Texto(u"CodProd"_s));
}

// ---- other fields -----------------------------------------------------------

void TSubstituicaoCadProd::cbxTipoRedBaseDifalChange()
{
    const int indice = ctx_.Visao.Indice(u"cbxTipoRedBaseDifal"_s);
    double percentual = 0;
    if (indice >= 0)
        if (const auto lista = TEquipReducaoBaseDifalDao(ctx_.Conexao).RetornarLista()) {
            // The combo's position is used as an index here, so its items must be in the order
            // MontarListaDescricoes gives. With no selection, no list or an index past the end,
            // the percentage stays 0.
            const auto itens = MontarListaDescricoes(*lista);
            if (indice < itens.size())
                percentual = itens[indice].second->GetPERCENTUAL();
        }
    ctx_.Visao.DefinirTexto(u"edtCargaTribDifal"_s, substTexto(percentual, 2));
}

// Deleting removes the selection and leaves the percentage blank, whereas
// cbxTipoRedBaseDifalChange with no selection shows a formatted 0.
void TSubstituicaoCadProd::cbxTipoRedBaseDifalKeyUp(int Tecla)
{
    if (Tecla != Qt::Key_Backspace && Tecla != Qt::Key_Delete)
        return;
    ctx_.Visao.DefinirIndice(u"cbxTipoRedBaseDifal"_s, -1);
    ctx_.Visao.DefinirTexto(u"edtCargaTribDifal"_s, QString());
}

// Enter or Tab leads to the first page available: Outros, then the tax profile if one is linked,
// then ICMS/IPI. With none visible the focus is not moved.
void TSubstituicaoCadProd::edtVlrPautaICMSExit()
{
    const int tecla = ctx_.Estado.TeclaPressionada;
    if (!ctx_.Estado.SaiuComEnter() && tecla != Qt::Key_Tab)
        return;
    IVisaoCadProd& v = ctx_.Visao;
    const auto vai = [&](const QString& Pagina, const QString& Foco) {
        v.MostrarAba(Pagina);
        focaSeder(Foco);
    };
    if (v.Visivel(u"Outros"_s))
        vai(u"Outros"_s, u"CFOPDentroUF"_s);
    else if (rotinas_.PossuiPerfilVinculado() && v.Visivel(u"tabPerfilImposto"_s))
        vai(u"tabPerfilImposto"_s, u"edtCodPerfilImposto"_s);
    else if (v.Visivel(u"ICMSIPI"_s))
        vai(u"ICMSIPI"_s, u"AliqICMSReg00"_s);
}

void TSubstituicaoCadProd::edtPercMvaNaoContribuinteExit()
{
    if (ctx_.Estado.SaiuComEnter())
        rotinas_.FValidaMvaNaoContribuinte();
}

void TSubstituicaoCadProd::edtPercPadraoDiferimentoExit()
{
    if (ctx_.Estado.SaiuComEnter())
        rotinas_.FValidaPercDiferimento();
}

// True means that no exit ST was found for the product. Its stored flag is asked first, and only
// while exit ST is on in the parameters; after that the tax profiles decide.
bool TSubstituicaoCadProd::FProdutoSemSTSaida()
{
    auto parametros = TParametrosBO::getInstancia(ctx_.Conexao);
    const QString codigo = ctx_.Visao.Texto(u"CodProd"_s).trimmed();
    if (parametros->RetornaParacad()->GetSubstribsaida() == u"S" && !codigo.isEmpty()) {
        const auto produto = TProdutoDaoImpl(ctx_.Conexao).RetornaProdutoCadastro(codigo);
        if (produto && produto->GetSubstribsaida() == u"S")
            return false;
    }
    const auto config = parametros->RetornaPerfilImpostoConfig();
    // If profiles are not mandatory and none is linked on the form, merely having a stored profile
    // makes the answer false. In the remaining cases the form's profiles are judged by the CST for
    // the branch's state.
    if ((!config || !config->GetObrigaPerfilImposto()) && !rotinas_.PossuiPerfilVinculado())
        return !rotinas_.ProdutoTemPerfilImposto(codigo);
    return !rotinas_.PerfilComSTNoEstadoDaFilial();
}
