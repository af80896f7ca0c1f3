/*
 * Carries a confirmed inclusion or alteration of a product from the screen to the database.
 * Confirma picks the branch by the register's state; each branch runs its database steps inside
 * one transaction, then hands the saved code to aposGravar for the copies made elsewhere. The
 * product's own save comes from gravacao_, values read earlier from registro_, and the other
 * topics' steps from rotinas_. An inclusion may run twice, the second time for a product related
 * to the service just saved, with geraRelacionado_ and codigoServico_ carrying the link between
 * the two passes.
 */
#include "registers/products/confirmacao_cad_prod.h"

#include "core/db/erro_banco.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/valores_login.h"
#include "model/produto/cadastro/complementos/compprod_dao.h"
#include "model/produto/cadastro/detalhes/produtodetalhe_dao.h"
#include "model/produto/cadastro/ecom_produto_filho_dao.h"
#include "model/produto/cadastro/produto_dao.h"
#include "model/produto/cadastro/tiposervicoproduto_dao.h"
#include "core/texto/formato_br.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/paranf.h"
#include "params/gerais/paracad.h"
#include "params/gerais/paradiv.h"
#include "params/parametros_bo.h"
#include "registers/products/gravacao_cad_prod.h"
#include "registers/products/registro_cad_prod.h"
#include "registers/products/visao_cad_prod.h"
#include "registers/taxes/registro_0205_bo.h"
#include "rotinas/conexao/parametros_da_conexao.h"
#include "rotinas/diarios/rotinas_diarios.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// How many times a save whose code another station took is run again.
constexpr int kTentativasCodigo = 5;

// Another station saved the same code, or drew the same branch counter,
// first.
bool codigoTomado(const std::exception& e)
{
    // A lock conflict counts as well as a duplicate key, since both can clear on a new attempt. An
    // exception that is not a database error gives a null cast and so false.
    const auto* erro = dynamic_cast<const db::EDatabaseError*>(&e);
    return erro
           && (erro->TemGds(db::gds::no_dup) || erro->TemGds(db::gds::unique_key_violation)
               || erro->EhConflitoDeBloqueio());
}

// The online store refused the product: its warning is the message shown.
class ERecusaEcommerce : public Exception {
public:
    using Exception::Exception;
};

}  // namespace

TConfirmacaoCadProd::TConfirmacaoCadProd(TContextoCadProd& Contexto, TGravacaoCadProd& Gravacao,
                                         const TRegistroCadProd& Registro, IRotinasConfirmacaoCadProd& Rotinas)
    : ctx_(Contexto), gravacao_(Gravacao), registro_(Registro), rotinas_(Rotinas)
{
}

// The result is that of the last pass run, so a related product that fails gives false even though
// its service is already saved.
bool TConfirmacaoCadProd::Confirma()
{
    bool gravou = false;
    if (ctx_.Estado.Inclusao()) {
        // A service's related product is a second save right after it.
        for (;;) {
            gravou = confirmaInclusao();
            // Order matters here: a failed save or a second pass ends the loop before the user is
            // asked, so at most one related product follows a service.
            if (!gravou || geraRelacionado_ || !PPerguntaProdutoRelacionado())
                break;
            geraRelacionado_ = true;
            codigoServico_.clear();
        }
        // Both are reset whatever the outcome, or the next inclusion would be treated as a related
        // product and linked to an old service.
        geraRelacionado_ = false;
        codigoServico_.clear();
        if (gravou)
            rotinas_.PExecutaOpcao();
    } else if (ctx_.Estado.Alteracao()) {
        gravou = confirmaAlteracao();
    }
    // These two run after failures too, not just after a save.
    rotinas_.PVisibilidadeAbasICMS();
    rotinas_.ConcluirConfirmacao();
    return gravou;
}

// Turns the service still on screen into the draft of its related product. The service's code must
// be read before CodProd is blanked, because the second save links the new product to it.
void TConfirmacaoCadProd::PPreparaProdutoRelacionado()
{
    IVisaoCadProd& v = ctx_.Visao;
    codigoServico_ = v.Texto(u"CodProd"_s).trimmed();
    v.DefinirTexto(u"CodProd"_s, {});
    v.DefinirTexto(u"TipoProd"_s, u"T"_s);
    v.DefinirTexto(u"CodGrupo"_s, u"001"_s);
    v.DefinirTexto(u"AliqISS"_s, {});
}

bool TConfirmacaoCadProd::ofereceProdutoRelacionado()
{
    const auto div = ParametrosDaConexao(ctx_.Conexao)->RetornaParaDiv(u"OFERECEPRODUTORELACIONADO"_s);
    return div && div->GetCampoInteger() == 1;
}

bool TConfirmacaoCadProd::PPerguntaProdutoRelacionado()
{
    // The setting and the type are tested first, so the question appears only for type "S" with
    // the option at 1.
    if (!ofereceProdutoRelacionado() || ctx_.Visao.Texto(u"TipoProd"_s).trimmed() != u"S"_s)
        return false;
    return TMessageUtil::Confirmar(u"Deseja gerar um produto relacionado a este serviço?"_s);
}

void TConfirmacaoCadProd::PGravaTipoServicoProduto(const QString& CodProd)
{
    // A blank service type is stored as "-1", so the row is defined in either case.
    const QString tipo = ctx_.Visao.Texto(u"CodTipoServico"_s).trimmed();
    TTiposervicoprodutoDao(ctx_.Conexao).DefineTipo(CodProd, tipo.isEmpty() ? u"-1"_s : tipo);
}

void TConfirmacaoCadProd::FGravaHistoricoDescricao(const QString& CodProd, const QString& Descricao,
                                                   const QString& DescricaoLida)
{
    // In the confirmation's transaction: one row per grade when the grade's
    // text is joined to the item's description.
    TRegistro0205BO(ctx_.Conexao).GravaRegistro0205(DescricaoLida, CodProd, Descricao);
}

// Runs inside the save's transaction and does nothing when the cost is unchanged. Unreadable or
// blank cost text counts as 0.
void TConfirmacaoCadProd::FGravaCustoAcougue(const QString& CodProd)
{
    try {
        // Comparing at four decimals ignores smaller differences: 10.00001 read and 10.00002 on
        // screen give the same text, so nothing is written.
        const double custo = formatoBR::lerNumero(ctx_.Visao.Texto(u"PrecoCusto"_s)).value_or(0);
        // Compared as the screen shows them, as decimal texts.
        if (formatoBR::numero(custo, 4, false) == formatoBR::numero(registro_.CustoLido(), 4, false))
            return;
        TProdutoDaoImpl produtos(ctx_.Conexao);
        if (produtos.VerificaProdutoBaixa(CodProd, u"Filho"_s)) {
            // The cost goes to the logged-in branch unless the billing parameter is "S", in which
            // case the branch is passed empty. Missing parameters count as not set.
            const auto parafat = ParametrosDaConexao(ctx_.Conexao)->RetornaParafat();
            const bool todas = parafat && parafat->GetPrecocustoint() == u"S"_s;
            const QString filial = todas ? QString() : ValoresLogin().FilialLogada;
            TCompprodDaoImpl(ctx_.Conexao).AtualizarPrecosCusto(CodProd, filial, custo, true);
        }
        // Runs for a changed cost even when the check above found nothing to update.
        rotinas_.AtualizaCustoLista(CodProd);
    } catch (const std::exception& e) {
        // The error is raised again with more context rather than shown here, so it leaves the
        // transaction's steps and the save is abandoned. An exception outside the EMovanta family
        // is labelled "Exception".
        const auto* m = dynamic_cast<const EMovanta*>(&e);
        db::RelancarComMensagem(u"Ocorreu um erro ao gravar os preços de custos da funcionalidade de açougue.\r"_s
                                    + MensagemDe(e) + u"\r"_s + QString::fromLatin1(m ? m->ClassName() : "Exception"),
                                e);
    }
}

// Unlike the cost update, a failure here is only shown: it is not passed on, and the alteration
// continues with its remaining steps.
void TConfirmacaoCadProd::FExcluiSkusInativos(const QString& CodProd)
{
    try {
        TEcom_produto_filhoDao(ctx_.Conexao).ExcluiSkusInativos(CodProd);
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(
            u"Ocorreu um erro ao excluir os registros deste produto na tabela Ecom_produto_fiho.\rErro: "_s
            + MensagemDe(e));
    }
}

// Shared last step of both transactions. The two parts are independent, and a missing parameter
// record switches its condition off; a product of type "S" still has its activity saved without
// one.
void TConfirmacaoCadProd::gravaServico(const QString& CodProd)
{
    const auto parametros = ParametrosDaConexao(ctx_.Conexao);
    const auto parafat = parametros->RetornaParafat();
    if (parafat && parafat->GetControleacougue() == u"S"_s)
        FGravaCustoAcougue(CodProd);
    const auto paranf = parametros->RetornaParanf();
    if (ctx_.Visao.Texto(u"TipoProd"_s).trimmed() == u"S"_s
        || (paranf && paranf->GetPermiteprodbaseissqn() == u"S"_s))
        rotinas_.GravaServicoAtividade(CodProd);
}

void TConfirmacaoCadProd::aposGravar(const QString& CodProd)
{
    // The copies elsewhere come once the product is kept here: their
    // failure leaves it saved and says so.
    try {
        // Both copies share one try, so if the first fails the second is skipped. The callers
        // carry on as after a successful save.
        rotinas_.PCopiaParaRemoto(CodProd);
        rotinas_.PGravaEspelhoMercadoria(CodProd);
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(u"O produto "_s + CodProd
                                    + u" foi gravado, mas ocorreu um erro depois da gravação:\r"_s
                                    + MensagemDe(e));
    }
}

bool TConfirmacaoCadProd::confirmaInclusao()
{
    IVisaoCadProd& v = ctx_.Visao;
    // The second pass changes fields after the user confirmed, so they are validated again before
    // anything is saved.
    if (geraRelacionado_) {
        PPreparaProdutoRelacionado();
        if (!rotinas_.FValidaCampos())
            return false;
    }
    // Taken after the related product's preparation, so that pass keeps a blank code. Each failure
    // path puts this text back on screen, so a retry starts from what was typed and not from a
    // code left by the failed attempt.
    const QString codigoDigitado = v.Texto(u"CodProd"_s);
    QString codigo;
    for (int tentativa = 1;; ++tentativa) {
        try {
            bool icmsPorEmpresa = false;
            bool usarLog = false;
            if (const auto paracad = ParametrosDaConexao(ctx_.Conexao)->RetornaParacad()) {
                icmsPorEmpresa = paracad->GetTributacaoicmsempresa() == u"S"_s;
                usarLog = paracad->GetUsarlog() == u"S"_s;
            }
            // Everything in this block is kept or dropped together. PGravaDados comes first
            // because it returns the code that all the later steps use.
            ctx_.Conexao->ExecutarEmTransacao([&] {
                codigo = gravacao_.PGravaDados();
                if (geraRelacionado_)
                    TProdutodetalheDao(ctx_.Conexao).DefineProdutoRelacionado(codigoServico_, codigo);
                if (icmsPorEmpresa)
                    rotinas_.PGravaTributIcmsEmpresa(codigo);
                PGravaTipoServicoProduto(codigo);
                if (usarLog)
                    PGravaMovLog(ctx_.Conexao, u"Produto"_s, codigo, u"I"_s, {});
                rotinas_.GravaGradesBaixar(codigo);
                // A refusal comes back as false, which alone would let the transaction finish;
                // throwing abandons the product already written above.
                if (!rotinas_.PGravaDadosAdicEcommerce(codigo))
                    throw ERecusaEcommerce(
                        u"Não é possível integrar produto com grade especial para loja virtual."_s);
                rotinas_.FGravaPrecosGrade(codigo);
                gravaServico(codigo);
            });
            break;
        } catch (const ERecusaEcommerce& e) {
            // This handler must stand before the general one, which would otherwise take the
            // refusal. It neither retries nor cancels the operation, so the inclusion stays open
            // for correction.
            v.DefinirTexto(u"CodProd"_s, codigoDigitado);
            TMessageUtil::MostrarAlerta(MensagemDe(e));
            return false;
        } catch (const std::exception& e) {
            // With a limit of 5, attempts 1 to 4 may be repeated and the fifth failure is
            // reported. Code mode 2 is excluded and reports a taken code at once.
            if (codigoTomado(e) && ctx_.Estado.ModoCodigoProduto != 2 && tentativa < kTentativasCodigo) {
                v.DefinirTexto(u"CodProd"_s, codigoDigitado);
                continue;
            }
            v.DefinirTexto(u"CodProd"_s, codigoDigitado);
            // Reached when no retry is left or the error is of another kind: the inclusion is
            // cancelled, unlike after a store refusal.
            rotinas_.PCancelaOperacao();
            for (const QString& controle :
                 {u"BbEstLocal"_s, u"CodLocal"_s, u"MostraLocal"_s, u"CodLocalizacao"_s, u"MostraLocalizacao"_s})
                v.Habilitar(controle, false);
            TMessageUtil::MostrarAlerta(u"Ocorreu um erro durante a inclusão no cadastro de produtos:\r"_s
                                        + MensagemDe(e));
            return false;
        }
    }
    aposGravar(codigo);
    // Asked only once the product is committed, so answering no leaves it saved.
    if (v.Visivel(u"btDadosECommerce"_s) && v.Habilitado(u"btDadosECommerce"_s)
        && TMessageUtil::Confirmar(u"Deseja informar os dados de E-Commerce para este produto?"_s))
        rotinas_.PAbreDadosEcommerce(true);
    TMessageUtil::MostrarInformacao(u"Código do produto "_s + v.Texto(u"Descricao"_s) + u" é "_s + codigo + u"."_s);
    return true;
}

// Saves an existing product in a single attempt. A failure returns before the grade changes are
// cleared or the screen is reset, so the user's work stays in place for another try.
bool TConfirmacaoCadProd::confirmaAlteracao()
{
    IVisaoCadProd& v = ctx_.Visao;
    const QString lida = registro_.DescricaoLida();
    QString codigo;
    try {
        bool icmsPorEmpresa = false;
        bool usarLog = false;
        if (const auto paracad = ParametrosDaConexao(ctx_.Conexao)->RetornaParacad()) {
            icmsPorEmpresa = paracad->GetTributacaoicmsempresa() == u"S"_s;
            usarLog = paracad->GetUsarlog() == u"S"_s;
        }
        ctx_.Conexao->ExecutarEmTransacao([&] {
            rotinas_.PGravaLogPrecos();
            const QString atual = v.Texto(u"CodProd"_s).trimmed();
            // An empty column list means the table does not exist in this database, and the
            // removal is skipped. It uses the code on screen because PGravaDados has not yet
            // returned one.
            if (rotinas_.GradeAlterada() && rotinas_.GradeRedefinida()
                && !ctx_.Conexao->ColunasDaTabela(u"ECOM_PRODUTO_FILHO"_s).isEmpty())
                FExcluiSkusInativos(atual);
            codigo = gravacao_.PGravaDados();
            if (icmsPorEmpresa)
                rotinas_.PGravaTributIcmsEmpresa(codigo);
            PGravaTipoServicoProduto(codigo);
            if (usarLog)
                rotinas_.PGravaLogAlteracaoPreco();
            rotinas_.GravaGradesBaixar(codigo);
            // Receives both the description read earlier and the one on screen, so the history can
            // tell what changed.
            FGravaHistoricoDescricao(codigo, v.Texto(u"Descricao"_s), lida);
            rotinas_.FGravaPrecosGrade(codigo);
            gravaServico(codigo);
        });
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(u"Ocorreu um erro durante a atualização do produto:\r"_s + MensagemDe(e));
        return false;
    }
    aposGravar(codigo);
    // Advice only, given after the commit. The loop stops at the first match, so two outgoing
    // fields marked "S" still give one message.
    if (v.Texto(u"SubsTrib"_s) == u"S"_s) {
        for (const QString& saida : {u"SubsTribSaida"_s, u"SubsTribSaidaPF"_s, u"SubsTribSaidaPFFora"_s,
                                     u"SubsTribSaidaReg1"_s, u"SubsTribSaidaReg2"_s})
            if (v.Texto(saida) == u"S"_s) {
                TMessageUtil::MostrarAlerta(u"Não é aconselhável cadastrar um produto informando substituição "
                                            u"tributária na entrada e na saída."_s);
                break;
            }
    }
    // Cleared only after a successful save, since the transaction above consults the changed
    // state.
    rotinas_.LimparGradesAlteradas();
    if (ctx_.Estado.RegistroCarregado) {
        rotinas_.VoltaCons();
    } else {
        rotinas_.PExecutaOpcao();
        rotinas_.PCamposNaoEnabled();
        // Enabled after PCamposNaoEnabled so that it cannot undo them; the tab is shown before the
        // focus moves to a field, ready for the next product.
        v.Habilitar(u"Referencia"_s, true);
        v.Habilitar(u"CodProd"_s, true);
        v.MostrarAba(u"DadosIniciais"_s);
        v.Focar(u"CodProd"_s);
    }
    return true;
}
