/*
 * Keeps the list of tax profiles linked to the product on screen and fills tax data from a
 * partner's service. A code that is typed, picked or returned by the partner is loaded into
 * perfil_, filiais_ and operacoes_, checked against the links already held, and then copied into
 * perfis_, which the grid mirrors. Links live in memory until FGravaPerfisImpostoProduto replaces
 * the product's stored ones. The flag aberta_ tells an opened list from one not yet loaded, and
 * carregada_ keeps the page from loading twice. The private routines wrap failures in an Exception
 * with their own context.
 */
#include "registers/products/perfis_imposto_cad_prod.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "access/sessao/sessao.h"
#include "core/funcoes/message_util.h"
#include "core/texto/rotinas_numero.h"
#include "model/impostos/parceiros/parceiro_tributario.h"
#include "model/impostos/parceiros/parceiro_tributario_bo.h"
#include "model/impostos/perfil/perfilimposto.h"
#include "model/impostos/perfil/perfilimposto_controller.h"
#include "model/impostos/perfil/perfilimposto_filial.h"
#include "model/impostos/perfil/perfilimposto_itens.h"
#include "model/impostos/perfil/perfilimposto_operacao.h"
#include "model/impostos/perfil/perfilimposto_tributacao.h"
#include "model/impostos/perfil/perfilimposto_tributacao_uf.h"
#include "model/produto/cadastro/produto_dao.h"
#include "params/faturamento/cdoperc.h"
#include "params/parametros_bo.h"
#include "refdata/filiais/filiais.h"
#include "refdata/filiais/filiais_dao.h"
#include "registers/products/consultas_produtos_federais.h"
#include "registers/products/estado_cad_prod.h"
#include "registers/products/visao_cad_prod.h"
#include "registers/taxes/parceiro/api_tributaria_controller.h"
#include "registers/taxes/parceiro/api_tributaria_service.h"
#include "registers/taxes/parceiro/json_envio_parceiro.h"
#include "registers/taxes/parceiro/json_retorno_parceiro.h"

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kPerfGrade = u"dbgPerfilImposto"_s;
const QString kPerfCodigo = u"edtCodPerfilImposto"_s;
const QString kPerfDescricao = u"edtPerfilImposto"_s;
const QChar kPerfAspas = u'"';

}  // namespace

TPerfisImpostoCadProd::TPerfisImpostoCadProd(TContextoCadProd& Contexto, IRotinasPerfisImpostoCadProd& Rotinas)
    : ctx_(Contexto), rotinas_(Rotinas)
{
}

TPerfisImpostoCadProd::~TPerfisImpostoCadProd() = default;

// Focus returns to the code so that another profile can be typed at once; the refusals and a
// successful link both end here.
void TPerfisImpostoCadProd::limpaEdits()
{
    ctx_.Visao.DefinirTexto(kPerfCodigo, QString());
    ctx_.Visao.DefinirTexto(kPerfDescricao, QString());
    ctx_.Visao.Focar(kPerfCodigo);
}

// Rebuilds the whole grid from perfis_ in list order, so a grid row number is also the index into
// perfis_. The deletion and the double click rely on this, so it must run after each change to the
// list.
void TPerfisImpostoCadProd::mostraGrade()
{
    QList<TLinhaGradeCadProd> linhas;
    for (const TPerfilVinculadoCadProd& p : perfis_)
        linhas << TLinhaGradeCadProd{{u"ID_PerfilImposto"_s, QString::number(p.Id)},
                                     {u"Descricao"_s, p.Descricao},
                                     {u"Ativo"_s, p.Ativo ? u"Sim"_s : u"Não"_s}};
    ctx_.Visao.DefinirLinhas(kPerfGrade, linhas);
}

// --- the page's controls ------------------------------------------------------

void TPerfisImpostoCadProd::edtCodPerfilImpostoChange()
{
    // The description belongs to the code that was there before; it stays blank until the new code
    // is looked up.
    ctx_.Visao.DefinirTexto(kPerfDescricao, QString());
}

void TPerfisImpostoCadProd::edtCodPerfilImpostoExit()
{
    // Leaving the field by mouse or another key searches nothing, so the user can walk away from
    // an empty code without the selection screen opening.
    if (!ctx_.Estado.SaiuComEnter())
        return;
    PBuscaPerfilImposto();
    // The next field must not act on this Enter.
    ctx_.Estado.TeclaPressionada = Qt::Key_Clear;
}

// With a blank code the selection screen is offered first, and a cancelled choice leaves the code
// blank, which ends in the alert. With a code, typed or picked, the profile is loaded just to show
// its description; linking it is left to btnAddPerfilImpostoClick, which loads it again.
void TPerfisImpostoCadProd::PBuscaPerfilImposto()
{
    IVisaoCadProd& v = ctx_.Visao;
    if (v.Texto(kPerfCodigo).trimmed().isEmpty()) {
        if (const auto escolhido = rotinas_.PesquisarPerfilImposto()) {
            v.DefinirTexto(kPerfCodigo, QString::number(escolhido->first));
            v.DefinirTexto(kPerfDescricao, escolhido->second);
        }
        if (v.Texto(kPerfCodigo).trimmed().isEmpty()) {
            TMessageUtil::MostrarAlerta(u"Perfil de Imposto não encontrado."_s);
            limpaEdits();
            return;
        }
    }
    const QString codigo = v.Texto(kPerfCodigo).trimmed();
    // Text that is not an integer, such as "12A", is looked up as id 0 instead of being converted.
    perfil_ = TPerfilImpostoController::getInstancia()->RetornaPerfil(FEhInteiro(codigo) ? codigo.toInt() : 0);
    if (perfil_) {
        v.DefinirTexto(kPerfDescricao, perfil_->GetDescricao());
    } else {
        TMessageUtil::MostrarAlerta(u"Nenhum Perfil de Imposto encontrado para o código informado."_s);
        limpaEdits();
    }
}

void TPerfisImpostoCadProd::btnAddPerfilImpostoClick()
{
    // FAdicionaPerfilImposto reports refusals by itself but throws on failures; those end here as
    // an alert.
    try {
        if (ctx_.Estado.Editando())
            FAdicionaPerfilImposto();
        rotinas_.PVisibilidadeAbasICMS(false);
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(MensagemDe(e));
    }
}

// Takes the link of the current row out of the list after a confirmation. Nothing is deleted from
// the database here: the change is stored when FGravaPerfisImpostoProduto runs.
void TPerfisImpostoCadProd::dbgPerfilImpostoExcluir()
{
    const TEstadoCadProd& e = ctx_.Estado;
    if (e.Consulta() || e.Exclusao() || e.Mostrado())
        return;
    const int linha = ctx_.Visao.LinhaAtual(kPerfGrade);
    // The grid may have no current row, and the index is used on perfis_ below, so it is checked
    // against the list first.
    if (linha < 0 || linha >= perfis_.size())
        return;
    const QString pergunta = u"Deseja tirar o vínculo entre a tributação "_s + kPerfAspas + perfis_[linha].PerfilImposto
                             + kPerfAspas + u" e o \r"_s + u"produto "_s + kPerfAspas
                             + ctx_.Visao.Texto(u"Descricao"_s) + kPerfAspas + u"?"_s;
    if (!TMessageUtil::Confirmar(pergunta))
        return;
    // The link goes with its branches and operation types.
    perfis_.removeAt(linha);
    mostraGrade();
    // Without any link left, the loaded profile data is dropped too and the ICMS pages are
    // switched back, the opposite of the false passed when a profile is added.
    if (perfis_.isEmpty()) {
        PLimpaPerfisImposto();
        rotinas_.PVisibilidadeAbasICMS(true);
    }
}

void TPerfisImpostoCadProd::dbgPerfilImpostoDblClick()
{
    const int linha = ctx_.Visao.LinhaAtual(kPerfGrade);
    if (linha >= 0 && linha < perfis_.size() && perfis_[linha].Id > 0)
        rotinas_.MostrarPerfilImposto(perfis_[linha].Id);
}

// Leaving the grid leads on to the price page, but just when that page is visible; otherwise the
// focus is left alone.
void TPerfisImpostoCadProd::dbgPerfilImpostoSaida()
{
    if (ctx_.Visao.Visivel(u"Precos"_s)) {
        ctx_.Visao.MostrarAba(u"Precos"_s);
        ctx_.Visao.Focar(u"CodFabric"_s);
    }
}

void TPerfisImpostoCadProd::btnCadPerfilImpostoClick()
{
    rotinas_.PCursorEspera(true);
    // Id 0 stands for no particular profile; the double click on the grid passes only ids above 0.
    rotinas_.MostrarPerfilImposto(0);
    rotinas_.PCursorEspera(false);
}

void TPerfisImpostoCadProd::tabPerfilImpostoShow()
{
    // The stored links are read at the first showing. A second load would throw away links added
    // or removed since then and not yet saved.
    if (carregada_)
        return;
    // Emptied before loading because PMostraPerfisImposto appends to the list.
    PLimpaPerfisImposto();
    rotinas_.FCarregaPerfisImposto();
    // Set after the load, so a load that throws is tried again the next time the page shows.
    carregada_ = true;
}

// --- routines -------------------------------------------------------------------

bool TPerfisImpostoCadProd::FAdicionaPerfilImposto()
{
    // Links the profile whose code is in the edit. The answer is true only when a link was added;
    // false means that the user has already been told why, and a failure is thrown.
    IVisaoCadProd& v = ctx_.Visao;
    const QString codigo = v.Texto(kPerfCodigo).trimmed();
    if (codigo.isEmpty()) {
        TMessageUtil::MostrarAlerta(u"Código do Perfil de Imposto não pode ficar em branco."_s);
        v.Focar(kPerfCodigo);
        return false;
    }
    try {
        TPerfilImpostoController* controller = TPerfilImpostoController::getInstancia();
        const int id = FEhInteiro(codigo) ? codigo.toInt() : 0;
        // The three members are the hand-over to the next steps: the duplicate check reads
        // filiais_ and operacoes_, and the inclusion copies all three into perfis_.
        perfil_ = controller->RetornaPerfil(id);
        filiais_ = controller->RetornaFiliais(id);
        operacoes_ = controller->RetornaOperacoes(id);
        // A code without a profile links nothing and says so.
        if (!perfil_) {
            TMessageUtil::MostrarAlerta(u"Nenhum Perfil de Imposto encontrado para o código informado."_s);
            limpaEdits();
            return false;
        }
        if (!filiais_ || !operacoes_) {
            limpaEdits();
            TMessageUtil::MostrarAlerta(u"Não foram encontrados os dados da filial e/ou tipos de operação \rpara o "
                                        u"código do Perfil de Imposto informado."_s);
            return false;
        }
        // Must come before the inclusion: once the profile is in perfis_, the check would find its
        // own id there and refuse it. The check shows its own alert and clears the edits.
        if (!FValidaPerfilImpostoDuplicado(perfil_->GetId()))
            return false;
        PIncluiPerfilImpostoGrade();
        limpaEdits();
        return true;
    } catch (const std::exception& e) {
        throw Exception(u"Falha ao gravar os dados do Perfil de Imposto: "_s + MensagemDe(e));
    }
}

// Refuses a profile in two steps: first when its id is already in the list, then when the query
// finds a linked profile in conflict over the operation types and branches loaded in operacoes_
// and filiais_. Those two must therefore hold the data of the profile being added. True means it
// may be linked.
bool TPerfisImpostoCadProd::FValidaPerfilImpostoDuplicado(int Id)
{
    // With nothing linked there is nothing to collide with, so the query is spared.
    if (perfis_.isEmpty())
        return true;
    try {
        QList<int> vinculados;
        for (const TPerfilVinculadoCadProd& p : perfis_) {
            if (p.Id == Id) {
                TMessageUtil::MostrarAlerta(u"Perfil de Imposto já está vinculado a este produto."_s);
                limpaEdits();
                return false;
            }
            // Gathered in the same pass as the id check; the list is complete only if no duplicate
            // ended the loop.
            vinculados << p.Id;
        }
        QStringList operacoes;
        if (operacoes_) {
            for (const TPerfilimposto_operacao* o : operacoes_->Itens())
                operacoes << o->GetCodoper();
        }
        QStringList filiais;
        if (filiais_) {
            for (const TPerfilimposto_filial* f : filiais_->Itens())
                filiais << f->GetCodempresa();
        }
        TConsultasProdutosFederais consultas(ctx_.Conexao);
        // Compares with the links held in perfis_, including those not yet saved, because their
        // ids are passed in.
        const auto conflito = consultas.PerfilConflitante(vinculados, operacoes, filiais);
        if (!conflito)
            return true;
        const QString q(kPerfAspas);
        QString descOperacao;
        // Just for the message: an operation type that is not found leaves the description blank
        // and the refusal stands.
        if (const std::unique_ptr<TCdoperc> oper = TParametrosBO::getInstancia(ctx_.Conexao)->BuscaCdoperc(conflito->CodOper))
            descOperacao = oper->GetDescricao().trimmed();
        TMessageUtil::MostrarAlerta(u"O tipo de operação "_s + q + conflito->CodOper + u" - "_s + descOperacao
                                    + q + u" já está vinculado a \r"_s + u"este produto através do Perfil de Imposto "_s
                                    + q + QString::number(conflito->Id) + u" - "_s + conflito->Descricao + q
                                    + u".\r"_s + u"\r"_s + u"Não será permitido vincular ao produto mais de um "_s
                                    + u"Perfil de Imposto \r"_s + u"que contenha o mesmo tipo de operação "_s
                                    + u"e filial."_s);
        limpaEdits();
        return false;
    } catch (const std::exception& e) {
        throw Exception(u"Houve um erro ao validar o perfil de imposto.\r"_s + MensagemDe(e));
    }
}

// Appends the new entry that incluiFiliais and incluiOperacoes then fill through perfis_.last(),
// so it has to run before them.
void TPerfisImpostoCadProd::incluiCabecalho()
{
    try {
        TPerfilVinculadoCadProd p;
        p.Id = perfil_->GetId();
        p.Descricao = perfil_->GetDescricao();
        p.Ativo = perfil_->GetAtivo();
        // The label used in the deletion question: id 12 with description "Bebidas" gives "12 -
        // Bebidas".
        p.PerfilImposto = QString::number(p.Id) + u" - "_s + p.Descricao;
        perfis_ << p;
        // The profile is consumed here. A second PIncluiPerfilImpostoGrade without a new load then
        // stops at its first test instead of adding the profile twice.
        perfil_.reset();
    } catch (const std::exception& e) {
        throw Exception(u"Falha buscar os dados do cabeçalho do Perfil de Imposto. "_s + MensagemDe(e));
    }
}

void TPerfisImpostoCadProd::incluiFiliais()
{
    try {
        if (!filiais_)
            return;
        TFiliaisDao dao(ctx_.Conexao);
        for (const TPerfilimposto_filial* f : filiais_->Itens()) {
            TPerfilVinculadoCadProd::Filial linha{f->GetCodempresa(), {}};
            // A branch that is not found is still listed, with its code and a blank name.
            if (const std::unique_ptr<TFiliais> filial = dao.Busca(f->GetCodempresa()))
                linha.NomeEmpresa = filial->GetNomeempresa();
            perfis_.last().Filiais << linha;
        }
    } catch (const std::exception& e) {
        throw Exception(u"Falha buscar os dados da Filial do Perfil de Imposto. "_s + MensagemDe(e));
    }
}

// Copies the loaded operation types into the last entry of perfis_. An operation type missing from
// the parameters keeps its codes and the profile's CST, CSOSN and CFOP, with the descriptive
// fields left blank.
void TPerfisImpostoCadProd::incluiOperacoes()
{
    try {
        if (!operacoes_)
            return;
        TParametrosBO* parametros = TParametrosBO::getInstancia(ctx_.Conexao);
        for (const TPerfilimposto_operacao* o : operacoes_->Itens()) {
            TPerfilVinculadoCadProd::Operacao linha;
            linha.CodOper = o->GetCodoper();
            if (const std::unique_ptr<TCdoperc> oper = parametros->BuscaCdoperc(o->GetCodoper())) {
                linha.TipoOperacao = oper->GetDescricao();
                // Each Nop text holds two codes with one separator at index 4: "5102/6102" gives
                // "5102" and "6102". The second argument of mid is a length, so mid(5, 9) takes up
                // to nine characters from index 5.
                linha.CFOP1 = oper->GetNop().mid(0, 4);
                linha.CFOP2 = oper->GetNop().mid(5, 9);
                linha.CFOP3 = oper->GetNop2().mid(0, 4);
                linha.CFOP4 = oper->GetNop2().mid(5, 9);
                // The first three codes bring their own slash and blank ones are skipped; the
                // fourth is added after the loop without one. "5102/6102" and "5405/6404" become
                // "5102/6102/5405/6404".
                for (const QString* c : {&linha.CFOP1, &linha.CFOP2, &linha.CFOP3}) {
                    if (!c->trimmed().isEmpty())
                        linha.CFOPOperacao += *c + u"/"_s;
                }
                linha.CFOPOperacao += linha.CFOP4;
            }
            linha.CST = o->GetCst();
            linha.CSOSN = o->GetCsosn();
            linha.CFOPItem = o->GetCfop();
            perfis_.last().Operacoes << linha;
        }
    } catch (const std::exception& e) {
        throw Exception(u"Falha ao buscar os dados da Operação do Perfil de Imposto. "_s + MensagemDe(e));
    }
}

// Turns the loaded profile into an entry of perfis_ and redraws the grid. It does nothing when
// perfil_ is null, which lets PMostraPerfisImposto call it for an id without a profile.
void TPerfisImpostoCadProd::PIncluiPerfilImpostoGrade()
{
    if (!perfil_)
        return;
    aberta_ = true;
    // The order matters: the header creates the entry, and the other two write to the last one.
    incluiCabecalho();
    incluiFiliais();
    incluiOperacoes();
    mostraGrade();
    if (!perfis_.isEmpty())
        ctx_.Visao.DefinirLinhaAtual(kPerfGrade, 0);
}

void TPerfisImpostoCadProd::PLimpaPerfisImposto()
{
    // An emptied list stands open: "no link" then is the product's answer.
    aberta_ = true;
    perfis_.clear();
    // The loaded data goes as well, so a profile looked up earlier cannot be linked to the next
    // product.
    perfil_.reset();
    filiais_.reset();
    operacoes_.reset();
    mostraGrade();
}

// Rebuilds the list from the product's stored links. It appends, so the caller clears the list
// first, and it runs no duplicate check, since that belongs to adding a new link. True when the
// list ends with at least one link.
bool TPerfisImpostoCadProd::PMostraPerfisImposto(const TColPerfilimposto_itens& Itens)
{
    TPerfilImpostoController* controller = TPerfilImpostoController::getInstancia();
    // Set even when Itens is empty: the product's links have been read, and there are none.
    aberta_ = true;
    for (const TPerfilimposto_itens* item : Itens.Itens()) {
        const int id = item->GetId_perfilimposto();
        perfil_ = controller->RetornaPerfil(id);
        filiais_ = controller->RetornaFiliais(id);
        operacoes_ = controller->RetornaOperacoes(id);
        PIncluiPerfilImpostoGrade();
    }
    // perfil_ was already consumed by each inclusion; these two still hold the last profile's
    // data.
    filiais_.reset();
    operacoes_.reset();
    return !perfis_.isEmpty();
}

bool TPerfisImpostoCadProd::FGravaPerfisImpostoProduto()
{
    return FGravaPerfisImpostoProduto(ctx_.Visao.Texto(u"CodProd"_s).trimmed());
}

// Writes the list as the product's links. False is not a failure: it says that the product ends
// without links, while a failure is thrown.
bool TPerfisImpostoCadProd::FGravaPerfisImpostoProduto(const QString& CodProd)
{
    const QString codigo = CodProd.trimmed();
    try {
        TPerfilImpostoController* controller = TPerfilImpostoController::getInstancia();
        if (perfis_.isEmpty()) {
            // An empty list deletes the stored links, and the deletion is asked for only if the
            // product is known to have some.
            if (rotinas_.PossuiPerfilImposto())
                controller->ExcluirItensProduto(codigo);
            return false;
        }
        TColPerfilimposto_itens itens;
        for (const TPerfilVinculadoCadProd& p : perfis_) {
            auto item = std::make_unique<TPerfilimposto_itens>();
            item->SetId_perfilimposto(p.Id);
            item->SetCodprod(codigo);
            // release() hands over the raw pointer, so the unique_ptr no longer frees the item.
            itens.Adicionar(item.release());
        }
        controller->GravarItensProduto(codigo, itens, true);
        return true;
    } catch (const std::exception& e) {
        throw Exception(u"Falha ao gravar os dados do(s) Perfi(s) de Imposto. "_s + MensagemDe(e));
    }
}

bool TPerfisImpostoCadProd::ProdutoTemPerfilImposto(const QString& CodProd) const
{
    // A blank code, as in a product not yet numbered, answers false without asking the controller.
    return !CodProd.trimmed().isEmpty() && TPerfilImpostoController::getInstancia()->ProdutoTemPerfil(CodProd.trimmed());
}

// Tells whether a linked profile has, for the state of the session's branch, a line whose CST ends
// in 10, 30, 60 or 70.
bool TPerfisImpostoCadProd::PerfilComSTNoEstadoDaFilial() const
{
    const QString uf = TSessao::get()->RetornaFilial()->GetEstado().trimmed();
    bool achou = false;
    porLinhaUF([&](const TPerfilimposto_tributacao_uf& l) {
        // Skips the first character and compares the two after it: "060" gives "60" and matches,
        // while a bare two-digit "60" gives "0" and does not.
        const QString fim = l.GetCst().trimmed().mid(1, 2);
        if (l.GetUf().trimmed() == uf && (fim == u"10" || fim == u"30" || fim == u"60" || fim == u"70"))
            achou = true;
        return achou;
    });
    return achou;
}

// Walks the state lines of every linked profile, through each of its taxations, until Linha
// answers true. Profiles or taxations without data are skipped. The controller is asked once per
// profile and once per taxation, so stopping early saves queries.
void TPerfisImpostoCadProd::porLinhaUF(const std::function<bool(const TPerfilimposto_tributacao_uf&)>& Linha) const
{
    TPerfilImpostoController* controller = TPerfilImpostoController::getInstancia();
    for (const TPerfilVinculadoCadProd& p : perfis_) {
        const std::unique_ptr<TColPerfilimposto_tributacao> tributacoes = controller->RetornaTributacoes(p.Id);
        if (!tributacoes)
            continue;
        for (const TPerfilimposto_tributacao* t : tributacoes->Itens()) {
            const auto ufs = controller->RetornaTributacoesUF(p.Id, t->GetId());
            if (!ufs)
                continue;
            for (const TPerfilimposto_tributacao_uf* uf : ufs->Itens()) {
                if (Linha(*uf))
                    return;
            }
        }
    }
}

bool TPerfisImpostoCadProd::FPerfisComCSOSN(const QString& Csosn) const
{
    bool achou = false;
    // The assignment is meant: it stores the result and also returns it, so the walk stops at the
    // first match and achou cannot be overwritten by a later line. Csosn itself is not trimmed, so
    // it must come without spaces.
    porLinhaUF([&](const TPerfilimposto_tributacao_uf& l) { return achou = l.GetCsosn().trimmed() == Csosn; });
    return achou;
}

// --- the tax partner ---------------------------------------------------------------

void TPerfisImpostoCadProd::PRemoveZerosEsquerda(const QString& Texto, QString& Resultado)
{
    // "000123" becomes "123", and a text made only of zeros becomes empty.
    Resultado = Texto;
    while (Resultado.startsWith(u'0'))
        Resultado.remove(0, 1);
}

void TPerfisImpostoCadProd::btnAjudaTributosClick()
{
    // The 7 characters in this text are the minimum tested in btnIntegTributClick; change both
    // together.
    TMessageUtil::MostrarInformacao(
        u"A integração tributária se utiliza da Referência ou da Descrição do produto para ser efetuada.\r"
        u"Dê preferência à referência: com ela a identificação do produto no parceiro é mais precisa.\r"
        u"Sem referência, a descrição é usada; informe ao menos 7 caracteres.\r"
        u"Descrições parciais trazem mais produtos para escolher: por exemplo, \"REFRIGERANTE COLA\" em vez de "
        u"\"REFRIGERANTE COLA LATA 350ML\"."_s);
}

// Chooses how the product is identified to the partner. A reference, or a product the query
// reports as internal, goes straight to the integration. Otherwise the description is searched
// first, and the product found there supplies the reference.
void TPerfisImpostoCadProd::btnIntegTributClick()
{
    IVisaoCadProd& v = ctx_.Visao;
    rotinas_.PCursorEspera(true);
    bool interno = false;
    try {
        TConsultasProdutosFederais consultas(ctx_.Conexao);
        interno = consultas.InternoIntegracaoTributaria(v.Texto(u"CodProd"_s).trimmed(),
                                                       TSessao::get()->RetornaFilial()->GetCodempresa());
    } catch (...) {
        // The wait cursor has to be restored on this path too, before the failure goes on to the
        // caller.
        rotinas_.PCursorEspera(false);
        throw;
    }
    rotinas_.PCursorEspera(false);
    if (!ctx_.Estado.Editando())
        return;
    const QString referencia = v.Texto(u"Referencia"_s).trimmed();
    const QString descricao = v.Texto(u"Descricao"_s).trimmed();
    if (!referencia.isEmpty() || interno) {
        PIntegracaoTributaria();
    } else if (!descricao.isEmpty()) {
        // Counted after trimming: "COLA" has 4 characters and is refused, with the focus sent to
        // the description.
        if (descricao.size() < 7) {
            TMessageUtil::MostrarAlerta(
                u"Para realizar a consulta por descrição é necessário informar no mínimo 7 caracteres."_s);
            v.Focar(u"Descricao"_s);
        } else if (FPesquisaProdutoParceiro()) {
            PIntegracaoTributaria();
        }
    } else {
        TMessageUtil::MostrarAlerta(
            u"Atenção. Não foram informadas a referência nem a descrição do produto.\rInforme um dos dois para "
            u"efetuar a integração tributária.\rDê preferência à referência ou utilize descrições parciais para "
            u"pesquisar por elas."_s);
    }
}

// Searches the partner by description and puts the chosen product's code in the reference field.
// True means that the integration can go on with it.
bool TPerfisImpostoCadProd::FPesquisaProdutoParceiro()
{
    TJSONEnvioPesquisa pedido;
    pedido.cnpj = TSessao::get()->RetornaFilial()->GetCgc().trimmed();
    pedido.descricao = ctx_.Visao.Texto(u"Descricao"_s).trimmed();
    pedido.parceiro = QString::number(
        TParceiroTributarioBO::getInstancia(ctx_.Conexao)->RetornaParceiroTributario().GetCodigo_Parceiro_Tributario());
    const std::unique_ptr<TJSONRetornoPesquisa> resposta =
        TAPITributariaService::getInstancia(ctx_.Conexao)->PesquisarProdutos(pedido);
    // Stays -1 when there is no answer or an empty one. A single product is taken without asking,
    // and several are offered to the user, whose cancelling ends the search without a message.
    int escolhido = -1;
    if (resposta && resposta->produtos.Count() == 1) {
        escolhido = 0;
    } else if (resposta && resposta->produtos.Count() > 1) {
        const std::optional<int> pick = rotinas_.EscolherProdutoParceiro(*resposta);
        if (!pick)
            return false;
        escolhido = *pick;
    }
    // The negative test comes first and covers a null resposta, so the pointer is not dereferenced
    // in that case.
    if (escolhido < 0 || escolhido >= resposta->produtos.Count()) {
        TMessageUtil::MostrarInformacao(u"Não foram encontrados produtos no parceiro."_s);
        return false;
    }
    QString referencia;
    PRemoveZerosEsquerda(resposta->produtos.GetItem(escolhido).codParceiro.trimmed(), referencia);
    ctx_.Visao.DefinirTexto(u"Referencia"_s, referencia);
    return true;
}

// Asks the partner for the product's tax profile, links the profile that comes back and fills the
// classification, CEST and revenue nature on screen. Nothing on screen changes until the answer
// reports success.
void TPerfisImpostoCadProd::PIntegracaoTributaria()
{
    IVisaoCadProd& v = ctx_.Visao;
    TFiliais* filial = TSessao::get()->RetornaFilial();
    if (filial->GetCaracteristica_Tributaria() == 99) {
        TMessageUtil::MostrarInformacao(u"Característica tributária da filial não foi configurada.\rNão será "
                                        u"possível realizar a Integração Tributária."_s);
        return;
    }
    // A missing NCM is only a warning; the integration goes on.
    if (v.Texto(u"MostraClassific"_s).trimmed().isEmpty())
        TMessageUtil::MostrarInformacao(
            u"A identificação da tributação do item sem o NCM pode ser prejudicada pelo Parceiro Tributário."_s);
    // Taken before the returned profile is linked, since afterwards the list would no longer be
    // empty. A list not yet opened gives false, because its emptiness says nothing about the
    // product.
    ctx_.Estado.PerfilVinculadoIntegracao = aberta_ && perfis_.isEmpty();

    TJSONDestinatario destinatario;
    destinatario.ufs << filial->GetEstado().trimmed();
    const QString codOper =
        TParceiroTributarioBO::getInstancia(ctx_.Conexao)->RetornaParceiroTributario().GetCodOper();
    // Only the first code of the pair is sent, "5102" out of "5102/6102"; an operation type
    // without one sends an empty text.
    destinatario.cfop =
        TParametrosBO::getInstancia(ctx_.Conexao)->RetornaNopCdoperc(codOper).value_or(QString()).left(4);
    destinatario.caracTrib = filial->GetCaracteristica_Tributaria();
    destinatario.finalidade = 0;
    destinatario.simplesNacional = filial->GetRegimetributario().trimmed() == u"S";
    const QString cst00 = v.Texto(u"CodTribut00"_s).trimmed();
    // The origin is the first digit of the tax code: "160" gives 1. A disabled or blank field
    // gives 0.
    destinatario.origem = v.Habilitado(u"CodTribut00"_s) && !cst00.isEmpty() ? cst00.left(1).toInt() : 0;
    destinatario.substIcms = false;

    QString codigo = v.Texto(u"CodProd"_s).trimmed();
    // A product without a code yet is sent under the next free number, padded to six digits: a
    // highest code of 41 gives "000042". It serves the request and is not written to the screen.
    if (codigo.isEmpty())
        codigo = QString::number(TProdutoDaoImpl(ctx_.Conexao).RetornaMaiorCodigo() + 1).rightJustified(6, u'0');
    if (!ctx_.Estado.Editando())
        return;
    TConsultaPerfilImpostoRetorno retorno;
    TAPITributariaController::get(ctx_.Conexao)
        ->PConsultaPerfilImposto(destinatario, {codigo}, QString(), false, {v.Texto(u"Referencia"_s).trimmed()},
                                 {v.Texto(u"Descricao"_s).trimmed()}, true, false, retorno);
    if (!retorno.Sucesso) {
        TMessageUtil::MostrarInformacao(u"Não foi possível realizar a integração tributária. Motivo: "_s
                                        + retorno.Mensagem);
        return;
    }
    // FAdicionaPerfilImposto reads the code from this edit, so it must be filled first.
    v.DefinirTexto(kPerfCodigo, QString::number(retorno.IdPerfilImposto));
    FAdicionaPerfilImposto();
    // Without this, the first showing of the profile page would clear the list and reload the
    // stored links, losing the one just added.
    carregada_ = true;
    rotinas_.PVisibilidadeAbasICMS(false);
    // A blank classification keeps what is on screen, while the CEST below is overwritten even by
    // a blank one.
    if (!retorno.CodClasFis.trimmed().isEmpty())
        v.DefinirTexto(u"CodClasFis"_s, retorno.CodClasFis.trimmed());
    v.DefinirTexto(u"CodCEST"_s, retorno.CodCEST.trimmed());
    if (!retorno.CodCEST.trimmed().isEmpty())
        rotinas_.FBuscaCEST(retorno.CodCEST.trimmed());
    if (!retorno.CodNatReceita.trimmed().isEmpty()) {
        v.DefinirTexto(u"CodNat"_s, retorno.CodNatReceita.trimmed());
        // Marks Enter as the last key before the two revenue nature routines run, the reverse of
        // the Key_Clear set in edtCodPerfilImpostoExit.
        ctx_.Estado.TeclaPressionada = Qt::Key_Return;
        rotinas_.PCarregaNaturezaReceita();
        rotinas_.FValidaNatReceita();
    }
    TMessageUtil::MostrarInformacao(
        u"Integração tributária realizada.\rDados tributários e perfil de imposto atualizados."_s);
}
