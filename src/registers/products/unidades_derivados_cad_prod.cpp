/*
 * Decides which product's stock a sale writes off and by what factor, working on the text and
 * enabled state of the form's fields. The central path is the check of the derived code: it looks
 * the product up, refuses incompatible kinds, warns about existing movements, then opens the
 * factor and letter fields. The list of sale units and the derived code exclude each other, so the
 * rules for one look at the state of the other. Grade pairs live in a list owned by the other
 * topics; they are built or edited after the code is accepted, tested at confirmation and written
 * last. Validators answer false after a refusal, and true also when there is nothing to validate.
 */
#include "registers/products/unidades_derivados_cad_prod.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/valores_login.h"
#include "core/texto/preenchimento.h"
#include "core/texto/rotinas_numero.h"
#include "params/faturamento/parafat.h"
#include "params/parametros_bo.h"
#include "registers/products/consultas_produtos_complementos.h"
#include "registers/products/estado_cad_prod.h"
#include "registers/products/porta_cad_prod.h"
#include "registers/products/visao_cad_prod.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

// The grade of the ungraded stock.
const QString kDerivadosGradeSemGrade = u"0000"_s;
// Factor fields keep five decimals.
constexpr double kDerivadosEscalaFator = 100000.0;

// A factor as its edit keeps it (five decimals); what is no number is 0.
double derivadosFator(const QString& Texto)
{
    // Text that FValorTexto rejects with EMovanta counts as 0, so callers need just one test for
    // blank, invalid and zero factors.
    double valor = 0;
    try {
        valor = FValorTexto(Texto.trimmed());
    } catch (const EMovanta&) {
        valor = 0;
    }
    // Scaling, rounding and scaling back keeps five decimals: 1.234567 becomes 123456.7, then
    // 123457, then 1.23457. A tiny entry such as 0.000004 becomes 0 and is refused as a blank
    // factor.
    return std::round(valor * kDerivadosEscalaFator) / kDerivadosEscalaFator;
}

QString derivadosNomeTipoGrade(int Tipo)
{
    switch (Tipo) {
    case 1:
        return u"comum"_s;
    case 2:
        return u"especial"_s;
    case 3:
        return u"composta"_s;
    default:
        return QString();
    }
}

}  // namespace

// The three references are kept, not copied, so the context, the port and the routines must
// outlive this object.
TUnidadesDerivadosCadProd::TUnidadesDerivadosCadProd(TContextoCadProd& Contexto, IPortaCadProd& Porta,
                                                     IRotinasUnidadesDerivadosCadProd& Rotinas)
    : ctx_(Contexto), porta_(Porta), rotinas_(Rotinas)
{
}

QString TUnidadesDerivadosCadProd::codigo() const
{
    return ctx_.Visao.Texto(u"CodProd"_s).trimmed();
}

QString TUnidadesDerivadosCadProd::codigoBaixa() const
{
    return ctx_.Visao.Texto(u"CodProdBaixa"_s).trimmed();
}

// An empty code gives nullopt without a query, so callers treat "no code" and "code not found"
// alike. The data comes from the database, not from edits still on screen.
std::optional<produtos::TProdutoBaixar> TUnidadesDerivadosCadProd::produto(const QString& CodProd) const
{
    if (CodProd.isEmpty())
        return std::nullopt;
    return produtos::TConsultasProdutosComplementos(ctx_.Conexao).Produto(CodProd);
}

bool TUnidadesDerivadosCadProd::FEhKit(const QString& Codigo)
{
    return produtos::TConsultasProdutosComplementos(ctx_.Conexao).EhKit(Codigo);
}

bool TUnidadesDerivadosCadProd::FEhKitCabecalho(const QString& Codigo)
{
    return produtos::TConsultasProdutosComplementos(ctx_.Conexao).EhKitCabecalho(Codigo);
}

// The refusals run in order and the first that applies is the one shown: derived product, service,
// kit, grade. The dialog opens only when none of them applies.
void TUnidadesDerivadosCadProd::BtUnidSaidaClick()
{
    IVisaoCadProd& v = ctx_.Visao;
    const QString cod = codigo();
    const auto parafat = TParametrosBO::getInstancia(ctx_.Conexao)->RetornaParafat();
    if (!codigoBaixa().isEmpty()) {
        TMessageUtil::MostrarAlerta(u"Este produto não pode ter mais de uma unidade de saída pois ele está\r"
                                    u"configurado para baixar o estoque do produto : "_s +
                                    v.Texto(u"MostraProdutoBaixa"_s));
    } else if (v.Texto(u"TipoProd"_s).trimmed() == u"S") {
        // The kit queries need a saved code, so a product still being included skips them and goes
        // on to the grade test.
        TMessageUtil::MostrarAlerta(u"Não é permitido cadastrar múltiplas unidades para serviço."_s);
    } else if (!cod.isEmpty() && (FEhKitCabecalho(cod) || FEhKit(cod))) {
        TMessageUtil::MostrarAlerta(u"Não é permitido cadastrar múltiplas unidades para kit."_s);
    } else if (parafat->GetControlegrade() == u"S" && rotinas_.TipoGrade() > 0) {
        TMessageUtil::MostrarAlerta(u"Não é permitido informar múltiplas unidades em produto com grade."_s);
    } else {
        // The dialog receives the list held by this object, the same one that VerificaUnidades and
        // FValidaProdutoBaixarUnidades count afterwards.
        porta_.AbrirRelacaoProdutoUnidade(unidadesVenda_, cod, v.Texto(u"UnidadeSaida"_s).trimmed(),
                                          parafat->GetPrecoporfilial() == u"S",
                                          v.Texto(u"Descricao"_s).trimmed());
    }
    // Runs after a refusal as well as after the dialog. The field may have been disabled by
    // VerificaUnidades, hence the test before focusing it.
    if (v.Habilitado(u"CodProdBaixa"_s) && v.Visivel(u"CodProdBaixa"_s))
        v.Focar(u"CodProdBaixa"_s);
}

// For a saved product the count comes from the database, so units edited on screen but not yet
// written do not change it.
void TUnidadesDerivadosCadProd::VerificaUnidades()
{
    const QString cod = codigo();
    // A product not saved yet has only the units of this form.
    quantidadeUnidades_ = cod.isEmpty()
                              ? unidadesVenda_.Count()
                              : produtos::TConsultasProdutosComplementos(ctx_.Conexao).QuantidadeUnidades(cod);
    // More than one unit locks the derived product's controls. They are only ever disabled here; a
    // lower count does not enable them again.
    if (quantidadeUnidades_ > 1)
        for (const QString& c : {u"CodProdBaixa"_s, u"MostraProdutoBaixa"_s, u"btProdBaixa"_s})
            ctx_.Visao.Habilitar(c, false);
}

// Decides by whether the factor field is enabled. An enabled field must hold a nonzero factor; a
// disabled one may stay at zero unless the product has movements and its entry and sale units
// differ. A deactivated product passes with any factor.
bool TUnidadesDerivadosCadProd::FValidaFatorConversao()
{
    IVisaoCadProd& v = ctx_.Visao;
    if (v.Texto(u"Desativado"_s) == u"S")
        return true;
    const bool zerado = derivadosFator(v.Texto(u"FatorConversao"_s)) == 0;
    if (!v.Habilitado(u"FatorConversao"_s)) {
        // The user cannot correct a disabled field, so the message proposes deactivating the
        // product instead of sending the focus there. With equal units a zero factor is tolerated
        // even after movements.
        if (zerado && rotinas_.FPossuiMovimentacao() &&
            v.Texto(u"UnidadeEnt"_s).trimmed() != v.Texto(u"UnidadeSaida"_s).trimmed()) {
            TMessageUtil::MostrarAlerta(
                u"O Fator Conversão e/ou Multiplica/Divide está zerado ou em branco e o produto não pode ser "
                u"alterado por já ter sido movimentado. Desative este produto e cadastre outro com o Fator "
                u"Conversão e/ou Multiplica/Divide para que o ele possa ser movimentado."_s);
            return false;
        }
    } else if (zerado) {
        return recusarCampo(u"FatorConversao"_s, u"Fator de conversão não pode ficar em branco."_s, true);
    }
    // Reached with a zero factor only when the field is disabled, since the enabled case has
    // already returned. Multiplying by 1 leaves quantities unchanged, so letter M gets "1"; with
    // another letter the zero stays.
    if (zerado && v.Texto(u"MultDivide"_s).trimmed() == u"M")
        v.DefinirTexto(u"FatorConversao"_s, u"1"_s);
    return true;
}

// A refusal of a field of the first tab: the tab in front, the field
// cleared when asked, focused; false.
bool TUnidadesDerivadosCadProd::recusarCampo(const QString& Campo, const QString& Mensagem, bool Limpar)
{
    TMessageUtil::MostrarAlerta(Mensagem);
    ctx_.Visao.MostrarAba(u"DadosIniciais"_s);
    if (Limpar)
        ctx_.Visao.DefinirTexto(Campo, QString());
    ctx_.Visao.Focar(Campo);
    return false;
}

void TUnidadesDerivadosCadProd::limparGradesBaixar()
{
    rotinas_.GradesBaixar().Limpa();
}

// On an inclusion the screen has no code yet, so the item starts with an empty one;
// GravaGradesBaixar hands the final code to the list before writing.
void TUnidadesDerivadosCadProd::relacionar(const QString& CodGrade, const QString& CodGradeBaixar)
{
    TProdGrade item;
    item.CodProd = codigo();
    item.CodGrade = CodGrade;
    item.CodGradeBaixar = CodGradeBaixar;
    rotinas_.GradesBaixar().Adiciona(item);
}

// Clearing the code also clears what depends on it: description, factor, letter, grade button and
// pairs. Otherwise a factor or pair of the previous derived product could remain.
void TUnidadesDerivadosCadProd::CodProdBaixaChange()
{
    IVisaoCadProd& v = ctx_.Visao;
    if (codigoBaixa().isEmpty()) {
        v.DefinirTexto(u"MostraProdutoBaixa"_s, QString());
        for (const QString& c : {u"FatorConvBaixa"_s, u"MultDivBaixa"_s}) {
            v.DefinirTexto(c, QString());
            v.Habilitar(c, false);
        }
        v.Habilitar(u"btGradeBaixar"_s, false);
        limparGradesBaixar();
        return;
    }
    // A disabled field is filled by the program and gets no exit from the user, so the check runs
    // as soon as the code has its six characters. While the field is enabled, the check waits for
    // the exit.
    if (!v.Habilitado(u"CodProdBaixa"_s) && v.Texto(u"CodProdBaixa"_s).size() == 6)
        CodProdBaixaExit2();
}

// Leaving without Enter only warns about movements; the code is neither validated nor completed.
void TUnidadesDerivadosCadProd::CodProdBaixaExit()
{
    if (!ctx_.Estado.SaiuComEnter()) {
        PAvisaMovimentoProdutoBaixar();
        return;
    }
    // The pairs are rebuilt from scratch after an accepted code. An empty code is accepted too,
    // and then the list is just emptied.
    if (CodProdBaixaExit2())
        PCarregaGradesBaixar(codigoBaixa());
}

// A refusal of the derived code: the warning, the code (and its
// description) cleared when asked, the tab in front, the code focused.
bool TUnidadesDerivadosCadProd::recusarBaixa(const QString& Mensagem, bool LimparCodigo, bool LimparDescricao)
{
    IVisaoCadProd& v = ctx_.Visao;
    TMessageUtil::MostrarAlerta(Mensagem);
    if (LimparCodigo)
        v.DefinirTexto(u"CodProdBaixa"_s, QString());
    if (LimparDescricao)
        v.DefinirTexto(u"MostraProdutoBaixa"_s, QString());
    v.MostrarAba(u"DadosIniciais"_s);
    v.Focar(u"CodProdBaixa"_s);
    return false;
}

// Shared by the exit, the search button, the grade button and the change of a disabled field. The
// tests go from the code alone, through the other rules, to the grade kinds; the fields are opened
// only after all of them pass.
bool TUnidadesDerivadosCadProd::CodProdBaixaExit2()
{
    IVisaoCadProd& v = ctx_.Visao;
    if (codigoBaixa().isEmpty()) {
        PAvisaMovimentoProdutoBaixar();
        return true;
    }
    const QString baixa = FStrZero(codigoBaixa(), 6);
    // The completed code must be on screen before the later checks, because
    // FValidaProdutoBaixarUnidades reads it from the field again. The comparison with the main
    // code below also relies on this form.
    if (baixa != v.Texto(u"CodProdBaixa"_s))
        v.DefinirTexto(u"CodProdBaixa"_s, baixa);
    const auto derivado = produto(baixa);
    if (!derivado)
        return recusarBaixa(u"Código do produto a baixar não cadastrado."_s, true, true);
    if (derivado->TipoProd.trimmed() == u"S")
        return recusarBaixa(u"O produto a baixar não pode ser do tipo serviço."_s, true, false);
    v.DefinirTexto(u"MostraProdutoBaixa"_s, derivado->Descricao);
    if (baixa == codigo())
        return recusarBaixa(u"O produto a baixar não pode ser igual ao produto principal."_s, true, false);
    // The chain stops at the first failure, so the later checks are not run.
    // FValidaProdutoBaixarUnidades has already shown its message and reset the fields, so nothing
    // is added here.
    if (!FValidaProdutoBaixarUnidades() || !rotinas_.FValidaProdutoBaixado(u"PRODUTOBAIXAR"_s) ||
        !rotinas_.FValidaControles(u"CODPRODBAIXA"_s))
        return false;

    const int tipo = rotinas_.TipoGrade();
    const int tipoBaixa = derivado->Grade;
    const QStringList escolhidas = rotinas_.GradesEscolhidas();
    if (ctx_.Estado.Editando() && tipo > 0 && escolhidas.isEmpty()) {
        // CodProdBaixaChange can lead here while the field is disabled; it is enabled first so
        // that the refusal can put the focus on it.
        v.Habilitar(u"CodProdBaixa"_s, true);
        return recusarBaixa(u"O produto corrente não possui grade cadastrada. \rFavor cadastrar antes de "
                            u"selecionar o produto baixar."_s,
                            true, true);
    }
    // Both products must have the same grade kind. Main 1 with derived 0 stops here, main 0 with
    // derived 3 stops at the next test, and main 1 with derived 3 gets as far as the comparison of
    // kinds.
    if (tipo > 0 && tipoBaixa < 1)
        return recusarBaixa(u"O produto principal controla grade, portanto poderá baixar somente em outro que "
                            u"também controle grade."_s,
                            true, false);
    if (tipo == 0 && tipoBaixa >= 1)
        return recusarBaixa(u"O produto principal não controla grade, portanto poderá baixar somente em outro "
                            u"que também não controle grade."_s,
                            true, false);
    // This refusal clears neither field: the kit's code and description stay visible for the user
    // to replace.
    if (ctx_.Estado.Editando() && FEhKit(baixa))
        return recusarBaixa(u"Este produto é um kit e não pode ser informado como produto baixar."_s, false, false);
    if (tipoBaixa != tipo) {
        // A single arg call fills both %1 places in the message with the same name.
        const QString nome = derivadosNomeTipoGrade(tipo);
        return recusarBaixa(u"O produto principal controla grade do tipo %1, portanto poderá baixar \rsomente em "
                            u"outro que também controle grade %1."_s.arg(nome),
                            true, true);
    }

    PAvisaMovimentoProdutoBaixar();
    // Pairing by hand is offered only in an alteration, for kinds other than 2, when grades are
    // chosen, some are already saved and the choice has not changed. Kind 2 needs no dialog, since
    // FValidaGradesBaixar relates its grades by itself.
    const bool gradeBaixar = tipo > 0 && tipo != 2 && !escolhidas.isEmpty() && ctx_.Estado.Alteracao() &&
                             !produtos::TConsultasProdutosComplementos(ctx_.Conexao).Grades(codigo()).isEmpty() &&
                             !rotinas_.GradeAlterada();
    v.Habilitar(u"btGradeBaixar"_s, gradeBaixar);
    // Also moves the focus to the factor when the fields become enabled, so it comes after the
    // warning.
    PHabilitaFatorBaixa();
    return true;
}

// A refusal of the derived product against units, chains and controls: an
// information box, the code cleared and focused, factor 0, letter cleared.
bool TUnidadesDerivadosCadProd::recusarUnidadesBaixa(const QString& Mensagem)
{
    IVisaoCadProd& v = ctx_.Visao;
    TMessageUtil::MostrarInformacao(Mensagem);
    v.DefinirTexto(u"CodProdBaixa"_s, QString());
    v.DefinirTexto(u"FatorConvBaixa"_s, u"0"_s);
    v.DefinirTexto(u"MultDivBaixa"_s, QString());
    v.Focar(u"CodProdBaixa"_s);
    return false;
}

// Tests the main product's units first, then what the derived product itself uses. Nothing on
// screen changes unless a test refuses.
bool TUnidadesDerivadosCadProd::FValidaProdutoBaixarUnidades()
{
    IVisaoCadProd& v = ctx_.Visao;
    const QString baixa = codigoBaixa();
    if (baixa.isEmpty())
        return true;
    const QString descricao = v.Texto(u"Descricao"_s).trimmed();
    // Counts the list in memory, so units added in the dialog block the derived code even before
    // they are saved.
    if (unidadesVenda_.Count() > 0)
        return recusarUnidadesBaixa(u"O Produto "_s + descricao + u" não poderá utilizar \"Produto Baixar\" "_s +
                                    u"pois o mesmo está utilizando Múltiplas Unidades."_s);
    const auto derivado = produto(baixa);
    // An unknown code passes here because CodProdBaixaExit2 is the one that reports it.
    if (!derivado)
        return true;
    const QString nomeBaixa = baixa + u" - "_s + derivado->Descricao.trimmed();
    // Write-off goes one level deep: if A is to write off B and B already writes off C, B is
    // refused. C is looked up only for its description, which stays blank in the message when C is
    // not found.
    if (!derivado->CodProdBaixa.isEmpty()) {
        const auto terceiro = produto(derivado->CodProdBaixa);
        return recusarUnidadesBaixa(u"O Produto "_s + nomeBaixa + u" não poderá ser utilizado "_s +
                                    u"como \"Produto Baixar\" pois o mesmo baixa o produto "_s +
                                    derivado->CodProdBaixa + u" - "_s +
                                    (terceiro ? terceiro->Descricao.trimmed() : QString()) + u"."_s);
    }
    const QString inicio =
        u"O Produto "_s + codigo() + u" - "_s + descricao + u" não poderá utilizar o produto "_s + nomeBaixa;
    if (derivado->ControleSerie)
        return recusarUnidadesBaixa(inicio + u" pois o mesmo utiliza \"Controle de Série\"."_s);
    if (derivado->ControleLote)
        return recusarUnidadesBaixa(inicio + u" pois o mesmo utiliza \"Controle de Lote\"."_s);
    // A graded derived product is a problem only while grade-to-grade write-off is off; with it
    // on, the kinds are compared in CodProdBaixaExit2.
    if (!rotinas_.PermiteGradeBaixar() && derivado->Grade > 0)
        return recusarUnidadesBaixa(inicio + u" pois o mesmo utiliza \"Controle de Grade\"."_s);
    return true;
}

void TUnidadesDerivadosCadProd::btProdBaixaClick()
{
    QString cod;
    QString descricao;
    if (porta_.PesquisarProdutoBaixar(cod, descricao)) {
        ctx_.Visao.DefinirTexto(u"CodProdBaixa"_s, cod);
        ctx_.Visao.DefinirTexto(u"MostraProdutoBaixa"_s, descricao);
        // A code picked in the search passes through the same checks as a typed one, and a refusal
        // can clear it again.
        CodProdBaixaExit2();
    } else {
        ctx_.Visao.Focar(u"CodProdBaixa"_s);
    }
}

// Factor and letter accept input only with a derived code and outside display and query. The focus
// moves only in that case.
void TUnidadesDerivadosCadProd::PHabilitaFatorBaixa()
{
    IVisaoCadProd& v = ctx_.Visao;
    const bool sim = !codigoBaixa().isEmpty() && !ctx_.Estado.Mostrado() && !ctx_.Estado.Consulta();
    v.Habilitar(u"FatorConvBaixa"_s, sim);
    v.Habilitar(u"MultDivBaixa"_s, sim);
    if (sim)
        v.Focar(u"FatorConvBaixa"_s);
}

void TUnidadesDerivadosCadProd::FatorConvBaixaExit()
{
    if (ctx_.Estado.SaiuComEnter())
        FatorConvBaixaExit2();
}

// A disabled field or an empty derived code needs no factor and passes.
bool TUnidadesDerivadosCadProd::FatorConvBaixaExit2()
{
    IVisaoCadProd& v = ctx_.Visao;
    if (!v.Habilitado(u"FatorConvBaixa"_s) || codigoBaixa().isEmpty())
        return true;
    const double fator = derivadosFator(v.Texto(u"FatorConvBaixa"_s));
    if (fator == 0)
        return recusarCampo(u"FatorConvBaixa"_s, u"Fator de conversão não pode ficar em branco."_s, true);
    // The factor is already rounded, so 2.000001 counts as 2 and needs no lookup. With 0.5 the
    // derived product must allow fractions; one that is not found is treated as not allowing them.
    if (fator != std::trunc(fator)) {
        const auto derivado = produto(codigoBaixa());
        if (!derivado || !derivado->Fracionado)
            return recusarCampo(u"FatorConvBaixa"_s, u"O produto a baixar não pode ser fracionado."_s, true);
    }
    return true;
}

void TUnidadesDerivadosCadProd::MultDivBaixaExit()
{
    if (ctx_.Estado.SaiuComEnter())
        MultDivBaixaExit2();
}

// Passes under the same two conditions as the factor. Refusals leave the typed text in place,
// unlike those of the factor.
bool TUnidadesDerivadosCadProd::MultDivBaixaExit2()
{
    IVisaoCadProd& v = ctx_.Visao;
    if (!v.Habilitado(u"MultDivBaixa"_s) || codigoBaixa().isEmpty())
        return true;
    const QString letra = v.Texto(u"MultDivBaixa"_s).trimmed();
    if (letra.isEmpty())
        return recusarCampo(u"MultDivBaixa"_s, u"Campo multiplica/divide não pode Ficar em Branco."_s, false);
    // The length test is needed because "MD" contains the text "MD" itself. The comparison is
    // case-sensitive, so "m" is refused.
    if (letra.size() != 1 || !u"MD"_s.contains(letra))
        return recusarCampo(u"MultDivBaixa"_s,
                            u"Digite M -> Multiplica pelo fator de conversão ou ,\rD -> Divide pelo fator de "
                            u"conversão."_s,
                            false);
    return true;
}

// Compares the saved derived code with the one on screen and warns when the change touches stock
// that has already moved. It only informs: it returns nothing and changes no field, so the caller
// carries on.
void TUnidadesDerivadosCadProd::PAvisaMovimentoProdutoBaixar()
{
    IVisaoCadProd& v = ctx_.Visao;
    // With the focus on the OK button the warning is left out.
    if (v.Focado() == u"BtOk")
        return;
    const QString cod = codigo();
    const auto gravado = produto(cod);
    if (!gravado)
        return;
    const produtos::TConsultasProdutosComplementos consultas(ctx_.Conexao);
    const QString empresa = ValoresLogin().FilialLogada;
    const QString baixaGravada = gravado->CodProdBaixa;
    const QString baixa = codigoBaixa();
    // Covers replacing and removing: saved "000010" with "000020" or nothing on screen checks the
    // movements of "000010". An unchanged code matches neither branch.
    if (!baixaGravada.isEmpty() && baixaGravada != baixa) {
        // The ungraded code joins the list so that a product without grades is still searched,
        // with "0000" alone. Movements are looked up for the logged-in branch.
        QStringList lista = consultas.Grades(baixaGravada);
        lista << kDerivadosGradeSemGrade;
        if (consultas.ExisteMovimentoGradesEmpresa(baixaGravada, empresa, lista)) {
            const auto derivado = produto(baixaGravada);
            TMessageUtil::MostrarAlerta(u"O produto a baixar "_s + baixaGravada + u" - "_s +
                                        (derivado ? derivado->Descricao.trimmed() : QString()) +
                                        u" já possui movimentações pelo produto principal."_s + u"\r"_s +
                                        u"A alteração deste poderá causar inconsistência de estoque."_s);
        }
    } else if (baixaGravada.isEmpty() && !baixa.isEmpty()) {
        // With no derived product saved before, the stock at stake is the main product's own, so
        // its code and grades are searched.
        QStringList lista = consultas.Grades(cod);
        lista << kDerivadosGradeSemGrade;
        if (consultas.ExisteMovimentoGradesEmpresa(cod, empresa, lista))
            TMessageUtil::MostrarAlerta(u"O produto principal já possui movimentações.\rAlterando este para baixar "
                                        u"em outro produto poderá causar inconsistência de estoque."_s);
    }
}

// The code is validated again before the dialog opens. The dialog gets the shared list of pairs,
// the one that FValidaGradesBaixar counts later.
void TUnidadesDerivadosCadProd::btGradeBaixarClick()
{
    if (!CodProdBaixaExit2())
        return;
    porta_.AbrirGradeBaixar(rotinas_.GradesBaixar(), rotinas_.TipoGrade(), rotinas_.GradesEscolhidas(), codigoBaixa(),
                            codigo());
}

// Pairs each chosen grade with the derived product's grade of the same code. With 0001, 0002 and
// 0003 chosen and a derived product having 0001 and 0003, two pairs result and 0002 stays open.
// Clearing first prevents duplicates when it runs again.
void TUnidadesDerivadosCadProd::PCarregaGradesBaixar(const QString& CodProdBaixa)
{
    limparGradesBaixar();
    if (CodProdBaixa.trimmed().isEmpty())
        return;
    const QStringList doBaixar =
        produtos::TConsultasProdutosComplementos(ctx_.Conexao).Grades(CodProdBaixa.trimmed());
    for (const QString& g : rotinas_.GradesEscolhidas())
        if (doBaixar.contains(g))
            relacionar(g, g);
}

// Replaces whatever pairs exist: the chosen grades all point to the derived product's ungraded
// stock.
void TUnidadesDerivadosCadProd::PRelacionaGradeEspecialBaixar()
{
    limparGradesBaixar();
    for (const QString& g : rotinas_.GradesEscolhidas())
        relacionar(g, kDerivadosGradeSemGrade);
}

bool TUnidadesDerivadosCadProd::FValidaGradesBaixar()
{
    if (codigoBaixa().isEmpty())
        return true;
    // Compares counts, not codes: three chosen grades with two pairs are refused. While the button
    // is disabled, the count is not tested.
    if (ctx_.Visao.Habilitado(u"btGradeBaixar"_s)
        && rotinas_.GradesEscolhidas().size() != rotinas_.GradesBaixar().Count()) {
        TMessageUtil::MostrarAlerta(
            u"Existem grades do produto que não foram relacionadas com grades do produto a baixar."_s);
        return false;
    }
    // The pairs are built at confirmation, so they follow the final choice of grades.
    if (rotinas_.TipoGrade() == 2)
        PRelacionaGradeEspecialBaixar();
    return true;
}

// The connection and the product code are set before GravaTodas. The code comes as a parameter
// because the pairs of a new product were created without one.
void TUnidadesDerivadosCadProd::GravaGradesBaixar(const QString& CodProd)
{
    TColProdGrade& relacao = rotinas_.GradesBaixar();
    relacao.DefinirConexao(ctx_.Conexao);
    relacao.DefineCodProd(CodProd);
    relacao.GravaTodas();
}

// Copies the unit and branch into plain values, so the result does not depend on the list's
// objects afterwards.
QList<TUnidadePendenteCadProd> TUnidadesDerivadosCadProd::UnidadesPendentes() const
{
    QList<TUnidadePendenteCadProd> pendentes;
    for (const TProdunid* u : unidadesVenda_.Itens())
        if (u->GetCodprod().trimmed().isEmpty())
            pendentes << TUnidadePendenteCadProd{u->GetUnidade(), u->GetCodempresa()};
    return pendentes;
}

void TUnidadesDerivadosCadProd::BtEstoquePorFilialClick()
{
    porta_.AbrirEstoquePorFilial(codigo());
}

void TUnidadesDerivadosCadProd::BbEstLocalClick()
{
    porta_.AbrirEstoquePorLocal(codigo(), ValoresLogin().FilialLogada);
}

void TUnidadesDerivadosCadProd::BtReservasProdutoClick()
{
    porta_.AbrirReservasProduto(ValoresLogin().FilialLogada, codigo());
}

// Does nothing for an empty or unsaved code, since the product must be found in the database
// first.
void TUnidadesDerivadosCadProd::btnMultiplasLocalizacoesClick()
{
    const QString cod = codigo();
    if (!produto(cod))
        return;
    // A failure while opening the window becomes an error message and does not reach the form.
    try {
        porta_.AbrirLocalizacoesProduto(ValoresLogin().FilialLogada, cod);
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(u"Houve um problema ao exibir a localização do produto.\r"_s + MensagemDe(e));
    }
}
