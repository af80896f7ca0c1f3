/*
 * Runs the federal tax fields of the product form: fiscal classification and genre, PIS/COFINS
 * pairs, IPI, CSOSN, revenue nature, service codes and benefit codes. The handlers read and write
 * controls by name through ctx_.Visao, and the checks that return bool answer false for a refusal.
 * For many fields the last key held in ctx_.Estado decides whether leaving them validates at all.
 * The CSOSN and benefit lists live in memory (csosn_, beneficios_) while the product is edited or
 * copied. PGravaCSOSNProduto and PGravaCodigosBeneficio stamp the final product code on the rows
 * and write them, so they need that code to be settled first.
 */
#include "registers/products/federais_cad_prod.h"

#include "access/sessao/sessao.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/funcoes/nome_classe.h"
#include "core/sessao/valores_login.h"
#include "core/texto/formato_br.h"
#include "core/texto/rotinas_numero.h"
#include "core/texto/rotinas_texto.h"
#include "model/impostos/beneficios/codigo_beneficio_controller.h"
#include "model/impostos/beneficios/codigobeneficio.h"
#include "model/impostos/codigos/classificacao/clasfisc.h"
#include "model/impostos/codigos/classificacao/clasfisc_dao.h"
#include "model/impostos/codigos/classificacao/ncm_controller.h"
#include "model/impostos/codigos/piscofins/valida_pis_cofins.h"
#include "model/impostos/codigos/situacoes/csosn_dao.h"
#include "model/impostos/codigos/situacoes/csosn_por_produto.h"
#include "model/impostos/codigos/situacoes/csosn_por_produto_dao.h"
#include "model/impostos/motor/campo_validado.h"
#include "model/produto/cadastro/produto.h"
#include "model/produto/cadastro/produto_dao.h"
#include "model/produto/tabelas/cadfabr.h"
#include "model/produto/tabelas/gruprod_dao.h"
#include "params/faturamento/paranfce.h"
#include "params/faturamento/paranfe.h"
#include "params/faturamento/perfilimposto_config.h"
#include "params/parametros_bo.h"
#include "refdata/filiais/filiais.h"
#include "refdata/filiais/filiais_dao.h"
#include "registers/products/consultas_produtos_federais.h"
#include "registers/products/estado_cad_prod.h"
#include "registers/products/perfis_imposto_cad_prod.h"
#include "registers/products/visao_cad_prod.h"
#include "registers/taxes/natreceita_dao.h"
#include "rotinas/fiscal/configuracoes_fiscais.h"
#include "rotinas/fiscal/consultas_tributarias.h"


using namespace Qt::Literals::StringLiterals;

namespace {

const QString kFedTributarios = u"DadosTributarios"_s;
const QString kFedPrincipais = u"DadosPrinc"_s;

// Pads on the left and does not cut: "5" with size 2 gives "05", "123" stays "123". Empty text
// becomes all zeros ("00"), so callers test for blank before calling.
QString fedZeros(const QString& Texto, int Tamanho)
{
    return Texto.trimmed().rightJustified(Tamanho, u'0');
}

// A CST or rate edit of the register as the PIS/COFINS validator sees it.
class TCampoTextoFederal : public ICampoTexto {
public:
    TCampoTextoFederal(IVisaoCadProd& Visao, QString Nome) : v_(Visao), nome_(std::move(Nome)) {}
    bool Habilitado() const override { return v_.Habilitado(nome_); }
    void Focar(bool MostrarPagina) override
    {
        // The pages are brought up before the visibility test below, so the control is judged in
        // the state it has once its page is showing.
        if (MostrarPagina) {
            v_.MostrarAba(kFedTributarios);
            v_.MostrarAba(kFedPrincipais);
        }
        if (v_.Visivel(nome_) && v_.Habilitado(nome_))
            v_.Focar(nome_);
    }
    QString Texto() const override { return v_.Texto(nome_); }
    void DefinirTexto(const QString& Texto) override { v_.DefinirTexto(nome_, Texto); }

private:
    IVisaoCadProd& v_;
    QString nome_;
};

// The numeric counterpart of TCampoTextoFederal: the validator works with a double while the
// control holds Brazilian-formatted text.
class TCampoValorFederal : public ICampoValor {
public:
    TCampoValorFederal(IVisaoCadProd& Visao, QString Nome) : v_(Visao), nome_(std::move(Nome)) {}
    bool Habilitado() const override { return v_.Habilitado(nome_); }
    void Focar(bool MostrarPagina) override
    {
        if (MostrarPagina) {
            v_.MostrarAba(kFedTributarios);
            v_.MostrarAba(kFedPrincipais);
        }
        if (v_.Visivel(nome_) && v_.Habilitado(nome_))
            v_.Focar(nome_);
    }
    // Blank or unreadable text counts as a rate of 0, so the validator cannot tell an empty rate
    // from a zero one.
    double Valor() const override { return formatoBR::lerNumero(v_.Texto(nome_).trimmed()).value_or(0.0); }
    // Rates are written back with four decimals, as ajustaSt also does when it zeroes them.
    void DefinirValor(double Valor) override { v_.DefinirTexto(nome_, formatoBR::numero(Valor, 4, false)); }

private:
    IVisaoCadProd& v_;
    QString nome_;
};

// The rate edit of each CST edit.
QString fedAliquotaDe(const QString& Cst)
{
    // Swaps the three-letter prefix "Cst" for "Aliq": "CstPisEnt" gives "AliqPisEnt". The pairing
    // rests on the control names, so renaming one control of a pair breaks it.
    return u"Aliq"_s + Cst.mid(3);
}

}  // namespace

// One validator object serves the four CST/rate pairs; validaPar sets its operation type before
// each check.
TFederaisCadProd::TFederaisCadProd(TContextoCadProd& Contexto, TPerfisImpostoCadProd& Perfis,
                                   IRotinasFederaisCadProd& Rotinas)
    : ctx_(Contexto), perfis_(Perfis), rotinas_(Rotinas), validador_(std::make_unique<TValidaPisCofins>(1))
{
}

// Defined here because destroying the unique_ptr members needs their complete types, which this
// file includes.
TFederaisCadProd::~TFederaisCadProd() = default;

QString TFederaisCadProd::texto(const QString& Controle) const
{
    return ctx_.Visao.Texto(Controle);
}

// Blank or unreadable text reads as 0, so a comparison with 0 is also true for an empty control.
double TFederaisCadProd::numero(const QString& Controle) const
{
    return formatoBR::lerNumero(ctx_.Visao.Texto(Controle).trimmed()).value_or(0.0);
}

void TFederaisCadProd::numeroEm(const QString& Controle, double Valor, int Casas)
{
    ctx_.Visao.DefinirTexto(Controle, formatoBR::numero(Valor, Casas, false));
}

bool TFederaisCadProd::okFocado() const
{
    // True while focus is already on the confirm button. The exit handlers use it to tell a field
    // left in order to save from one left to go on typing.
    return ctx_.Visao.Focado() == u"BtOk";
}

void TFederaisCadProd::mostrarPrincipais()
{
    ctx_.Visao.MostrarAba(kFedTributarios);
    ctx_.Visao.MostrarAba(kFedPrincipais);
}

bool TFederaisCadProd::considerarCsosnPerfil() const
{
    // With no profile configuration the answer is false, and the product's own CSOSN rows are then
    // the ones that count.
    const auto config = TParametrosBO::getInstancia(ctx_.Conexao)->RetornaPerfilImpostoConfig();
    return config && config->GetConsiderarCSOSNPerfil();
}

bool TFederaisCadProd::filialSimples() const
{
    TFiliaisDao filiais(ctx_.Conexao);
    // The tax regime is that of the branch logged in, read again at each call; "S" is the value
    // tested for.
    return filiais.RetornaRegimeTributario(ValoresLogin().FilialLogada).trimmed() == u"S";
}

QString TFederaisCadProd::proximoCodigoNumerado() const
{
    TProdutoDaoImpl produtos(ctx_.Conexao);
    const QString maior = produtos.MaiorCodigoNumerado();
    // A largest code of "000123" gives "000124". Text that is not a number converts to 0, so the
    // first code is "000001". The padding does not cut: after "999999" comes the seven-digit
    // "1000000". The result is a provisional code for the CSOSN rows and dialog;
    // PGravaCSOSNProduto replaces it.
    return QString::number(maior.toLongLong() + 1).rightJustified(6, u'0');
}

// --- classification and genre ---------------------------------------------

bool TFederaisCadProd::CodClasFisExit2()
{
    IVisaoCadProd& v = ctx_.Visao;
    // A disabled field is accepted as it stands, since the user could not correct it.
    if (!v.Habilitado(u"CodClasFis"_s))
        return true;
    QString codigo = texto(u"CodClasFis"_s).trimmed();
    // Shared refusal: the code is cleared, its page shown and the focus returned. The false result
    // tells the caller not to go on.
    auto recusa = [&]() {
        v.DefinirTexto(u"CodClasFis"_s, QString());
        mostrarPrincipais();
        v.Focar(u"CodClasFis"_s);
        return false;
    };
    if (!codigo.isEmpty()) {
        // Only whole-number codes are padded: "12" becomes "0012", while a code with letters is
        // looked up as typed. The control gets the padded form before the lookup, so the screen
        // and the search use the same key.
        if (FEhInteiro(codigo))
            codigo = codigo.rightJustified(4, u'0');
        v.DefinirTexto(u"CodClasFis"_s, codigo);
        TClasfiscDao dao(ctx_.Conexao);
        const std::unique_ptr<TClasfisc> clas = dao.RetornarClasfisc(codigo);
        if (!clas) {
            TMessageUtil::MostrarAlerta(u"Classificação fiscal não cadastrada."_s);
            return recusa();
        }
        v.DefinirTexto(u"MostraClassific"_s, clas->GetCodclasfis());
        // A classification that exists is still refused when its NCM fails the controller's check.
        if (!TNcmController::getInstancia()->FValidaNcm(clas->GetCodigoncm().trimmed(), true))
            return recusa();
        // The classification's IPI rate is a suggestion for types "P" and "I". On inclusion it
        // replaces what is there; otherwise it is copied only when rate and value add up to 0, so
        // a product with a rate of 5 keeps it. With focus on the confirm button nothing is copied,
        // so saving does not change the rate.
        const QString tipo = texto(u"TipoProd"_s).trimmed();
        if ((tipo == u"P" || tipo == u"I") && !okFocado()
            && (ctx_.Estado.Inclusao() || numero(u"AliqIPI"_s) + numero(u"ValorIPI"_s) == 0))
            numeroEm(u"AliqIPI"_s, clas->GetAliqipi(), 2);
    } else if (okFocado() && texto(u"TipoProd"_s).trimmed() != u"S"
               && (ctx_.Estado.UsaNFe || configuracoesFiscais::FUtilizaNFCe(ctx_.Conexao))) {
        // A blank classification is refused only at the moment of saving, for a type other than
        // "S", when NF-e or NFC-e is in use. In the other cases the user may leave the field empty
        // and come back to it.
        TMessageUtil::MostrarAlerta(u"O campo classificação fiscal não pode ficar em branco."_s, nullptr, u"Alerta"_s);
        mostrarPrincipais();
        v.Focar(u"CodClasFis"_s);
        return false;
    }
    // Reached with a valid code or an accepted blank; the blank also clears the selection in the
    // companion list.
    v.DefinirTexto(u"MostraClassific"_s, codigo);
    v.DefinirStatus(1, QString());
    return true;
}

void TFederaisCadProd::CodClasFisChange()
{
    // Keeps the list on the code being typed and derives the genre again, so a genre from the
    // previous classification does not linger.
    ctx_.Visao.DefinirTexto(u"MostraClassific"_s, texto(u"CodClasFis"_s).trimmed());
    PAtualizaGenero();
}

void TFederaisCadProd::MostraClassificClick()
{
    // An empty selection is ignored, so it does not erase a code already typed.
    const QString chave = texto(u"MostraClassific"_s).trimmed();
    if (chave.isEmpty())
        return;
    ctx_.Visao.DefinirTexto(u"CodClasFis"_s, chave);
    PAtualizaGenero();
}

void TFederaisCadProd::PAtualizaGenero()
{
    IVisaoCadProd& v = ctx_.Visao;
    // Cleared first: a blank code, an unknown classification or a short NCM then leaves the genre
    // empty instead of the old one.
    v.DefinirTexto(u"CodGeneroItem"_s, QString());
    // Type "S" takes the fixed genre "00" without looking at the classification.
    if (texto(u"TipoProd"_s).trimmed() == u"S") {
        v.DefinirTexto(u"CodGeneroItem"_s, u"00"_s);
        return;
    }
    const QString codigo = texto(u"CodClasFis"_s).trimmed();
    if (codigo.isEmpty())
        return;
    TClasfiscDao dao(ctx_.Conexao);
    const std::unique_ptr<TClasfisc> clas = dao.RetornarClasfisc(codigo);
    const QString ncm = clas ? clas->GetCodigoncm().trimmed() : QString();
    // The genre is the first two characters of an NCM with at least eight: "84713012" gives "84".
    // A shorter NCM gives no genre.
    if (ncm.size() > 7)
        v.DefinirTexto(u"CodGeneroItem"_s, ncm.left(2));
}

void TFederaisCadProd::CodGeneroItemExit()
{
    // Only pads, "5" to "05"; whether the text is a number is checked in FValidaGenero.
    const QString codigo = texto(u"CodGeneroItem"_s).trimmed();
    if (!codigo.isEmpty())
        ctx_.Visao.DefinirTexto(u"CodGeneroItem"_s, fedZeros(codigo, 2));
}

bool TFederaisCadProd::FValidaGenero()
{
    const QString codigo = texto(u"CodGeneroItem"_s).trimmed();
    // Blank is accepted, and the check stops at the text being a whole number; no table is
    // consulted.
    if (codigo.isEmpty() || FEhInteiro(codigo))
        return true;
    TMessageUtil::MostrarInformacao(u"Campo Cód. Gênero inválido."_s);
    mostrarPrincipais();
    ctx_.Visao.Focar(u"CodGeneroItem"_s);
    return false;
}

// --- PIS/COFINS -------------------------------------------------------------

bool TFederaisCadProd::validaPar(const QString& Cst, const QString& Aliquota, bool Entrada, bool ComAliquota)
{
    // The validator is shared by entry and exit pairs, so the type (0 entry, 1 exit) must be set
    // before each check or it would keep that of the previous pair.
    validador_->SetTipoOperacao(Entrada ? 0 : 1);
    TCampoTextoFederal cst(ctx_.Visao, Cst);
    TCampoValorFederal aliquota(ctx_.Visao, Aliquota);
    // The prefix matches both "CstPis" and "CstPisEnt"; the two COFINS controls take the other
    // branch.
    const bool pis = Cst.startsWith(u"CstPis");
    return pis ? validador_->ValidaCSTPis(cst, aliquota, ComAliquota, false, true, false)
               : validador_->ValidaCSTCofins(cst, aliquota, ComAliquota, false, true, false);
}

bool TFederaisCadProd::CstPisCofinsExit2(const QString& Controle)
{
    IVisaoCadProd& v = ctx_.Visao;
    // This also lets the "99" of ajustaSt stand: that method disables the CST, and 99 lies outside
    // the exit range tested below.
    if (!v.Habilitado(Controle))
        return true;
    const bool pis = Controle == u"CstPis";
    QString cst = texto(Controle).trimmed();
    auto recusa = [&](const QString& Mensagem) {
        TMessageUtil::MostrarInformacao(Mensagem);
        v.DefinirTexto(Controle, QString());
        mostrarPrincipais();
        v.Focar(Controle);
        return false;
    };
    // A blank CST also zeroes its rate before the refusal, so no rate is left without a CST.
    if (cst.isEmpty()) {
        numeroEm(fedAliquotaDe(Controle), 0, 4);
        return recusa(pis ? u"O campo CST PIS não pode ficar em branco."_s
                          : u"O campo CST COFINS não pode ficar em branco."_s);
    }
    cst = fedZeros(cst, 2);
    v.DefinirTexto(Controle, cst);
    // Text that is not a number converts to 0 and falls outside the range, so it is refused like a
    // wrong code. Accepted are 01 to 09 and 49: "1" is padded to "01" and passes, "50" is refused.
    const int n = cst.toInt();
    if (!((n >= 1 && n <= 9) || n == 49))
        return recusa(pis ? u"Favor preencher um CST PIS de SAÍDA válido.\rEm caso de dúvida, entre em contato com "
                            u"sua contabilidade."_s
                          : u"Favor preencher um CST Cofins de SAÍDA válido.\rEm caso de dúvida, entre em contato "
                            u"com sua contabilidade."_s);
    // Leaving the CST does not depend on the validator's answer, and the rate is not included yet.
    // FValidaParesPisCofins runs the check with the rate and does use the result.
    validaPar(Controle, fedAliquotaDe(Controle), false, false);
    return true;
}

bool TFederaisCadProd::CstPisCofinsExit2()
{
    // COFINS is checked only once PIS has passed, so a single message appears and the focus stays
    // on the first refused field.
    return CstPisCofinsExit2(u"CstPis"_s) && CstPisCofinsExit2(u"CstCofins"_s);
}

bool TFederaisCadProd::CstPisCofinsEntExit2(const QString& Controle)
{
    IVisaoCadProd& v = ctx_.Visao;
    // There is no test for a disabled control here, as 99 belongs to the entry range and the value
    // set by ajustaSt passes by itself.
    const bool pis = Controle == u"CstPisEnt";
    QString cst = texto(Controle).trimmed();
    if (cst.isEmpty()) {
        TMessageUtil::MostrarInformacao(pis ? u"O campo CST PIS não pode ficar em branco."_s
                                            : u"O campo CST COFINS não pode ficar em branco."_s);
        v.Focar(Controle);
        return false;
    }
    cst = fedZeros(cst, 2);
    v.DefinirTexto(Controle, cst);
    const int n = cst.toInt();
    // Entry codes are 50 to 56, 60 to 67, 70 to 75, 98 and 99; 57, for example, is refused. Text
    // that is not a number converts to 0 and is refused too.
    const bool valido = (n >= 50 && n <= 56) || (n >= 60 && n <= 67) || (n >= 70 && n <= 75) || n == 98 || n == 99;
    if (!valido) {
        TMessageUtil::MostrarInformacao(
            pis ? u"Favor preencher um CST PIS de ENTRADA válido.\rEm caso de dúvida, entre em contato com sua "
                  u"contabilidade."_s
                : u"Favor preencher um CST Cofins de ENTRADA válido.\rEm caso de dúvida, entre em contato com sua "
                  u"contabilidade."_s);
        v.DefinirTexto(Controle, QString());
        v.Focar(Controle);
        return false;
    }
    // As on the exit side, the validator's answer does not hold the user in the field; the rate is
    // checked later with the pair.
    validaPar(Controle, fedAliquotaDe(Controle), true, false);
    return true;
}

void TFederaisCadProd::AliquotaExit(const QString& Controle)
{
    if (ctx_.Estado.SaiuComEnter()) {
        // The CST name is rebuilt from the rate's: "AliqPisEnt" without its first four letters is
        // "PisEnt", giving "CstPisEnt". The "Ent" ending selects the entry rules.
        const bool entrada = Controle.endsWith(u"Ent");
        validaPar(u"Cst"_s + Controle.mid(4), Controle, entrada, true);
    }
    // The entry pairs are followed by the ICMS guideline value.
    const bool enterOuTab = ctx_.Estado.SaiuComEnter() || ctx_.Estado.TeclaPressionada == Qt::Key_Tab;
    IVisaoCadProd& v = ctx_.Visao;
    if (Controle == u"AliqCofinsEnt" && enterOuTab && v.Visivel(u"edtVlrPautaICMS"_s)
        && v.Habilitado(u"edtVlrPautaICMS"_s))
        v.Focar(u"edtVlrPautaICMS"_s);
}

bool TFederaisCadProd::FValidaParesPisCofins()
{
    // Runs the four pairs with their rates, exit before entry, and stops at the first refusal so
    // that one problem at a time is shown.
    for (const auto& [cst, entrada] : {std::pair{u"CstPis"_s, false}, std::pair{u"CstCofins"_s, false},
                                       std::pair{u"CstPisEnt"_s, true}, std::pair{u"CstCofinsEnt"_s, true}}) {
        if (!validaPar(cst, fedAliquotaDe(cst), entrada, true))
            return false;
    }
    return true;
}

void TFederaisCadProd::ajustaSt(const QString& Cst, const QString& Aliquota, bool Marcado)
{
    // Outside editing nothing changes, so merely displaying a product with the box ticked does not
    // rewrite its fields.
    if (!ctx_.Estado.Editando())
        return;
    IVisaoCadProd& v = ctx_.Visao;
    // Ticking fixes the pair at CST 99 with rate 0 and locks both controls. Unticking clears the
    // CST and unlocks them: the earlier CST and rate are not restored, so the user must type them
    // again.
    if (Marcado) {
        numeroEm(Aliquota, 0, 4);
        v.DefinirTexto(Cst, u"99"_s);
    } else {
        v.DefinirTexto(Cst, QString());
    }
    v.Habilitar(Cst, !Marcado);
    v.Habilitar(Aliquota, !Marcado);
}

void TFederaisCadProd::PAjustaPisSt(bool Marcado)
{
    ajustaSt(u"CstPis"_s, u"AliqPis"_s, Marcado);
}

void TFederaisCadProd::PAjustaCofinsSt(bool Marcado)
{
    ajustaSt(u"CstCofins"_s, u"AliqCofins"_s, Marcado);
}

void TFederaisCadProd::PAjustaPisStEnt(bool Marcado)
{
    ajustaSt(u"CstPisEnt"_s, u"AliqPisEnt"_s, Marcado);
}

void TFederaisCadProd::PAjustaCofinsStEnt(bool Marcado)
{
    ajustaSt(u"CstCofinsEnt"_s, u"AliqCofinsEnt"_s, Marcado);
}

// --- IPI, CEST ----------------------------------------------------------------

void TFederaisCadProd::AliqIPIChange()
{
    // IPI is either a rate or a value: typing rate 5 over a value of 3.50 sets the value to 0. The
    // tests keep this handler and ValorIPIChange from undoing each other, because a field that has
    // just become 0 is not greater than 0 and so leaves the other alone.
    if (numero(u"AliqIPI"_s) > 0 && numero(u"ValorIPI"_s) != 0)
        numeroEm(u"ValorIPI"_s, 0, 2);
}

void TFederaisCadProd::ValorIPIChange()
{
    if (numero(u"ValorIPI"_s) > 0 && numero(u"AliqIPI"_s) != 0)
        numeroEm(u"AliqIPI"_s, 0, 2);
}

void TFederaisCadProd::CodEnquadChange()
{
    // The description is dropped only when the code is emptied; a partly typed code keeps the old
    // text until it is validated.
    if (texto(u"CodEnquad"_s).trimmed().isEmpty())
        ctx_.Visao.DefinirTexto(u"DescEnquad"_s, QString());
}

void TFederaisCadProd::CodCESTChange()
{
    const QString atual = texto(u"CodCEST"_s);
    const QString digitos = FSomenteNumeros(atual);
    // The text is written back only when something was removed. If that write raises the change
    // event again, the second pass finds the text equal and stops there.
    if (digitos != atual)
        ctx_.Visao.DefinirTexto(u"CodCEST"_s, digitos);
    if (digitos.isEmpty())
        ctx_.Visao.DefinirTexto(u"DescCEST"_s, QString());
}

bool TFederaisCadProd::CodEnquadExit()
{
    // The validation runs only when the field is left with Enter; leaving it another way is
    // accepted without a check.
    return !ctx_.Estado.SaiuComEnter() || rotinas_.FValidaEnquadramentoIPI();
}

bool TFederaisCadProd::EdtCodigoEXExit()
{
    return !ctx_.Estado.SaiuComEnter() || rotinas_.FValidaCodigoEX();
}

bool TFederaisCadProd::CodCESTExit()
{
    if (!ctx_.Estado.SaiuComEnter())
        return true;
    const bool ok = rotinas_.FValidaCEST();
    // The recorded key is cleared once the check has run, whatever its result; an exit without
    // Enter returns earlier and keeps the key.
    ctx_.Estado.TeclaPressionada = 0;
    return ok;
}

bool TFederaisCadProd::CFOPDentroUFExit()
{
    bool ok = true;
    if (ctx_.Estado.SaiuComEnter())
        ok = rotinas_.FValidaCFOPDentroUF();
    // Here the key is cleared on each exit, with or without Enter, unlike in CodCESTExit.
    ctx_.Estado.TeclaPressionada = 0;
    return ok;
}

// --- CSOSN ------------------------------------------------------------------

bool TFederaisCadProd::FSemSTPorCSTCSOSN()
{
    const bool simples = filialSimples();
    QString csosn;
    QString codigo = texto(u"CodProd"_s).trimmed();
    if (codigo.isEmpty()) {
        // The code the product would take; it is only looked at here (the
        // save draws the product's code).
        TConsultasProdutosFederais consultas(ctx_.Conexao);
        // Only the first six characters are used: "000123" gives "000124". An empty result counts
        // as 0 and gives "000001".
        const QString maior = consultas.MaiorCodigoSeisDigitos();
        codigo = QString::number(maior.left(6).toLongLong() + 1).rightJustified(6, u'0');
    }
    TConsultasProdutosFederais consultas(ctx_.Conexao);
    const QStringList padrao = consultas.CsosnsPadrao(codigo);
    // When there are several default codes the last one is used, padded to four: "102" becomes
    // "0102". With none, csosn stays empty and the CSTs below are still tested.
    if (!padrao.isEmpty())
        csosn = fedZeros(padrao.last(), 4);
    // Blank CSTs are skipped, and the first one that counts as tax substitution together with the
    // CSOSN and the branch's regime makes the answer false.
    for (const char* controle : {"CodTribut00", "CodTribut01", "CodTribut02", "CodTribut03"}) {
        const QString cst = texto(QString::fromLatin1(controle)).trimmed();
        if (cst.isEmpty())
            continue;
        if (consultasTributarias::FCSTComSubstituicao(csosn, cst, simples))
            return false;
    }
    return true;
}

bool TFederaisCadProd::FValidaCSOSN()
{
    // A linked tax profile settles the matter: neither the presence nor the existence of a CSOSN
    // is checked.
    if (perfis_.PossuiPerfilVinculado())
        return true;
    try {
        const QString codigo = texto(u"CodProd"_s).trimmed();
        QStringList csosns;
        // The stored default codes come first; the list in memory is used only when the product
        // has none or has no code yet.
        if (!codigo.isEmpty()) {
            TConsultasProdutosFederais consultas(ctx_.Conexao);
            csosns = consultas.CsosnsPadrao(codigo);
        }
        if (csosns.isEmpty() && csosn_) {
            // The rows of the form's list carry the product's code (or the
            // code the product would take).
            const QString destino = codigo.isEmpty() ? proximoCodigoNumerado() : codigo;
            for (TCSOSNPorProduto* linha : csosn_->Itens()) {
                linha->SetCodprod(destino);
                csosns << linha->GetCodcsosn();
            }
        }
        // The last code of the list is the one looked up, padded to four digits ("102" as "0102").
        if (!csosns.isEmpty()) {
            TCsosnDao dao(ctx_.Conexao);
            if (!dao.FExisteCsosn(fedZeros(csosns.last(), 4))) {
                TMessageUtil::MostrarAlerta(u"Código de CSOSN não cadastrado."_s);
                mostrarPrincipais();
                // The dialog opens at once so that the user can correct the list, but the answer
                // is still false: the caller has to validate again afterwards.
                BtnCSOSNClick();
                return false;
            }
        } else if (FCSOSNObrigatorio()) {
            mostrarPrincipais();
            TMessageUtil::MostrarAlerta(u"CSOSN não pode ficar em branco."_s);
            BtnCSOSNClick();
            return false;
        }
        return true;
    } catch (const std::exception& e) {
        // Failures are raised again with the reason, a line break and the class name of the
        // original exception.
        throw Exception(MensagemDe(e) + u"\r"_s + NomeClasseDe(e));
    }
}

QString TFederaisCadProd::PLeRegimeNFe()
{
    const auto paranfe = TParametrosBO::getInstancia(ctx_.Conexao)->RetornaParanfe(ValoresLogin().FilialLogada);
    // With no parameters for the branch the regime is empty, which FCSOSNObrigatorio treats as not
    // requiring a CSOSN; PLeRegimeNFCe follows the same rule.
    return paranfe ? paranfe->GetCodregtribut().trimmed() : QString();
}

QString TFederaisCadProd::PLeRegimeNFCe()
{
    const auto paranfce = TParametrosBO::getInstancia(ctx_.Conexao)->RetornaParanfce(ValoresLogin().FilialLogada);
    return paranfce ? paranfce->GetRegimetributario().trimmed() : QString();
}

bool TFederaisCadProd::FCSOSNObrigatorio()
{
    // Either document can make the CSOSN mandatory: NF-e with regime "1" or "2", NFC-e with "1"
    // only. NF-e in regime "3" does not exempt the product if NFC-e is in use with regime "1".
    if (ctx_.Estado.UsaNFe) {
        const QString regime = PLeRegimeNFe();
        if (regime == u"1" || regime == u"2")
            return true;
    }
    return configuracoesFiscais::FUtilizaNFCe(ctx_.Conexao) && PLeRegimeNFCe() == u"1";
}

bool TFederaisCadProd::FSemCSOSN0500()
{
    // When the configuration favours the profile's CSOSN, the product's own rows are not looked
    // at.
    if (considerarCsosnPerfil())
        return FSemCSOSN0500Perfil();
    QStringList csosns;
    // A list in memory wins over the stored rows, even when empty, so unsaved edits are what gets
    // judged. No rows at all means no 0500, and the answer is true.
    if (csosn_) {
        for (const TCSOSNPorProduto* linha : csosn_->Itens())
            csosns << linha->GetCodcsosn();
    } else {
        TConsultasProdutosFederais consultas(ctx_.Conexao);
        csosns = consultas.Csosns(texto(u"CodProd"_s).trimmed());
    }
    for (const QString& c : csosns) {
        if (c.trimmed() == u"0500")
            return false;
    }
    return true;
}

bool TFederaisCadProd::FSemCSOSN0500Perfil()
{
    // Outside regime "S" the answer is true without consulting the profiles.
    if (!filialSimples())
        return true;
    return !perfis_.FPerfisComCSOSN(u"0500"_s);
}

void TFederaisCadProd::BtnCSOSNClick()
{
    const QString codigo = texto(u"CodProd"_s).trimmed();
    const bool editando = ctx_.Estado.Editando();
    // Two levels of "nothing": no optional value means the dialog leaves the list as it was, while
    // a value replaces the list, even if the pointer inside is null.
    std::optional<std::unique_ptr<TColCSOSNPorProduto>> editada;
    if (!codigo.isEmpty()) {
        // The product cannot take its own CSOSN while the profile's is in force, unless the list
        // in memory already has rows; those can still be opened.
        if (considerarCsosnPerfil() && perfis_.PossuiPerfilVinculado()
            && (!csosn_ || csosn_->Count() == 0)) {
            TMessageUtil::MostrarAlerta(
                u"O sistema está configurado para \"Considerar o CSOSN do Perfil de Imposto\" e este produto \restá "
                u"vinculado a um Perfil de Imposto, ao qual já contém em seu cadastro o CSOSN, \rportanto não será "
                u"possível vincular um CSOSN ao produto."_s);
            return;
        }
        editada = rotinas_.MostrarCSOSNPorProduto(csosn_.get(), codigo, editando);
    } else if (!editando) {
        // Without a product code the dialog still needs one for its rows: the pending code when a
        // product is being copied, otherwise the next free number.
        editada = rotinas_.MostrarCSOSNPorProduto(csosn_.get(), proximoCodigoNumerado(), false);
    } else if (ctx_.Estado.CopiandoProduto) {
        editada = rotinas_.MostrarCSOSNPorProduto(csosn_.get(), ctx_.Estado.CodigoPendente, true);
    } else {
        editada = rotinas_.MostrarCSOSNPorProduto(csosn_.get(), proximoCodigoNumerado(), true);
    }
    // The edited list is taken over only in editing; when just consulting, whatever the dialog
    // returns is discarded.
    if (editada && editando)
        csosn_ = std::move(*editada);
}

void TFederaisCadProd::DefinirListaCSOSN(std::unique_ptr<TColCSOSNPorProduto> Lista)
{
    // Takes ownership and destroys the previous list; passing null leaves no list, as PLimpaCSOSN
    // does.
    csosn_ = std::move(Lista);
}

void TFederaisCadProd::PLimpaCSOSN()
{
    csosn_.reset();
}

void TFederaisCadProd::PGravaCSOSNProduto(const QString& CodProd)
{
    // No list means the CSOSNs were not touched, so the stored rows stay. An empty list is
    // different: it goes on and removes the stored rows.
    if (!csosn_)
        return;
    // The rows may carry a provisional code or that of a copied product, so each gets the final
    // code before writing.
    for (TCSOSNPorProduto* linha : csosn_->Itens())
        linha->SetCodprod(CodProd);
    TCSOSNPorProdutoDAO dao(ctx_.Conexao);
    // The old rows go first, so codes taken out of the list disappear from the table and the ones
    // kept are not inserted a second time.
    dao.ExcluirCsosnsProduto(CodProd);
    dao.GravarCsosnsProduto(*csosn_);
    // Released only after the write: if it throws, the list is still in memory for another
    // attempt.
    csosn_.reset();
}

void TFederaisCadProd::PCarregaTributosCopia(const QString& CodProdCopiado)
{
    const QString codigo = CodProdCopiado.trimmed();
    // The rows still carry the copied product's code at this point; PGravaCSOSNProduto replaces it
    // on saving.
    std::unique_ptr<TColCSOSNPorProduto> csosns = TCSOSNPorProdutoDAO(ctx_.Conexao).RetornarPorProduto(codigo);
    if (csosns && csosns->Count() > 0)
        csosn_ = std::move(csosns);
    TFiliais* filial = TSessao::get()->RetornaFilial();
    // Benefit codes are read for the state of the session's branch; without a branch the state is
    // empty. If nothing is found the list in memory is dropped, so codes from an earlier product
    // are not carried over.
    const QString uf = filial ? filial->GetEstado().trimmed() : QString();
    std::unique_ptr<TColCodigobeneficio> beneficios =
        TCodigoBeneficioController::getInstancia()->RetornaCodigosProduto(uf, codigo);
    if (beneficios && beneficios->Count() > 0)
        beneficios_ = std::move(beneficios);
    else
        beneficios_.reset();
}

// --- keys typed ------------------------------------------------------------------

bool TFederaisCadProd::TeclaDigito(int Tecla)
{
    return (Tecla >= Qt::Key_0 && Tecla <= Qt::Key_9) || Tecla == Qt::Key_Backspace;
}

int TFederaisCadProd::CstEntradaTecla(int Tecla)
{
    // Digits and Backspace pass unchanged; another key, such as a letter, is turned into Return.
    return TeclaDigito(Tecla) ? Tecla : static_cast<int>(Qt::Key_Return);
}

bool TFederaisCadProd::CodNatAceitaTecla(int Tecla) const
{
    if (Tecla >= Qt::Key_0 && Tecla <= Qt::Key_9)
        return true;
    // For keys other than digits the decision rests on the key recorded in Estado, not on the
    // argument, so that key must be recorded before this is called.
    const int ultima = ctx_.Estado.TeclaPressionada;
    return ultima == Qt::Key_Backspace || ultima == Qt::Key_Return || ultima == Qt::Key_Enter
           || ultima == Qt::Key_Period || ultima == Qt::Key_Comma;
}

// --- relevant scale -----------------------------------------------------------

bool TFederaisCadProd::FValidaEscalaRelevante()
{
    TCadfabrDao dao(ctx_.Conexao);
    const QString codigo = texto(u"CodFabric"_s).trimmed();
    // A blank code skips the lookup and ends in the same refusal as an unknown manufacturer.
    const std::unique_ptr<TCadfabr> fabricante = codigo.isEmpty() ? nullptr : dao.RetornaCadfabr(codigo);
    // It is enough for the manufacturer's document to contain a digit; its length and check digits
    // are not examined here.
    if (fabricante && !FSomenteNumeros(fabricante->GetCgccpf()).isEmpty())
        return true;
    IVisaoCadProd& v = ctx_.Visao;
    // The refusal sets the option back to "S", so the product does not remain marked as lacking
    // relevant scale without an accepted manufacturer.
    v.DefinirTexto(u"chkEscalaRelevante"_s, u"S"_s);
    TMessageUtil::MostrarAlerta(u"Para produto sem escala relevante é necessário informar um fabricante com CNPJ."_s);
    v.MostrarAba(u"Precos"_s);
    v.DefinirTexto(u"CodFabric"_s, QString());
    v.Focar(u"CodFabric"_s);
    return false;
}

// --- revenue nature -------------------------------------------------------------

void TFederaisCadProd::CodNatChange()
{
    // Typing a code invalidates the nature chosen before: the list goes to "-1" and the stored id
    // to 0, until a search, a click or the exit check sets them again.
    ctx_.Visao.DefinirTexto(u"cmbNatReceita"_s, u"-1"_s);
    rotinas_.DefinirIdNatReceita(0);
}

void TFederaisCadProd::cmbNatReceitaClick()
{
    bool ok = false;
    const int id = texto(u"cmbNatReceita"_s).trimmed().toInt(&ok);
    // Skips text that is not a number and the "-1" that CodNatChange writes for no selection.
    if (!ok || id <= 0)
        return;
    const std::optional<TNatReceita> natureza = TNatReceitaDao(ctx_.Conexao).Busca(id);
    if (!natureza)
        return;
    // The code goes first: if this write raises CodNatChange, that handler resets the id and the
    // list, and the two lines below set them again. In the reverse order the choice would be lost.
    ctx_.Visao.DefinirTexto(u"CodNat"_s, natureza->CodReceita.trimmed());
    rotinas_.DefinirIdNatReceita(natureza->Id);
    ctx_.Visao.DefinirTexto(u"cmbNatReceita"_s, QString::number(natureza->Id));
}

bool TFederaisCadProd::FValidaNatReceita()
{
    IVisaoCadProd& v = ctx_.Visao;
    // The check applies only to leaving with Enter. Otherwise, or when focus is already on the
    // confirm button, the field is accepted and the recorded key cleared.
    if (!ctx_.Estado.SaiuComEnter() || okFocado()) {
        ctx_.Estado.TeclaPressionada = 0;
        return true;
    }
    const QString digitado = texto(u"CodNat"_s).trimmed();
    if (digitado.isEmpty()) {
        // A blank field opens the search, and the exit is accepted whether or not something was
        // chosen.
        PPesquisaNatReceita();
        return true;
    }
    const QString codigo = fedZeros(digitado, 3);
    v.DefinirTexto(u"CodNat"_s, codigo);
    const int idAtual = rotinas_.IdNatReceita();
    for (const TNatReceita& n : TNatReceitaDao(ctx_.Conexao).Lista()) {
        // The code alone may match several rows, so an id already chosen must match as well; with
        // an id of 0 or less the first row with the code is taken. Typing "5" looks for "005".
        if (n.CodReceita.trimmed() == codigo && (idAtual <= 0 || n.Id == idAtual)) {
            v.DefinirTexto(u"cmbNatReceita"_s, QString::number(n.Id));
            rotinas_.DefinirIdNatReceita(n.Id);
            return true;
        }
    }
    TMessageUtil::MostrarInformacao(u"Natureza de receita não cadastrada."_s);
    if (v.Visivel(u"CodNat"_s) && v.Habilitado(u"CodNat"_s))
        v.Focar(u"CodNat"_s);
    v.DefinirTexto(u"CodNat"_s, QString());
    return false;
}

void TFederaisCadProd::PPesquisaNatReceita()
{
    try {
        const std::optional<TNatReceita> escolhida = rotinas_.PesquisarNatReceita();
        // A cancelled search leaves the code, the list and the id as they were.
        if (!escolhida)
            return;
        bool ok = false;
        const int numero = escolhida->CodReceita.trimmed().toInt(&ok);
        // A numeric code is brought to three digits ("5" gives "005") and another is used as it
        // is. It is written before the id and the list for the same reason as in
        // cmbNatReceitaClick.
        ctx_.Visao.DefinirTexto(u"CodNat"_s, ok ? QString::number(numero).rightJustified(3, u'0')
                                                : escolhida->CodReceita.trimmed());
        ctx_.Visao.DefinirTexto(u"cmbNatReceita"_s, QString::number(escolhida->Id));
        rotinas_.DefinirIdNatReceita(escolhida->Id);
    } catch (const std::exception& e) {
        throw Exception(u"Houve um problema ao acionar a rotina \"Pesquisa de Natureza da Receita\".\r"_s
                        + MensagemDe(e) + u"\r"_s + NomeClasseDe(e));
    }
}

// --- NBS, service codes, service type, default CFOPs ---------------------------------

void TFederaisCadProd::MostraNBSClick(const QString& Controle)
{
    // The two NBS lists share one key, so a choice in either is copied to the other and the hint
    // is then read from the description list.
    const QString outro = Controle == u"MostraNBSCodigo" ? u"MostraNBSDescricao"_s : u"MostraNBSCodigo"_s;
    ctx_.Visao.DefinirTexto(outro, texto(Controle));
    PAtualizaDicaNBS();
}

void TFederaisCadProd::PAtualizaDicaNBS()
{
    const QString chave = texto(u"MostraNBSDescricao"_s).trimmed();
    // An empty key clears the hint without querying the database.
    ctx_.Visao.DefinirDica(u"MostraNBSDescricao"_s,
                           chave.isEmpty() ? QString() : TConsultasProdutosFederais(ctx_.Conexao).DescricaoNBS(chave));
}

void TFederaisCadProd::MostraNBSExcluir()
{
    ctx_.Visao.DefinirTexto(u"MostraNBSCodigo"_s, QString());
    ctx_.Visao.DefinirTexto(u"MostraNBSDescricao"_s, QString());
    ctx_.Visao.DefinirDica(u"MostraNBSDescricao"_s, QString());
}

bool TFederaisCadProd::EdtCFPSExit()
{
    return !ctx_.Estado.SaiuComEnter() || rotinas_.FValidaCFPS();
}

void TFederaisCadProd::BtTributacaoClick()
{
    // The dialog's result is written as it comes; an empty result therefore clears the field.
    ctx_.Visao.DefinirTexto(u"edtTributacao"_s, rotinas_.ExibirTributacaoServico());
}

bool TFederaisCadProd::EdtTributacaoExit()
{
    return !ctx_.Estado.SaiuComEnter() || rotinas_.FValidaCodigoTributacao();
}

void TFederaisCadProd::PAbreListaTipoServico(bool Abre)
{
    // chavesTipoServico_ and the list's items are filled in the same order, so one index serves
    // both. Closing the list empties both.
    chavesTipoServico_.clear();
    QStringList descricoes;
    if (Abre) {
        for (const TCodigoDescricaoCadProd& t : TConsultasProdutosFederais(ctx_.Conexao).TiposServico()) {
            chavesTipoServico_ << t.Codigo;
            descricoes << t.Descricao;
        }
    }
    listaTipoServicoAberta_ = Abre;
    ctx_.Visao.DefinirItens(u"MostraTipoSevico"_s, descricoes);
    // Runs after the new items are in place, because it selects by index; the code already typed
    // is then marked in the refreshed list.
    CodTipoServicoChange();
}

void TFederaisCadProd::CodTipoServicoChange()
{
    // A code not found gives index -1, meaning no selection; this is also the case while the list
    // is closed and has no keys.
    ctx_.Visao.DefinirIndice(u"MostraTipoSevico"_s,
                             static_cast<int>(chavesTipoServico_.indexOf(texto(u"CodTipoServico"_s).trimmed())));
}

bool TFederaisCadProd::CodTipoServicoExit()
{
    if (!ctx_.Estado.SaiuComEnter() || !ctx_.Visao.Visivel(u"CodTipoServico"_s))
        return true;
    return rotinas_.FValidaTipoServico();
}

void TFederaisCadProd::MostraTipoSevicoClick()
{
    const int i = ctx_.Visao.Indice(u"MostraTipoSevico"_s);
    // The index is checked against the keys because the control can report no selection, and a
    // blank text does not replace the typed code.
    if (i >= 0 && i < chavesTipoServico_.size() && !texto(u"MostraTipoSevico"_s).trimmed().isEmpty())
        ctx_.Visao.DefinirTexto(u"CodTipoServico"_s, chavesTipoServico_.at(i));
}

void TFederaisCadProd::MostraTipoSevicoKeyDown(int Tecla)
{
    // With the list open, Up and Down take over the highlighted item as a click would; with it
    // closed they change nothing here.
    if ((Tecla == Qt::Key_Up || Tecla == Qt::Key_Down) && rotinas_.ListaAberta() == u"MostraTipoSevico")
        MostraTipoSevicoClick();
}

void TFederaisCadProd::MostraTipoSevicoEnter()
{
    // Arriving with Enter and no code opens the list, so the user can choose straight away; with a
    // code filled in it stays closed.
    if (ctx_.Estado.SaiuComEnter() && texto(u"CodTipoServico"_s).trimmed().isEmpty())
        rotinas_.AbrirLista(u"MostraTipoSevico"_s);
}

bool TFederaisCadProd::FValidaTipoServico()
{
    IVisaoCadProd& v = ctx_.Visao;
    const QString codigo = texto(u"CodTipoServico"_s).trimmed();
    if (codigo.isEmpty() || !v.Habilitado(u"CodTipoServico"_s))
        return true;
    // The keys exist only after the list has been opened, so it is loaded here on demand;
    // otherwise a valid code would be refused.
    if (!listaTipoServicoAberta_)
        PAbreListaTipoServico(true);
    if (chavesTipoServico_.contains(codigo))
        return true;
    TMessageUtil::MostrarAlerta(u"Código da classificação do tipo de serviço não encontrado."_s);
    v.DefinirTexto(u"CodTipoServico"_s, QString());
    v.MostrarAba(u"DadosIniciais"_s);
    v.Focar(u"CodTipoServico"_s);
    return false;
}

void TFederaisCadProd::BtAtividadeNFSeClick()
{
    const QString opcao = ctx_.Estado.Opcao;
    // An existing product is identified by code and type. On inclusion the description must pass
    // its own exit check first, and the dialog receives an empty code and type.
    if (!ctx_.Estado.Inclusao()) {
        rotinas_.MostrarAtividadeServico(opcao, texto(u"CodProd"_s).trimmed(), texto(u"TipoProd"_s).trimmed(),
                                         texto(u"Descricao"_s).trimmed());
    } else if (rotinas_.DescricaoExit2()) {
        rotinas_.MostrarAtividadeServico(opcao, QString(), QString(), texto(u"Descricao"_s).trimmed());
    }
}

bool TFederaisCadProd::CFOPForaUFExit(int UltimaTecla)
{
    IVisaoCadProd& v = ctx_.Visao;
    // Chooses the next stop: the per-state substitution page if visible, then the tax-profile page
    // if the caller allows it, otherwise the prices page.
    auto segue = [&](bool PeloPerfil) {
        if (v.Visivel(u"SubstTributPorUF"_s)) {
            v.MostrarAba(u"SubstTributPorUF"_s);
            v.Focar(u"CbxCalcularSTnaSaida"_s);
        } else if (PeloPerfil && v.Visivel(u"tabPerfilImposto"_s)) {
            v.MostrarAba(u"tabPerfilImposto"_s);
            v.Focar(u"edtCodPerfilImposto"_s);
        } else {
            v.MostrarAba(u"Precos"_s);
            v.Focar(u"CodFabric"_s);
        }
    };
    // Enter validates the CFOP and skips the profile page. Other keys move on without validating
    // and may stop at the profile page, while Up changes neither page nor focus, so the user can
    // go back.
    if (UltimaTecla == Qt::Key_Return || UltimaTecla == Qt::Key_Enter) {
        if (!rotinas_.FValidaCFOPForaUF())
            return false;
        segue(false);
    } else if (UltimaTecla != Qt::Key_Up) {
        segue(true);
    }
    return true;
}

// --- benefit codes ----------------------------------------------------------------------

std::unique_ptr<TProduto> TFederaisCadProd::produtoParaBeneficio() const
{
    auto produto = std::make_unique<TProduto>();
    const QString codigo = texto(u"CodProd"_s).trimmed();
    const QString descricao = texto(u"Descricao"_s).trimmed();
    if (ctx_.Estado.Inclusao()) {
        // A product being included may have neither code nor description yet, so placeholders are
        // used; PGravaCodigosBeneficio later replaces the "-" in the rows with the real code.
        produto->SetCodprod(codigo.isEmpty() ? u"-"_s : codigo);
        produto->SetDescricao(descricao.isEmpty() ? u"Produto em processo de inclusão"_s : descricao);
    } else {
        // Outside inclusion the codes belong to a product that exists.
        if (codigo.isEmpty())
            return nullptr;
        produto->SetCodprod(codigo);
        produto->SetDescricao(descricao);
        produto->SetDescricao2(texto(u"Descricao2"_s).trimmed());
        produto->SetDescricao3(texto(u"Descricao3"_s).trimmed());
    }
    produto->SetReferencia(texto(u"Referencia"_s).trimmed());
    return produto;
}

void TFederaisCadProd::BtnCadCodBeneficioClick()
{
    rotinas_.PCursorEspera(true);
    // The destructor restores the cursor on each way out: the early return, the normal end and an
    // exception from the dialog.
    struct Cursor {
        IRotinasFederaisCadProd& r;
        ~Cursor() { r.PCursorEspera(false); }
    } cursor{rotinas_};
    const std::unique_ptr<TProduto> produto = produtoParaBeneficio();
    if (!produto) {
        TMessageUtil::MostrarAlerta(u"Não foi possível carregar os dados do produto para acessar a rotina de Cadastro "
                                    u"de Código de Benefício."_s);
        return;
    }
    // The dialog takes the list by reference, so an empty one is created when there is none.
    if (!beneficios_)
        beneficios_ = std::make_unique<TColCodigobeneficio>();
    // The list is this product's: its rows (those of a copied product, or
    // made before the code was typed) are the product the dialog edits, or
    // it would add a second row per tax code, which the save could not
    // write.
    for (TCodigobeneficio* linha : beneficios_->Itens())
        linha->SetCodprod(produto->GetCodprod());
    // The product object lives only until this method returns, whereas the list stays in
    // beneficios_ for the save.
    rotinas_.MostrarCodigosBeneficio(*produto, *beneficios_, ctx_.Estado.Opcao);
}

void TFederaisCadProd::PLimpaCodigosBeneficio()
{
    beneficios_.reset();
}

void TFederaisCadProd::PGravaCodigosBeneficio(const QString& CodProd)
{
    // With no list or an empty one nothing is written or removed here, unlike PGravaCSOSNProduto,
    // where an empty list clears the stored rows.
    if (!beneficios_ || beneficios_->Count() == 0)
        return;
    // Replaces the "-" placeholder or a copied product's code. The list is kept after the save;
    // PLimpaCodigosBeneficio releases it.
    for (TCodigobeneficio* linha : beneficios_->Itens())
        linha->SetCodprod(CodProd);
    try {
        TCodigoBeneficioController::getInstancia()->GravarCodigosBeneficio(beneficios_.get(), false);
    } catch (const std::exception& e) {
        // The controller's failures already carry the prefix.
        const QString prefixo = u"Falha ao gravar o cadastro de código de benefício. Motivo: \r"_s;
        const QString motivo = MensagemDe(e);
        // The prefix is added only when absent, so the user does not see it twice.
        throw Exception(motivo.startsWith(prefixo) ? motivo : prefixo + motivo);
    }
}
