#include "registers/products/confirmacao_cad_prod.h"

#include "core/db/erro_banco.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/funcoes/relogio.h"
#include "model/produto/cadastro/detalhes/produtodetalhe_dao.h"
#include "model/produto/cadastro/tiposervicoproduto_dao.h"
#include "params/gerais/paracad.h"
#include "params/gerais/paradiv.h"
#include "params/parametros_bo.h"
#include "registers/products/gravacao_cad_prod.h"
#include "registers/products/visao_cad_prod.h"
#include "registers/taxes/registro_0205.h"
#include "registers/taxes/registro_0205_dao.h"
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
    const auto* erro = dynamic_cast<const db::EDatabaseError*>(&e);
    return erro
           && (erro->TemGds(db::gds::no_dup) || erro->TemGds(db::gds::unique_key_violation)
               || erro->EhConflitoDeBloqueio());
}

}  // namespace

TConfirmacaoCadProd::TConfirmacaoCadProd(TContextoCadProd& Contexto, TGravacaoCadProd& Gravacao,
                                         IRotinasConfirmacaoCadProd& Rotinas)
    : ctx_(Contexto), gravacao_(Gravacao), rotinas_(Rotinas)
{
}

bool TConfirmacaoCadProd::Confirma()
{
    bool gravou = false;
    if (ctx_.Estado.Inclusao()) {
        // A service's related product is a second save right after it.
        for (;;) {
            gravou = confirmaInclusao();
            if (!gravou || geraRelacionado_ || !PPerguntaProdutoRelacionado())
                break;
            geraRelacionado_ = true;
            codigoServico_.clear();
        }
        geraRelacionado_ = false;
        codigoServico_.clear();
        if (gravou)
            rotinas_.PExecutaOpcao();
    } else if (ctx_.Estado.Alteracao()) {
        gravou = confirmaAlteracao();
    }
    rotinas_.PVisibilidadeAbasICMS();
    rotinas_.ConcluirConfirmacao();
    return gravou;
}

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
    if (!ofereceProdutoRelacionado() || ctx_.Visao.Texto(u"TipoProd"_s).trimmed() != u"S"_s)
        return false;
    return TMessageUtil::Confirmar(u"Deseja gerar um produto relacionado a este serviço?"_s);
}

void TConfirmacaoCadProd::PGravaTipoServicoProduto(const QString& CodProd)
{
    const QString tipo = ctx_.Visao.Texto(u"CodTipoServico"_s).trimmed();
    TTiposervicoprodutoDao(ctx_.Conexao).DefineTipo(CodProd, tipo.isEmpty() ? u"-1"_s : tipo);
}

void TConfirmacaoCadProd::FGravaHistoricoDescricao(const QString& CodProd, const QString& Descricao,
                                                   const QString& DescricaoLida)
{
    if (Descricao.trimmed() == DescricaoLida.trimmed())
        return;
    const QDate hoje = relogio::hoje();
    if (hoje.day() == hoje.daysInMonth())
        return;
    TRegistro_0205Dao dao(ctx_.Conexao);
    const QDate referencia = dao.RetornaDataUltimaAlteracao(CodProd);
    if (referencia.isValid() && referencia.year() == hoje.year() && referencia.month() == hoje.month()) {
        // A second change in the month only moves the end of the month's row.
        dao.AtualizarDataFim(CodProd, hoje, QDate(hoje.year(), hoje.month(), 1),
                             QDate(hoje.year(), hoje.month(), hoje.daysInMonth()));
        return;
    }
    TRegistro_0205 registro;
    registro.SetCodprod(CodProd);
    registro.SetDescr_ant_item(DescricaoLida);
    registro.SetDt_ini(referencia);
    registro.SetDt_fim(hoje);
    dao.Inserir(registro);
}

void TConfirmacaoCadProd::aposGravar(const QString& CodProd)
{
    // The copies elsewhere come once the product is kept here: their
    // failure leaves it saved and says so.
    try {
        rotinas_.PCopiaParaRemoto(CodProd);
        rotinas_.PGravaEspelhoMercadoria(CodProd);
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(u"O produto "_s + CodProd + u" foi gravado, mas ocorreu um erro depois da gravação:\r"_s
                                    + MensagemDe(e));
    }
}

bool TConfirmacaoCadProd::confirmaInclusao()
{
    IVisaoCadProd& v = ctx_.Visao;
    if (geraRelacionado_)
        PPreparaProdutoRelacionado();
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
                rotinas_.FGravaPrecosGrade(codigo);
            });
            break;
        } catch (const std::exception& e) {
            if (codigoTomado(e) && ctx_.Estado.ModoCodigoProduto != 2 && tentativa < kTentativasCodigo) {
                v.DefinirTexto(u"CodProd"_s, codigoDigitado);
                continue;
            }
            v.DefinirTexto(u"CodProd"_s, codigoDigitado);
            rotinas_.PCancelaOperacao();
            TMessageUtil::MostrarAlerta(u"Ocorreu um erro durante a inclusão no cadastro de produtos:\r"_s + MensagemDe(e));
            return false;
        }
    }
    aposGravar(codigo);
    TMessageUtil::MostrarInformacao(u"Código do produto "_s + v.Texto(u"Descricao"_s) + u" é "_s + codigo + u"."_s);
    return true;
}

bool TConfirmacaoCadProd::confirmaAlteracao()
{
    IVisaoCadProd& v = ctx_.Visao;
    const QString lida = rotinas_.DescricaoLida();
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
            codigo = gravacao_.PGravaDados();
            if (icmsPorEmpresa)
                rotinas_.PGravaTributIcmsEmpresa(codigo);
            PGravaTipoServicoProduto(codigo);
            if (usarLog)
                rotinas_.PGravaLogAlteracaoPreco();
            rotinas_.GravaGradesBaixar(codigo);
            FGravaHistoricoDescricao(codigo, v.Texto(u"Descricao"_s), lida);
            rotinas_.FGravaPrecosGrade(codigo);
        });
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(u"Ocorreu um erro durante a atualização do produto:\r"_s + MensagemDe(e));
        return false;
    }
    aposGravar(codigo);
    rotinas_.LimparGradesAlteradas();
    if (ctx_.Estado.RegistroCarregado) {
        rotinas_.VoltaCons();
    } else {
        rotinas_.PExecutaOpcao();
        rotinas_.PCamposNaoEnabled();
        v.Habilitar(u"Referencia"_s, true);
        v.Habilitar(u"CodProd"_s, true);
        v.MostrarAba(u"DadosIniciais"_s);
        v.Focar(u"CodProd"_s);
    }
    return true;
}
