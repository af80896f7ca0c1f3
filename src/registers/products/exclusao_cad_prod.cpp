/*
 * Deletes a product after asking the user, or offers to deactivate it when it has movements.
 * PExclui drives the whole path: the question, the checks that forbid deletion, the movement
 * check, then exclui or desativa, and last the clearing of the screen and the follow-up. Both
 * writing methods do their local work in one transaction and turn to the secondary database only
 * after it. The benefit codes read by a deletion stay in codigosBeneficio_ until they are released
 * or another deletion replaces them.
 */
#include "registers/products/exclusao_cad_prod.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/funcoes/nome_classe.h"
#include "core/sessao/valores_login.h"
#include "model/impostos/beneficios/codigo_beneficio_controller.h"
#include "model/impostos/codigos/situacoes/csosn_por_produto_dao.h"
#include "model/impostos/difal/st_por_uf_dao.h"
#include "model/impostos/perfil/perfilimposto_controller.h"
#include "model/pedidos/itens/servicos/servico_codatividade.h"
#include "model/pedidos/kits/kitpadrao_dao.h"
#include "model/produto/cadastro/aplicacoes/prodaplic_dao.h"
#include "model/produto/cadastro/complementos/compprod_dao.h"
#include "model/produto/cadastro/detalhes/produtodetalhe_dao.h"
#include "model/produto/cadastro/produto_dao.h"
#include "model/produto/cadastro/tiposervicoproduto_dao.h"
#include "model/produto/grades/grades_produto_dao.h"
#include "model/produto/precos/precofilial_dao.h"
#include "model/produto/unidades/produnid_dao.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/paranf.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"
#include "registers/ecommerce/class_dados_adic_ecom.h"
#include "registers/products/banco_fiscal_cad_prod.h"
#include "registers/products/consultas_produtos_exclusao.h"
#include "registers/products/visao_cad_prod.h"
#include "registers/taxes/tribut_icms_empresa_dao.h"
#include "rotinas/conexao/parametros_da_conexao.h"
#include "rotinas/diarios/rotinas_diarios.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The switches of the parameters the deletion reads.
struct TChavesExclusaoCadProd {
    // These defaults also stand when a parameters record is missing: the optional step tied to the
    // switch is then left out.
    bool usarInteg = false;
    bool usarLog = false;
    bool eCommerce = false;
    bool icmsEmpresa = false;
    bool precoPorFilial = false;
    bool baseIssqn = false;
};

TChavesExclusaoCadProd chavesExclusao(TSQLConnection* Conexao)
{
    TChavesExclusaoCadProd c;
    const auto parametros = ParametrosDaConexao(Conexao);
    if (const auto paracad = parametros->RetornaParacad()) {
        c.usarInteg = paracad->GetUsarinteg() == u"S";
        c.usarLog = paracad->GetUsarlog() == u"S";
        c.eCommerce = paracad->GetHabilitaecommerce() == u"S";
        c.icmsEmpresa = paracad->GetTributacaoicmsempresa() == u"S";
    }
    if (const auto parafat = parametros->RetornaParafat())
        c.precoPorFilial = parafat->GetPrecoporfilial() == u"S";
    if (const auto paranf = parametros->RetornaParanf())
        c.baseIssqn = paranf->GetPermiteprodbaseissqn() == u"S";
    return c;
}

}  // namespace

TExclusaoCadProd::TExclusaoCadProd(TContextoCadProd& Contexto, TBancoFiscalCadProd& BancoFiscal,
                                   IRotinasExclusaoCadProd& Rotinas)
    : ctx_(Contexto), bancoFiscal_(BancoFiscal), rotinas_(Rotinas)
{
}

TExclusaoCadProd::~TExclusaoCadProd() = default;

void TExclusaoCadProd::PExclui(bool SemSeguimento)
{
    // A "no" at this point leaves the fields as they are and goes straight to the follow-up, while
    // the later refusals clear them first.
    if (!TMessageUtil::Perguntar(u"Confirma a exclusão deste produto?"_s)) {
        seguimento(SemSeguimento);
        return;
    }
    // The code is read once, before PCamposLimpa can empty the screen, so the checks and the write
    // work on the same value.
    const QString codigo = ctx_.Visao.Texto(u"CodProd"_s);
    bool movimentado = false;
    try {
        // A technical sheet or a purchase order forbids the deletion outright. Movements do not:
        // they only turn it into a deactivation, so they are looked up last.
        if (FProdutoEmFichaTecnica(codigo)) {
            TMessageUtil::MostrarInformacao(
                u"Este produto está cadastrado em uma ficha técnica. Não será permitido excluí-lo."_s);
            rotinas_.PCamposLimpa();
            seguimento(SemSeguimento);
            return;
        }
        if (FPossuiOrdemCompra(codigo)) {
            TMessageUtil::MostrarAlerta(u"Este produto está cadastrado em uma OC e não é permitido excluí-lo."_s);
            rotinas_.PCamposLimpa();
            seguimento(SemSeguimento);
            return;
        }
        movimentado = FMovimentado(codigo);
    } catch (const std::exception& e) {
        // A failed check deletes nothing and ends the option.
        TMessageUtil::MostrarAlerta(MensagemDe(e));
        return;
    }

    try {
        // The flag was settled before this block, so exactly one of the two writes can run.
        // Declining the deactivation writes nothing but still clears the screen.
        if (movimentado) {
            if (!TMessageUtil::Perguntar(u"Existem movimentos para este produto .\rDeseja desativá-lo?"_s)) {
                rotinas_.PCamposLimpa();
                seguimento(SemSeguimento);
                return;
            }
            desativa(codigo);
        } else {
            exclui(codigo);
        }
    } catch (const std::exception& e) {
        // Nothing of the deletion or deactivation is kept: the product
        // stays on screen in the mode.
        TMessageUtil::MostrarAlerta(u"Ocorreu um erro durante a desativação do produto:\r"_s + MensagemDe(e));
        return;
    }
    rotinas_.PCamposLimpa();
    seguimento(SemSeguimento);
}

void TExclusaoCadProd::seguimento(bool SemSeguimento)
{
    if (SemSeguimento)
        return;
    // A product that was brought on screen by consultation, search or navigation ends as if
    // cancelled; otherwise the current option is run again.
    if (ctx_.Estado.RegistroCarregado)
        rotinas_.BtCancelarClick();
    else
        rotinas_.PExecutaOpcao();
}

void TExclusaoCadProd::desativa(const QString& CodProd)
{
    TSQLConnection* cn = ctx_.Conexao;
    // The switches are read before the transaction starts, so what runs inside it depends on one
    // fixed set of values.
    const TChavesExclusaoCadProd chaves = chavesExclusao(cn);
    cn->ExecutarEmTransacao([&] {
        TProdutoDaoImpl(cn).DesativaProduto(CodProd);
        // The journal entry comes after the deactivation, as an alteration "A", so the row it
        // copies is already inactive. A deletion has to do this the other way round.
        if (chaves.usarInteg)
            PGravaMvIntegLinha(cn, u"Produto"_s, {{u"CODPROD"_s, CodProd}}, u"A"_s);
        // The log letter "D" sets a deactivation apart from the "E" that exclui writes.
        if (chaves.usarLog)
            PGravaMovLog(cn, u"Produto"_s, CodProd, u"D"_s, {});
        if (chaves.eCommerce) {
            TClassDadosAdicEcom ecommerce(cn);
            if (ecommerce.Existe(CodProd))
                ecommerce.Exclui(CodProd);
        }
        // The service's activity links go with the deactivation, or stay
        // with it.
        if (ctx_.Visao.Texto(u"TipoProd"_s) == u"S" || chaves.baseIssqn)
            rotinas_.PExcluiAtividadesServico();
    });
    // The secondary database gets the inactive product once it is kept.
    bancoFiscal_.PCopiaParaRemoto(CodProd);
}

void TExclusaoCadProd::exclui(const QString& CodProd)
{
    TSQLConnection* cn = ctx_.Conexao;
    const TChavesExclusaoCadProd chaves = chavesExclusao(cn);
    // Asked before any row is removed, so the answer reflects the product as it still stands.
    const bool perfilImposto = rotinas_.PossuiPerfilImposto();
    cn->ExecutarEmTransacao([&] {
        // The journal copies the row while it is still there.
        if (chaves.usarInteg)
            PGravaMvIntegLinha(cn, u"Produto"_s, {{u"CODPROD"_s, CodProd}}, u"E"_s);
        // These dependent rows go before the product's own row, so that a reference from them
        // cannot block its removal.
        TProdunidDao(cn).ExcluirDoProduto(CodProd);
        TProdutodetalheDao(cn).ExcluirDoProduto(CodProd);
        TCompprodDaoImpl(cn).ExcluirDoProduto(CodProd);
        TSTPorUFDao(cn).ExcluirDoProduto(CodProd);
        TTiposervicoprodutoDao(cn).ExcluirDoProduto(CodProd);
        // The service's activity links too: left behind, a later product
        // of the same code would take them over.
        TServico_codatividadeDao(cn).ExcluirDoProduto(CodProd);
        if (chaves.precoPorFilial)
            TPrecofilialDaoImpl(cn).Excluir(CodProd, ValoresLogin().FilialLogada);
        if (chaves.icmsEmpresa)
            TTributIcmsEmpresaDao(cn).Excluir(CodProd);
        if (perfilImposto)
            TPerfilImpostoController::getInstancia()->ExcluirItensProduto(CodProd);
        // The list is read inside the transaction, just before its codes are deleted, and replaces
        // any list held from an earlier deletion. The test below covers both no list and an empty
        // one.
        codigosBeneficio_ =
            TCodigoBeneficioController::get()->RetornaCodigosProduto(ValoresLogin().EstadoFilial, CodProd);
        if (codigosBeneficio_ && codigosBeneficio_->Count() > 0)
            TCodigoBeneficioController::get()->ExcluirCodigosBeneficio(codigosBeneficio_.get());
        // The grades go with the product: rows left behind would hang on a
        // code that a new product may take.
        grades::TGradesProdutoDao(cn).ExcluirTodas(CodProd);
        // The product's own row goes only now; steps that need to read it, such as the journal
        // copy, must stay above.
        TProdutoDaoImpl(cn).ExcluiProduto(CodProd);
        TProdaplicDao(cn).ExcluiDoProduto(CodProd);
        TKitpadraoDao(cn).ExcluirKit(CodProd);
        if (chaves.usarLog)
            PGravaMovLog(cn, u"Produto"_s, CodProd, u"E"_s, {});
        if (chaves.eCommerce) {
            // The store data are looked up first, so a product that was never given any skips the
            // delete.
            TClassDadosAdicEcom ecommerce(cn);
            if (ecommerce.Existe(CodProd))
                ecommerce.Exclui(CodProd);
        }
        if (!CodProd.isEmpty())
            TCSOSNPorProdutoDAO(cn).ExcluirPorProduto(CodProd);
    });
    // The secondary database loses the product once it is gone here.
    bancoFiscal_.PApagaRemoto(CodProd);
}

bool TExclusaoCadProd::FMovimentado()
{
    // For callers that have no code at hand: it takes the one on screen, while PExclui passes the
    // code it has already read.
    return FMovimentado(ctx_.Visao.Texto(u"CodProd"_s));
}

bool TExclusaoCadProd::FMovimentado(const QString& CodProd)
{
    TConsultasProdutosExclusao consultas(ctx_.Conexao);
    // Stock movement counts in any mode, but orders, incoming notes and other documents count only
    // in a deletion. A product with an order and no stock movement is therefore moved in mode "E"
    // and not moved in mode "A".
    if (consultas.PossuiMovimentoEstoque(CodProd))
        return true;
    if (!ctx_.Estado.Exclusao())
        return false;
    // The queries run one after another and stop at the first that finds something.
    return consultas.PossuiItemPedido(CodProd) || consultas.PossuiNotaEntrada(CodProd)
           || consultas.PossuiDocumentoEntradaSaida(CodProd);
}

bool TExclusaoCadProd::FProdutoEmFichaTecnica(const QString& CodProd)
{
    try {
        return TConsultasProdutosExclusao(ctx_.Conexao).ProdutoEmFichaTecnica(CodProd);
    } catch (const std::exception& e) {
        // The error is thrown again with the check's name in front and the class of the original
        // behind. In PExclui it reaches the first handler, which shows it and ends without
        // deleting.
        throw Exception(u"Houve um erro ao verificar se o produto selecionado está em alguma ficha técnica.\r"_s
                        + MensagemDe(e) + u"\r"_s + NomeClasseDe(e));
    }
}

bool TExclusaoCadProd::FPossuiOrdemCompra(const QString& CodProd)
{
    return TConsultasProdutosExclusao(ctx_.Conexao).PossuiOrdemCompra(CodProd);
}

void TExclusaoCadProd::PExcluiGrade()
{
    // Removes the grades of the code on screen without opening a transaction here, unlike the same
    // call inside exclui.
    grades::TGradesProdutoDao(ctx_.Conexao).ExcluirTodas(ctx_.Visao.Texto(u"CodProd"_s));
}

void TExclusaoCadProd::PLiberaCodigosBeneficio()
{
    // With no list held this has no effect, so it can be called whether or not a deletion has run.
    codigosBeneficio_.reset();
}
