/*
 * Decides which controls of the operation-type register are shown, enabled, unchecked or emptied,
 * going by the kind on screen, the mode and three facts about the logged branch. TipoOperacao
 * turns the selected radio item into a one-letter kind, and the rules start from that letter.
 * PTestaopcao is the full pass: in change mode it applies the conditional rules first, then resets
 * some options, rebuilds the list of special notes, runs the per-kind table and ends with the
 * commission lock. Later steps read the enabled state that earlier ones left in the view, so their
 * order is part of the rules.
 */
#include "registers/operations/opcoes_tipo_operacao.h"

#include "core/db/sql_connection.h"

#include "access/sessao/filial_bo.h"
#include "core/sessao/valores_login.h"
#include "params/parametros_bo.h"
#include "params/vendas/paramtrocas.h"
#include "refdata/filiais/filiais_dao.h"
#include "refdata/localidades/cidades.h"
#include "registers/operations/estado_cad_tipo_op.h"
#include "registers/operations/visao_cad_tipo_op.h"

#include <initializer_list>

using namespace Qt::Literals::StringLiterals;

namespace {

// The kinds in the order of the items of "&Tipo de Operação".
const QString kTiposOpcoes = u"123456789ABCDE"_s;

// These captions are list entries and keys at once: PGrava compares the combo's text with its own
// table of captions to choose the flag to set, so a wording changed here but not there would store
// no note.
const QString kOpcoesSemNota = u"(Nenhum)"_s;
const QString kOpcoesNotaEcommerce = u"Nota de Faturamento E-commerce"_s;
const QString kOpcoesNotaCreditoIcms = u"Nota de crédito de ICMS"_s;
const QString kOpcoesNotaDifal = u"Nota de Complemento de DIFAL"_s;

// "Restituição do ICMS (Art. 26 da Resolução 4.855/2015)" of "NF de ajuste
// ICMS/ST/Estoque"; "Transferência de Crédito" of "Nota de Ajuste".
constexpr int kOpcoesItemRestituicao = 2;
constexpr int kOpcoesItemTransferenciaCredito = 1;

// Tipos is a set of one-letter kinds, not a substring to find. The size test makes an empty kind
// fail for every set.
bool opcoesTipoEm(const QString& Tipo, QStringView Tipos) { return Tipo.size() == 1 && Tipos.contains(Tipo.at(0)); }

// What the per-kind table does to an option, one letter per kind in the
// order "123456789ABCDE":
//   .  leaves it as the steps before set it
//   L  enables it                 D  disables it
//   C  unchecks it                X  disables and unchecks it
//   H  hides it                   S  shows it
//   M  shows and enables it       *  the option's own rule (see aplicaTabelaDoTipo)
struct TRegraOpcaoTipo {
    const char16_t* Controle;
    // Indexed by the kind's position without a bounds check, so each string needs all 14 letters.
    // A new kind takes a letter in kTiposOpcoes and a column in each row.
    const char* PorTipo;
};

// Rows are applied from top to bottom, and RgAbFinDevNF has to stay above
// CbAbateOutrasDespesasDevCompra, whose own rule reads the state the former just received. To read
// a row, take the kind's position: for NOP2, kind 1 (first letter, H) hides the field, kind 2 (M)
// shows and enables it, and kind D (thirteenth, a dot) leaves it alone.
constexpr TRegraOpcaoTipo kRegrasOpcoesTipo[] = {
    // clang-format off
    //                                          123456789ABCDE
    {u"cmbNotasEspecificas",                   "D............."},
    {u"LbPercPC",                              "L.LL.........."},
    {u"PercPC",                                "L.LL.........."},
    {u"NOP",                                   "LLLLDDDDLLLL.."},
    {u"MapaVenda",                             "L...DDDDDD...."},
    {u"Comissao",                              "L...DDDDDL...."},
    {u"ICMS",                                  "L...DDDD......"},
    {u"BaseICM",                               "L...DDDD......"},
    {u"IPI",                                   "L...DDDD......"},
    {u"GeraPagar",                             "DDDD..DD.DDD.."},
    {u"InfContaCxa",                           "DDDD.DD..DDD.."},
    {u"DevCmp",                                "DDDDDDDDDDLXX."},
    {u"ckIpiNFNaoDestaca",                     "X...XXXXXXX..."},
    {u"AtualEst",                              "D...DDDD......"},
    {u"NfVenda",                               "D...DDDD......"},
    {u"EntConsig",                             "DDDDDDDD.DDD.."},
    {u"DevolConsig",                           "DDDDDDDD..DD.."},
    {u"SaidaConsig",                           "D...DDDDDD.D.."},
    {u"ConsigNaoVd",                           "DDDDDDDDDD.D.."},
    {u"FatConsig",                             "DLLDDDDDDDDD.."},
    {u"FatMercConsig",                         "DDDDDDDDLDDD.."},
    {u"ImprimeNf",                             "LLLLDDDDDLLL.."},
    {u"ckFreteIncideICMS",                     "LLLLDDDDLLLL.."},
    {u"chkSeguroIncideICMS",                   "LLLLDDDDLLLL.."},
    {u"SomenteImportacao",                     "LLLLDDDDDLLL.."},
    {u"NOP2",                                  "HMMMHHHHMMMH.M"},
    {u"LbCFOP2",                               "HSSSHHHHMSSH.."},
    {u"SubsTribManual",                        "LLLLXXXXXLLX.."},
    {u"IsencaoISS",                            "LCCLCCCCCCCC.."},
    {u"ckbDevSimbolica",                       "XXXXXXXXXXLXX."},
    {u"chkDevVariosPedidos",                   "XXXXXXXXXLXXX."},
    {u"DevVenda",                              "DDDDDDDDLLDDD."},
    {u"UsaSus",                                "****....D.D..."},
    {u"IPIBaseST",                             ".LL..........."},
    {u"CbOutrasDespesasIncideICMSST",          ".LLL.........."},
    {u"CbFreteIncideICMSST",                   ".LLL....L....."},
    {u"chkSeguroIncideICMSST",                 ".LLL....L....."},
    {u"GeraRec",                               "....DD..DD..D."},
    {u"GeraLivros",                            "....DDDD......"},
    {u"BaixaOrc",                              "....DDDD.D...."},
    {u"ckIpiBaseIcms",                         "....DDDD......"},
    {u"ckIpiIncideFrete",                      "....DDDD......"},
    {u"ckOutrasDespesasTributadas",            "....DDDD......"},
    {u"IntBan",                                "........DD...."},
    {u"IntCxa",                                "........LD...."},
    {u"lblContaCxa",                           "........L....."},
    {u"ContaCxa",                              "........L....."},
    {u"MostraContaCxa",                        "........L....."},
    {u"IntPreData",                            "........DD...."},
    {u"DadBan",                                "........DD...."},
    {u"EmiteCheque",                           "........DD...."},
    {u"RgAbFinDevNF",                          ".........DL..."},
    {u"CbAbateOutrasDespesasDevCompra",        ".........**..."},
    {u"chkContraNotaProdutorRural",            ".........MX..."},
    {u"GravaCusto",                            ".........*D..."},
    {u"chkIcmsDeson",                          "..........D..."},
    // clang-format on
};

// Disabled for every kind before the table runs.
constexpr const char16_t* kOpcoesSempreDesabilitadas[] = {
    u"LbPercPC",        u"PercPC", u"IPIBaseST", u"IsencaoISS", u"CbOutrasDespesasIncideICMSST", u"CbFreteIncideICMSST",
    u"chkSeguroIncideICMSST",
};

// The boxes of "Incluir na Base de Cálculo".
constexpr const char16_t* kOpcoesBasePisCofins[] = {
    u"chkPisCofinsIncideFrete",          u"chkPisCofinsIncideEncargos", u"chkPisCofinsIncideDescontos",
    u"chkPisCofinsIncideIpi",            u"chkPisCofinsIncideIcmsst",   u"chkPisCofinsIncideSeguro",
    u"chkPisCofinsIncideOutrasDespesas", u"chkPisCofinsIncideImpImportacao",
};

// The SPED tab's accounts: the single account, the resale/service pair,
// and the inputs of the accounts per branch.
constexpr const char16_t* kOpcoesContaUnica[] = {u"ContaContabil", u"lblContaContabil", u"cmbCtContabil"};
constexpr const char16_t* kOpcoesContasRevendaServico[] = {u"ContaRevenda", u"cmbCtReceita", u"ContaServico",
                                                           u"cmbCtDespesa"};
constexpr const char16_t* kOpcoesEntradasPorFilial[] = {u"lblFilial", u"edtFilial",         u"cmbFiliais",
                                                        u"lblConta",  u"edtConta",          u"cmbContaPorFilial",
                                                        u"btnAdicionar"};

QString opcoesNome(const char16_t* Nome) { return QString::fromUtf16(Nome); }

}  // namespace

// The three branch flags are read once and kept, so a later change to the branch is not seen until
// the object is built again. Context and routines are held by reference and must outlive this
// object.
TOpcoesTipoOperacao::TOpcoesTipoOperacao(TContextoCadTipoOP& Contexto, IRotinasOpcoesTipoOperacao& Rotinas)
    : ctx_(Contexto), rotinas_(Rotinas)
{
    const QString filial = ValoresLogin().FilialLogada;
    filial_.SimplesNacional = TFiliaisDao(ctx_.Conexao).RetornaRegimeTributario(filial).trimmed() == u"S"_s;
    filial_.GeraIcmsStNaoContribuinte =
        TParametrosBO::getInstancia(ctx_.Conexao)->RetornaParaDivEmp(filial, u"GERARICMSSTNAOCONTRIBUINTE"_s)
            ->GetCampoInteger() == 1;
    // The flag keeps its default of false when the branch is not found or has no city.
    if (const auto dados = TFilialBO::getInstancia()->BuscaFilial(filial); dados && dados->GetCidade())
        filial_.DeducaoBaseIss = dados->GetCidade()->GetCodmunicipio().trimmed() == u"3148004"_s;
}

void TOpcoesTipoOperacao::PAplicaRegrasVisibilidade()
{
    IVisaoCadTipoOP& v = ctx_.Visao;
    const QString tipo = TipoOperacao();
    v.Mostrar(u"SomenteImportacao"_s, opcoesTipoEm(tipo, u"1234"));
    v.Mostrar(u"chkTruncaVlrDevCompra"_s, v.Texto(u"DevCmp"_s) == u"S"_s);
    v.Mostrar(u"chkInformarDeducaoBaseISS"_s, filial_.DeducaoBaseIss);
    const bool entrada = tipo == u"9"_s;
    // Shown by the kind's table and by the commission lock only.
    v.Mostrar(u"chkContraNotaProdutorRural"_s, entrada);
    // Hidden whatever the code on screen; aplicaLockComissao shows it again when the lock applies.
    v.Mostrar(u"btnInfoComissao"_s, false);
    for (const QString& c : {u"InfContaCxa"_s, u"lblContaCxa"_s, u"ContaCxa"_s, u"MostraContaCxa"_s})
        v.Habilitar(c, entrada);
}

// Item 0 gives "1" and item 9 gives "A". An index of -1, or one past the fourteen letters, gives
// an empty string, which opcoesTipoEm rejects for every set of kinds.
QString TOpcoesTipoOperacao::TipoOperacao() const
{
    const int i = ctx_.Visao.Indice(u"TpOperacao"_s);
    return i >= 0 && i < kTiposOpcoes.size() ? QString(kTiposOpcoes.at(i)) : QString();
}

void TOpcoesTipoOperacao::PAplicaRegrasHabilitacao()
{
    IVisaoCadTipoOP& v = ctx_.Visao;
    const TEstadoCadTipoOP& e = ctx_.Estado;
    const QString tipo = TipoOperacao();
    const auto marcado = [&v](const QString& Controle) { return v.Texto(Controle) == u"S"_s; };

    // The code can be typed only while the field is blank; once it holds one, this call locks it,
    // so the key of an existing row is not edited.
    v.Habilitar(u"CodOper"_s, v.Texto(u"CodOper"_s).trimmed().isEmpty());

    // A checked but disabled DevCmp does not count as a purchase return. The result is used again
    // for CkStDadosAdicNaoDestaca.
    const bool devolucaoCompra = v.Habilitado(u"DevCmp"_s) && marcado(u"DevCmp"_s);
    v.Habilitar(u"chkTruncaVlrDevCompra"_s, devolucaoCompra);
    v.Habilitar(u"ckIpiNFNaoDestaca"_s, false);

    for (const QString& c : {u"lblContaCxa"_s, u"ContaCxa"_s, u"MostraContaCxa"_s})
        v.Habilitar(c, tipo == u"9"_s);

    for (const QString& c : {u"TabNFe"_s, u"rdNfeComp"_s, u"rdNfeApuracaoICMSST"_s, u"rdgExportacao"_s})
        v.Habilitar(c, !e.Consulta());

    v.Mostrar(u"grpIcmsStNaoContribuinte"_s, filial_.GeraIcmsStNaoContribuinte);
    v.Mostrar(u"chkGerarIcmsStNaoContribuinte"_s, filial_.GeraIcmsStNaoContribuinte);

    if (e.Inclusao() || e.Alteracao()) {
        v.Habilitar(u"rdgNFAjusteIcmsStEst"_s, opcoesTipoEm(tipo, u"BCD"));
        // On a Simples Nacional branch the kind does not enable the box: it
        // stays disabled, as every option its rule does not enable.
        const bool desonerado = !filial_.SimplesNacional && opcoesTipoEm(tipo, u"234AB");
        v.Habilitar(u"chkIcmsDeson"_s, desonerado);
        // On other branches a kind that does not allow the box also unchecks it, as kind 5 does.
        // On a Simples Nacional branch the box is disabled and its check is left as it was.
        if (!filial_.SimplesNacional && !desonerado)
            v.DefinirTexto(u"chkIcmsDeson"_s, u"N"_s);
        // Reads back the enabled state just given to rdgNFAjusteIcmsStEst, so it must stay below
        // that line. The box opens for kinds B, C and D with the third item selected.
        v.Habilitar(u"chkClienteEmpresaNFe"_s, v.Habilitado(u"rdgNFAjusteIcmsStEst"_s) &&
                                                  v.Indice(u"rdgNFAjusteIcmsStEst"_s) == kOpcoesItemRestituicao);
        v.Habilitar(u"rdgFaturamentoEntregaFutura"_s, opcoesTipoEm(tipo, u"23"));
        v.Habilitar(u"rdNfeApuracaoICMSST"_s, opcoesTipoEm(tipo, u"CD"));
    }
    // PGrava stores this group's index without asking whether it is enabled, so a disabled group
    // goes back to its first item. Otherwise a choice made under kind C would survive a switch to
    // kind 2.
    if (!v.Habilitado(u"rdNfeApuracaoICMSST"_s))
        v.DefinirIndice(u"rdNfeApuracaoICMSST"_s, 0);
    if (v.Habilitado(u"rdNfeComp"_s))
        v.HabilitarItem(u"rdNfeComp"_s, kOpcoesItemTransferenciaCredito, !filial_.SimplesNacional);

    v.Habilitar(u"DescontoBaseRedICMS"_s, opcoesTipoEm(tipo, u"234") && rotinas_.FGeraNotaUnica());
    v.Habilitar(u"DescontoReduzBaseIPI"_s, opcoesTipoEm(tipo, u"9A"));
    v.Habilitar(u"CkStDadosAdicNaoDestaca"_s, tipo == u"B"_s && devolucaoCompra);
    v.Habilitar(u"chkGeraCredDebIpi"_s, marcado(u"IPI"_s));
    rotinas_.PHabilitaStNaoDestaca();
    rotinas_.PHabilitaDevolucao();
    v.Habilitar(u"IsencaoISS"_s, opcoesTipoEm(tipo, u"14"));
    for (const char16_t* c : kOpcoesBasePisCofins)
        v.Habilitar(opcoesNome(c), true);
    PAplicaContasContabeis();
    v.Habilitar(u"cmbRegE316"_s, opcoesTipoEm(tipo, u"234BE") ||
                                     (tipo == u"C"_s && v.Texto(u"cmbNotasEspecificas"_s) == kOpcoesNotaDifal));
    // Run last because each may lock controls that the rules above have just enabled; moved
    // earlier, their locks could be overwritten.
    rotinas_.FAplicaNotaComplementoDifal();
    rotinas_.FAplicaNotaComplementoFcp();
    rotinas_.FAplicaNotaAnulacaoFrete();
}

// Works from its arguments alone. Kind A offers its single note only when Tem1949 is true; kinds
// 1, 5 to 9 and E, like an empty kind, get an empty list.
QStringList TOpcoesTipoOperacao::NotasEspecificasDoTipo(const QString& Tipo, bool Tem1949)
{
    if (opcoesTipoEm(Tipo, u"234"))
        return {kOpcoesNotaEcommerce};
    if (Tipo == u"A"_s)
        return Tem1949 ? QStringList{kOpcoesNotaCreditoIcms} : QStringList{};
    if (Tipo == u"B"_s)
        return {u"Nota de anulação de frete"_s};
    if (Tipo == u"C"_s)
        return {u"Nota de Complemento de Valor"_s, kOpcoesNotaDifal, kOpcoesNotaEcommerce,
                u"Nota de Complemento de FCP/FCP ST"_s};
    if (Tipo == u"D"_s)
        return {u"Nota de Complemento de Importação"_s};
    return {};
}

// Each field holds two CFOPs around a slash: positions 0 to 3, then 5 to 8. In "1102/1949" the
// second test matches. On an empty field mid() returns an empty string, so nothing matches.
bool TOpcoesTipoOperacao::temCfop1949() const
{
    for (const QString& campo : {u"NOP"_s, u"NOP2"_s}) {
        const QString texto = ctx_.Visao.Texto(campo);
        if (texto.mid(0, 4) == u"1949"_s || texto.mid(5, 4) == u"1949"_s)
            return true;
    }
    return false;
}

void TOpcoesTipoOperacao::PCarregaNotasEspecificas()
{
    IVisaoCadTipoOP& v = ctx_.Visao;
    const QString tipo = TipoOperacao();
    const QStringList notas = NotasEspecificasDoTipo(tipo, temCfop1949());
    v.DefinirItens(u"cmbNotasEspecificas"_s, QStringList{kOpcoesSemNota} + notas);
    v.DefinirTexto(u"cmbNotasEspecificas"_s, kOpcoesSemNota);
    // Kind A keeps the combo enabled even when it lists nothing but "(Nenhum)", since its one note
    // comes and goes with CFOP 1949.
    v.Habilitar(u"cmbNotasEspecificas"_s, !notas.isEmpty() || tipo == u"A"_s);
    const QString nota = rotinas_.NotaEspecificaDaLinha();
    // A row's note that the kind does not offer blanks the combo. With the DIFAL complement on the
    // row and kind 2 on screen, the list has just the e-commerce note, so the text becomes empty,
    // and PGrava then stores every note flag as 0.
    if (!nota.isEmpty())
        v.DefinirTexto(u"cmbNotasEspecificas"_s, notas.contains(nota) ? nota : QString());
}

void TOpcoesTipoOperacao::PTestaopcao(bool SoNotasEspecificas)
{
    IVisaoCadTipoOP& v = ctx_.Visao;
    const TEstadoCadTipoOP& e = ctx_.Estado;
    const QString tipo = TipoOperacao();

    // Comes first so that the resets and the table below have the last word. For kind B, for
    // example, the rules may enable chkIcmsDeson and the table then disables it.
    if (e.Alteracao())
        PAplicaRegrasHabilitacao();

    // UsaSus starts hidden and disabled for every kind; the table's star rule can bring it back
    // for kinds 1 to 4.
    v.Mostrar(u"UsaSus"_s, false);
    v.Habilitar(u"UsaSus"_s, false);
    v.Habilitar(u"GravaCusto"_s, false);
    if (!e.Alteracao())
        v.Mostrar(u"GravaCusto"_s, false);
    v.Habilitar(u"chkContraNotaProdutorRural"_s, false);
    v.Mostrar(u"chkContraNotaProdutorRural"_s, false);
    // Gives the table a known starting point, where a dot for one of these names means disabled.
    // PercPC has a dot for kind 2 and stays closed, and an L for kind 3, which opens it.
    for (const char16_t* c : kOpcoesSempreDesabilitadas)
        v.Habilitar(opcoesNome(c), false);

    // Must precede PCarregaNotasEspecificas, which asks for the row's note: with the flag still
    // set under another kind, that note would be missing from the new list and the combo would end
    // up blank instead of on "(Nenhum)".
    if (tipo != u"A"_s)
        rotinas_.SetNotaCreditoIcms(false);
    PCarregaNotasEspecificas();
    // The resets above have already run, so a call with True also leaves UsaSus hidden and the
    // kOpcoesSempreDesabilitadas options disabled until a full call runs the table.
    if (SoNotasEspecificas)
        return;

    aplicaTabelaDoTipo(tipo);
    v.Habilitar(u"ObsLivFisc"_s, true);
    // Has to follow the table, because it tests whether Comissao is enabled, and the table opens
    // that box for kinds 1 and A and closes it for 5 to 9.
    aplicaLockComissao();
    if (rotinas_.NotaEspecificaDaLinha() == kOpcoesNotaCreditoIcms)
        rotinas_.PHabilitaComplementos(false);
}

void TOpcoesTipoOperacao::aplicaTabelaDoTipo(const QString& Tipo)
{
    // Kind A is the tenth letter, so its column is 9. An empty or unknown kind gives -1 and the
    // controls are left untouched.
    const int coluna = Tipo.size() == 1 ? static_cast<int>(kTiposOpcoes.indexOf(Tipo.at(0))) : -1;
    if (coluna < 0)
        return;
    IVisaoCadTipoOP& v = ctx_.Visao;
    const TEstadoCadTipoOP& e = ctx_.Estado;
    const bool emModo = !e.Modo.isEmpty();
    for (const TRegraOpcaoTipo& r : kRegrasOpcoesTipo) {
        const QString controle = opcoesNome(r.Controle);
        switch (r.PorTipo[coluna]) {
        case 'L': v.Habilitar(controle, true); break;
        case 'D': v.Habilitar(controle, false); break;
        // Clears the check without changing the enabling. IsencaoISS under kind 2 was already
        // disabled before the table ran, so it ends up both closed and unchecked.
        case 'C': v.DefinirTexto(controle, u"N"_s); break;
        case 'X':
            v.Habilitar(controle, false);
            v.DefinirTexto(controle, u"N"_s);
            break;
        case 'H': v.Mostrar(controle, false); break;
        case 'S': v.Mostrar(controle, true); break;
        case 'M':
            v.Mostrar(controle, true);
            v.Habilitar(controle, true);
            break;
        case '*':
            if (controle == u"UsaSus"_s) {
                // Only where CDOPERC keeps the choice.
                const bool usa = emModo && e.Ambiente.TemUsaSus;
                v.Mostrar(controle, usa);
                v.Habilitar(controle, usa);
            } else if (controle == u"GravaCusto"_s) {
                // Shown only where CDOPERC keeps the choice: a box whose
                // value is never stored would mislead.
                const bool grava = emModo && e.Ambiente.TemGravaCusto;
                v.Mostrar(controle, grava);
                v.Habilitar(controle, grava);
            } else {
                // Serves the remaining star row, CbAbateOutrasDespesasDevCompra. Under kind A the
                // table has just disabled RgAbFinDevNF, so the box closes; under kind B it has
                // enabled the group, and the box opens only with the first item selected.
                v.Habilitar(controle, v.Habilitado(u"RgAbFinDevNF"_s) && v.Indice(u"RgAbFinDevNF"_s) == 0);
            }
            break;
        default: break;
        }
    }
}

void TOpcoesTipoOperacao::aplicaLockComissao()
{
    IVisaoCadTipoOP& v = ctx_.Visao;
    bool trava = false;
    if (ctx_.Estado.Alteracao() && v.Habilitado(u"Comissao"_s)) {
        const auto trocas = TParametrosBO::getInstancia(ctx_.Conexao)->RetornaParamtrocas();
        const QString codigo = v.Texto(u"CodOper"_s).trimmed();
        // Without the empty test, a parameter left blank would equal a blank code and lock the
        // commission.
        trava = trocas && !codigo.isEmpty() &&
                (codigo == trocas->GetCodoperdoctoident().trimmed() ||
                 codigo == trocas->GetCodoperdoctonaoident().trimmed());
    }
    // Nothing is released here: when the lock does not apply, Comissao keeps what the table gave
    // it and just the info button is hidden.
    if (trava) {
        v.DefinirTexto(u"Comissao"_s, u"N"_s);
        v.Habilitar(u"Comissao"_s, false);
    }
    v.Mostrar(u"btnInfoComissao"_s, trava);
}

// Exactly one of three panels is shown: accounts per branch when ContasPorFilial is set, otherwise
// the resale and service pair for kind 4 or the single account for the rest. An empty kind is
// handled as one that has accounts.
void TOpcoesTipoOperacao::PAplicaContasContabeis()
{
    IVisaoCadTipoOP& v = ctx_.Visao;
    const TEstadoCadTipoOP& e = ctx_.Estado;
    const QString tipo = TipoOperacao();
    const bool revendaServico = tipo == u"4"_s;
    const bool semContas = opcoesTipoEm(tipo, u"5678");
    const bool editando = e.Inclusao() || e.Alteracao();

    v.Mostrar(u"grpContasPorFilial"_s, e.ContasPorFilial);
    v.Mostrar(u"grpCtContabil"_s, !e.ContasPorFilial && !revendaServico);
    v.Mostrar(u"frCtaRevServico"_s, !e.ContasPorFilial && revendaServico);

    // Editing is not enough to open these fields: the account list must also have entries.
    const bool contas = editando && !semContas && !v.Itens(u"cmbCtContabil"_s).isEmpty();
    for (const char16_t* c : kOpcoesContaUnica)
        v.Habilitar(opcoesNome(c), contas);
    for (const char16_t* c : kOpcoesContasRevendaServico)
        v.Habilitar(opcoesNome(c), contas);
    // Emptied as well as disabled, since PGrava copies the account texts into the row whatever
    // their enabled state.
    if (editando && semContas)
        for (const QString& c : {u"ContaContabil"_s, u"ContaRevenda"_s, u"ContaServico"_s})
            v.DefinirTexto(c, QString());

    const bool entradas = editando && !semContas;
    for (const char16_t* c : kOpcoesEntradasPorFilial)
        v.Habilitar(opcoesNome(c), entradas);
    // Unlike the inputs that feed it, the grid is also enabled in consult and in mode "P".
    v.Habilitar(u"grdCtaCtbFilial"_s, (editando || e.Consulta() || e.Modo == u"P"_s) && !semContas);
    if (!semContas) {
        v.DefinirTexto(u"edtFilial"_s, QString());
        v.DefinirTexto(u"edtConta"_s, QString());
    }
    v.Mostrar(u"rdgTipo"_s, revendaServico);
    v.Mostrar(u"grdCtaCtbFilialTipo"_s, revendaServico);
    v.Habilitar(u"rdgTipo"_s, entradas);
}

// Changes enabling alone: the panels stay as shown and the texts as filled. A later
// PAplicaContasContabeis sets the enabling again from the kind and mode.
void TOpcoesTipoOperacao::PDesabilitaContasContabeis()
{
    IVisaoCadTipoOP& v = ctx_.Visao;
    for (const char16_t* c : kOpcoesContaUnica)
        v.Habilitar(opcoesNome(c), false);
    for (const char16_t* c : kOpcoesContasRevendaServico)
        v.Habilitar(opcoesNome(c), false);
    for (const char16_t* c : kOpcoesEntradasPorFilial)
        v.Habilitar(opcoesNome(c), false);
    v.Habilitar(u"grdCtaCtbFilial"_s, false);
    v.Habilitar(u"rdgTipo"_s, false);
}
