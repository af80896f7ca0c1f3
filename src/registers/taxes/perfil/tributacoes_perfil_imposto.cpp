/*
 * Drives the tab where the taxations of a tax profile are chosen, loaded, edited, deleted and
 * listed: one standard taxation and, when configured, specific ones per fiscal classification,
 * market segment or both. PControlaModoTributacao sets the sub-mode and PDefineTipoTributacao the
 * type; FCarregaImpostos then opens the taxation for them and FConfirmaTributacao validates and
 * writes it. The set lives in memory: linhas_ holds the data, vinculadas_ the grid rows, and
 * impostos_ the tax fields and per-state rows, tied by the taxation's ID. PMostraTributacoes fills
 * the set from the model and PPreencheTributacoes builds the model back.
 */
#include "registers/taxes/perfil/tributacoes_perfil_imposto.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "model/impostos/codigos/classificacao/cadsegm.h"
#include "model/impostos/codigos/classificacao/clasfisc.h"
#include "model/impostos/perfil/perfilimposto_controller.h"
#include "model/impostos/perfil/perfilimposto_itens.h"
#include "model/produto/cadastro/produto.h"
#include "params/faturamento/perfilimposto_config.h"
#include "params/parametros_bo.h"
#include "registers/taxes/perfil/estado_perfil_imposto.h"
#include "registers/taxes/perfil/impostos_tributacao_perfil.h"
#include "registers/taxes/perfil/porta_perfil_imposto.h"
#include "registers/taxes/perfil/visao_perfil_imposto.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// The lookup combos are addressed by code, not by the text they show: Texto and DefinirTexto on
// cmbNCM and cmbSegmento carry the same code as the edit beside them, which lets the click and
// change handlers copy one into the other.
const QString kTribTipo = u"cmbTipoTributacao"_s;
const QString kTribClasFiscal = u"edtCodClasFiscal"_s;
const QString kTribNCM = u"cmbNCM"_s;
const QString kTribSegmento = u"edtCodSegmento"_s;
const QString kTribCmbSegmento = u"cmbSegmento"_s;
const QString kTribVinculadas = u"dbgTiposTributacoesVinculadas"_s;
const QString kTribInfo = u"lblDuploClique"_s;
const QString kTribAbaTributacoes = u"Tributações"_s;
// Part of the data as well as of the display: PGravaTributacaoGeral stores this dash in the unused
// code column of a linked row, and FExcluiTributacao compares against it to find that row. To that
// search, a dash and an empty code are different.
const QString kTribTraco = u"-"_s;

}  // namespace

// Keeps references to the four collaborators, so they must outlive this object. The mode and
// access level are read from Estado; the configuration flags and FalhaTributacao are written back
// to it.
TTributacoesPerfilImposto::TTributacoesPerfilImposto(IVisaoPerfilImposto& Visao, TEstadoPerfilImposto& Estado,
                                                     IImpostosTributacaoPerfil& Impostos, IPortaPerfilImposto& Porta)
    : visao_(Visao), estado_(Estado), impostos_(Impostos), porta_(Porta)
{
}

TTributacoesPerfilImposto::~TTributacoesPerfilImposto() = default;

// These texts also identify a type: PDefineTipoTributacao, FValidaTipoTributacao and the grid's
// double click compare combo items and rows with them. Take a type's text from here, since a
// differing literal would not be recognised and would fall back to Padrao.
QString TTributacoesPerfilImposto::TextoTipo(int Tipo)
{
    switch (Tipo) {
    case Classificacao:
        return u"Classificação fiscal"_s;
    case Segmento:
        return u"Segmento de mercado"_s;
    case Ambos:
        return u"Classificação fiscal/Segmento de mercado"_s;
    default:
        return u"Padrão"_s;
    }
}

// ------------------------------------------------------------------ lookups

void TTributacoesPerfilImposto::CarregarClassificacoes()
{
    // The cache and the combo list are rebuilt from the same rows. A null collection leaves both
    // empty, after which ncmDe finds no code and FValidaClassificacao rejects whatever is typed.
    classificacoes_.clear();
    QList<QPair<QString, QString>> lista;
    if (auto col = TPerfilImpostoController::getInstancia()->RetornaClassificacoesFiscais()) {
        for (const TClasfisc* c : col->Itens()) {
            // Rows without an NBM code are dropped, so ncmDe returns a non-empty text for every
            // cached classification. The checks rely on that when they take an empty ncmDe to mean
            // "not registered".
            if (c->GetCodclasfis().trimmed().isEmpty() || c->GetCodnbm().trimmed().isEmpty())
                continue;
            classificacoes_ << TClassificacao{c->GetCodclasfis().trimmed(), c->GetCodnbm().trimmed(),
                                              c->GetCodigoncm().trimmed(), static_cast<double>(c->GetAliqipi())};
            lista << qMakePair(c->GetCodclasfis().trimmed(), c->GetCodigoncm().trimmed());
        }
    }
    visao_.DefinirLista(kTribNCM, lista);
    recarregarClassificacoes_ = false;
}

// Same scheme as the classifications: a segment without a description is left out, so an empty
// descricaoSegmento means that the code is unknown, not that its name is blank.
void TTributacoesPerfilImposto::CarregarSegmentos()
{
    segmentos_.clear();
    QList<QPair<QString, QString>> lista;
    if (auto col = TPerfilImpostoController::getInstancia()->RetornaSegmentos()) {
        for (const TCadsegm* s : col->Itens()) {
            if (s->GetCodsegmento().trimmed().isEmpty() || s->GetDescricao().trimmed().isEmpty())
                continue;
            segmentos_ << TSegmento{s->GetCodsegmento().trimmed(), s->GetDescricao().trimmed()};
            lista << qMakePair(s->GetCodsegmento().trimmed(), s->GetDescricao().trimmed());
        }
    }
    visao_.DefinirLista(kTribCmbSegmento, lista);
    recarregarSegmentos_ = false;
}

// Falls back to the NBM code when the classification has no NCM. An unknown code gives an empty
// text, which callers use as the existence test. The comparison is exact, so "12" does not find
// "0012"; FValidaClassificacao pads the code first.
QString TTributacoesPerfilImposto::ncmDe(const QString& CodClasFiscal) const
{
    for (const TClassificacao& c : classificacoes_)
        if (c.CodClasFis == CodClasFiscal)
            return c.CodNCM.isEmpty() ? c.CodNBM : c.CodNCM;
    return {};
}

// 0 stands both for an unknown classification and for one whose IPI rate is zero. FCarregaImpostos
// treats the two alike and sets no rate.
double TTributacoesPerfilImposto::aliqIPIDe(const QString& CodClasFiscal) const
{
    for (const TClassificacao& c : classificacoes_)
        if (c.CodClasFis == CodClasFiscal)
            return c.AliqIPI;
    return 0;
}

QString TTributacoesPerfilImposto::descricaoSegmento(const QString& CodSegmento) const
{
    for (const TSegmento& s : segmentos_)
        if (s.CodSegmento == CodSegmento)
            return s.Descricao;
    return {};
}

QString TTributacoesPerfilImposto::classificacao() const
{
    return visao_.Texto(kTribClasFiscal).trimmed();
}

QString TTributacoesPerfilImposto::segmento() const
{
    return visao_.Texto(kTribSegmento).trimmed();
}

// Does nothing unless porta_ reports itself active and the control is enabled and visible. Callers
// can therefore try a control without checking its state, and the focus simply stays where it was.
void TTributacoesPerfilImposto::focar(const QString& Controle)
{
    if (porta_.Ativa() && visao_.Habilitado(Controle) && visao_.Visivel(Controle))
        visao_.Focar(Controle);
}

// ------------------------------------------------------------ configuration

void TTributacoesPerfilImposto::lerConfiguracao()
{
    // A missing configuration counts as both options off, which leaves the standard taxation as
    // the sole type. A failed read is rethrown with its context instead of being taken for "off".
    try {
        auto config = TParametrosBO::getInstancia()->RetornaPerfilImpostoConfig();
        estado_.UsaClassificacao = config && config->GetUsaclassificacaofiscal();
        estado_.UsaSegmento = config && config->GetUsasegmento();
    } catch (const std::exception& e) {
        throw Exception(u"Falha ao retornar dados de utilização da classificação fiscal e \rdo segmento de mercado "
                        u"do Perfil de Imposto. \r\r"_s +
                        MensagemDe(e));
    }
}

// Both flags are stored because PDefineTipoTributacao later calls aplicarHabilitacao alone and
// needs them. HabilitaDefinicao opens the choice of type and codes, HabilitaImpostos the tax
// fields: (true, false) is the choosing stage, (false, true) the editing of a taxation already
// settled.
void TTributacoesPerfilImposto::PHabilitaTributacao(bool HabilitaDefinicao, bool HabilitaImpostos)
{
    lerConfiguracao();
    habilitaDefinicao_ = HabilitaDefinicao;
    habilitaImpostos_ = HabilitaImpostos;
    const bool cls = estado_.UsaClassificacao;
    const bool seg = estado_.UsaSegmento;
    visao_.Mostrar(u"pnlTipoTributacao"_s, cls || seg);
    visao_.Mostrar(u"pnlBotoesTributacao"_s, cls || seg);
    QString titulo = u"Descrição da Tributação"_s;
    QString info = u"Duplo clique para acessar a tributação padrão."_s;
    if (cls && seg) {
        titulo = u"Descrição da Tributação (Padrão/NCM/Segmento de Mercado)"_s;
        info =
            u"Duplo clique sobre o registro desejado para acessar as tributações definidas a tributação padrão, "
            u"classificação fiscal e/ou segmento de mercado."_s;
    } else if (cls) {
        titulo = u"Descrição da Tributação (Padrão/NCM)"_s;
        info = u"Duplo clique sobre o registro desejado para acessar as tributações definidas a tributação padrão "
               u"e/ou classificação fiscal."_s;
    } else if (seg) {
        titulo = u"Descrição da Tributação (Padrão/Segmento de Mercado)"_s;
        info = u"Duplo clique sobre o registro desejado para acessar as tributações definidas a tributação padrão "
               u"e/ou segmento de mercado."_s;
    }
    // The column numbers match the order of the values built in mostrarVinculadas and the cases of
    // the title-click sort. A hidden column keeps its number, so the three places must change
    // together.
    visao_.DefinirColuna(kTribVinculadas, 0, u"Tipo da Tributação"_s, true);
    visao_.DefinirColuna(kTribVinculadas, 1, u"Classificação Fiscal"_s, cls);
    visao_.DefinirColuna(kTribVinculadas, 2, u"Segmento"_s, seg);
    visao_.DefinirColuna(kTribVinculadas, 3, titulo, true);
    visao_.DefinirTexto(kTribInfo, info);
    aplicarHabilitacao();
    impostos_.Habilitar(HabilitaImpostos);
}

void TTributacoesPerfilImposto::aplicarHabilitacao()
{
    const bool def = habilitaDefinicao_;
    // The combo opens only when it offers more than the standard item. This counts the items
    // already in it, so PPreencheTiposTributacao has to run before the type can be enabled.
    const bool tipoCombo = def && visao_.Itens(kTribTipo).size() > 1;
    visao_.Habilitar(u"lblTipoTributacao"_s, tipoCombo);
    visao_.Habilitar(kTribTipo, tipoCombo);
    visao_.Habilitar(u"btnCarregaImpostos"_s, def);
    const bool editando = subModo_ == Incluir || subModo_ == Alterar;
    // A code field opens when three things agree: the definition is open, the current type uses
    // that code and the configuration enables it. FValidaClassificacao takes a locked field as
    // valid, so this also decides what gets checked later.
    const bool cls = def && (tipo_ == Classificacao || tipo_ == Ambos) && estado_.UsaClassificacao;
    for (const QString& c : {u"lblClasFiscal"_s, kTribClasFiscal, kTribNCM})
        visao_.Habilitar(c, cls);
    visao_.Habilitar(u"btnCadClasFiscal"_s, cls && editando);
    const bool seg = def && (tipo_ == Segmento || tipo_ == Ambos) && estado_.UsaSegmento;
    for (const QString& c : {u"lblSegmento"_s, kTribSegmento, kTribCmbSegmento})
        visao_.Habilitar(c, seg);
    visao_.Habilitar(u"btnCadSegmento"_s, seg && editando);
    // The segment also counts when its fields are locked but filled, as when a loaded segment
    // taxation is altered and PHabilitaTributacao(false, true) has closed them.
    impostos_.MostrarICMSUFDest(seg || (!visao_.Texto(kTribCmbSegmento).isEmpty() && !segmento().isEmpty()));
}

// The standard type goes in first, so it is index 0. The other positions shift with the
// configuration: Segmento is item 1 without classifications and item 2 with them, which is why
// later code compares texts and not indexes.
void TTributacoesPerfilImposto::PPreencheTiposTributacao()
{
    lerConfiguracao();
    QStringList itens{TextoTipo(Padrao)};
    if (estado_.UsaClassificacao)
        itens << TextoTipo(Classificacao);
    if (estado_.UsaSegmento)
        itens << TextoTipo(Segmento);
    if (estado_.UsaClassificacao && estado_.UsaSegmento)
        itens << TextoTipo(Ambos);
    visao_.DefinirItens(kTribTipo, itens);
}

// Index -1 (nothing chosen) and index 0 both give Padrao; FValidaTipoTributacao tells them apart.
// Codes that the new type does not use are cleared, since FCarregaImpostos passes both codes to
// PMostraTributacao and a leftover one would make it search for the wrong pair.
void TTributacoesPerfilImposto::PDefineTipoTributacao(bool SaidaComEnter)
{
    const int indice = visao_.Indice(kTribTipo);
    int tipo = Padrao;
    if (indice > 0) {
        const QString texto = visao_.Texto(kTribTipo);
        for (int t : {Classificacao, Segmento, Ambos})
            if (texto.compare(TextoTipo(t), Qt::CaseInsensitive) == 0)
                tipo = t;
    }
    tipo_ = tipo;
    if (tipo_ == Padrao || tipo_ == Segmento) {
        visao_.DefinirTexto(kTribClasFiscal, {});
        visao_.DefinirIndice(kTribNCM, -1);
    }
    if (tipo_ == Padrao || tipo_ == Classificacao) {
        visao_.DefinirTexto(kTribSegmento, {});
        visao_.DefinirIndice(kTribCmbSegmento, -1);
    }
    aplicarHabilitacao();
    // Runs after aplicarHabilitacao, which decides the same thing from enabled or filled fields,
    // so here the type has the last word.
    impostos_.MostrarICMSUFDest(tipo_ == Segmento || tipo_ == Ambos);
    // Deleting the standard taxation is refused as soon as the type is left with Enter. The combo
    // goes back to index -1, which FValidaTipoTributacao rejects even though tipo_ is still
    // Padrao.
    if (tipo_ == Padrao && SaidaComEnter && subModo_ == Excluir) {
        TMessageUtil::MostrarAlerta(u"Não será permitido excluir a tributação \"Padrão\" do Perfil de Imposto."_s);
        visao_.DefinirIndice(kTribTipo, -1);
        focar(kTribTipo);
    }
}

// ----------------------------------------------------------------- sub-modes

void TTributacoesPerfilImposto::PControlaModoTributacao(int SubModo)
{
    // Stored before anything else, because PHabilitaTributacao below reaches aplicarHabilitacao,
    // which reads subModo_ to decide whether the two register buttons are enabled.
    subModo_ = SubModo;
    const int modo = estado_.Modo;
    const int nivel = estado_.Nivel;
    const bool editando = modo == TEstadoPerfilImposto::Inclusao || modo == TEstadoPerfilImposto::Alteracao;
    const bool config = estado_.UsaEspecificas();
    visao_.Habilitar(u"btnIncluirImposto"_s, SubModo == Nenhum && editando && nivel >= 2);
    visao_.Habilitar(u"btnAlterarImposto"_s, SubModo == Nenhum && editando && nivel >= 2);
    visao_.Habilitar(u"btnExcluirImposto"_s, SubModo == Nenhum && editando && nivel == 3);
    visao_.Habilitar(u"btnConsultarImposto"_s,
                     SubModo == Nenhum && (editando || modo == TEstadoPerfilImposto::Consulta) && nivel >= 1);
    // Both ranges rely on the order Incluir, Alterar, Excluir, Consultar: consulting can be
    // cancelled but has nothing to confirm.
    visao_.Habilitar(u"btnConfirmarImposto"_s, SubModo >= Incluir && SubModo <= Excluir);
    visao_.Habilitar(u"btnCancelarImposto"_s, SubModo >= Incluir && SubModo <= Consultar);
    // With specific taxations in use, OK and Cancel are locked while a taxation is being included,
    // altered or deleted. Nenhum unlocks Cancel and, by the mode, OK; Consultar gives back OK
    // alone.
    if (config) {
        visao_.Habilitar(u"btnOK"_s, false);
        visao_.Habilitar(u"btnCancelar"_s, false);
    }
    const bool okPerfil = modo >= TEstadoPerfilImposto::Inclusao && modo <= TEstadoPerfilImposto::Exclusao;
    switch (SubModo) {
    case Nenhum:
        visao_.DefinirPainel(1, {});
        PHabilitaTributacao(false, false);
        tipo_ = Padrao;
        visao_.Habilitar(u"btnOK"_s, okPerfil);
        visao_.Habilitar(u"btnCancelar"_s, true);
        carregada_ = false;
        atual_ = -1;
        PLimpaTributacao();
        visao_.MostrarAba(kTribAbaTributacoes);
        if (config) {
            visao_.Mostrar(kTribInfo, !vinculadas_.isEmpty());
            focar(u"btnIncluirImposto"_s);
        } else if (porta_.Ativa()) {
            impostos_.FocarAliqIPI();
        }
        break;
    case Incluir:
        if (config) {
            visao_.DefinirPainel(1, u"Incluir tributação padrão ou específica."_s);
            PHabilitaTributacao(true, false);
            focar(kTribTipo);
        } else {
            // Without specific taxations there is nothing to choose: the standard item is selected
            // and the tax fields open at once, with no pass through FCarregaImpostos.
            visao_.DefinirIndice(kTribTipo, 0);
            PHabilitaTributacao(false, true);
        }
        break;
    case Alterar:
        visao_.DefinirPainel(1, u"Alterar tributação padrão ou específica."_s);
        // A taxation already loaded, for example by a double click on the grid, goes straight to
        // editing with its type and codes locked. Otherwise the user first picks the type and
        // codes, and FCarregaImpostos loads the taxation.
        if (carregada_) {
            PHabilitaTributacao(false, true);
            impostos_.TravarST();
            visao_.Habilitar(kTribTipo, false);
            visao_.Habilitar(u"btnAlterarImposto"_s, false);
            visao_.Habilitar(u"btnConfirmarImposto"_s, editando);
            if (porta_.Ativa())
                impostos_.FocarAliqIPI();
        } else {
            PHabilitaTributacao(true, false);
            focar(kTribTipo);
        }
        break;
    case Excluir:
        visao_.DefinirPainel(1, u"Excluir tributação específica."_s);
        // With a taxation loaded the deletion starts at once, and FExcluiTributacao calls this
        // method again with Nenhum before it returns. Code added after this switch must not assume
        // that the sub-mode is still SubModo.
        if (carregada_) {
            FExcluiTributacao();
        } else {
            PHabilitaTributacao(true, false);
            focar(kTribTipo);
        }
        break;
    case Consultar:
        if (config)
            visao_.DefinirPainel(1, u"Consultar tributação padrão ou específica."_s);
        visao_.Habilitar(u"btnOK"_s, okPerfil);
        PHabilitaTributacao(config, false);
        if (config)
            focar(kTribTipo);
        visao_.Habilitar(kTribVinculadas, true);
        break;
    default:
        break;
    }
}

// Resets the entry fields and the selection (atual_, carregada_) but not linhas_ or vinculadas_,
// so it can run between operations without losing confirmed taxations. LimparConjuntos is what
// empties the set.
void TTributacoesPerfilImposto::PLimpaTributacao()
{
    visao_.DefinirIndice(kTribTipo, -1);
    tipo_ = Padrao;
    visao_.DefinirTexto(kTribClasFiscal, {});
    visao_.DefinirIndice(kTribNCM, -1);
    visao_.DefinirTexto(kTribSegmento, {});
    visao_.DefinirIndice(kTribCmbSegmento, -1);
    impostos_.Limpar();
    impostos_.MostrarICMSUFDest(false);
    carregada_ = false;
    atual_ = -1;
}

void TTributacoesPerfilImposto::LimparConjuntos()
{
    // The per-state rows are dropped together with the taxations whose IDs they carry. atual_ is
    // an index into linhas_, so it has to be reset along with the list.
    linhas_.clear();
    vinculadas_.clear();
    impostos_.LimparUF();
    carregada_ = false;
    atual_ = -1;
    mostrarVinculadas();
}

void TTributacoesPerfilImposto::mostrarVinculadas()
{
    QList<QStringList> grade;
    // Covers the rows of type Ambos that PMostraTributacoes builds with an empty code when the
    // lookup does not know it.
    const auto ou = [](const QString& v) { return v.isEmpty() ? kTribTraco : v; };
    for (const TLinhaVinculada& v : vinculadas_)
        grade << QStringList{v.TipoTributacao, ou(v.CodClasFiscal), ou(v.CodSegmento), v.DescricaoTributacao};
    visao_.DefinirGrade(kTribVinculadas, grade);
}

// ---------------------------------------------------------------- the set

int TTributacoesPerfilImposto::IdAtual() const
{
    // 0 means that there is no current taxation. The IDs that PGravaTributacaoGeral hands out
    // start at 1, so the two cannot be confused for rows created here.
    return atual_ >= 0 && atual_ < linhas_.size() ? linhas_[atual_].Dados.GetId() : 0;
}

bool TTributacoesPerfilImposto::temPadrao() const
{
    for (const TLinhaTributacao& l : linhas_)
        if (l.Dados.GetPadrao())
            return true;
    return false;
}

// Two empty codes ask for the standard taxation, found by its flag. Otherwise both codes must
// match: ("0012", "") finds the row of classification 0012 alone, not the one that joins 0012 with
// segment 001. Returns -1 when nothing matches.
int TTributacoesPerfilImposto::localizar(const QString& CodClasFiscal, const QString& CodSegmento) const
{
    for (int i = 0; i < linhas_.size(); ++i) {
        const TPerfilimposto_tributacao& d = linhas_[i].Dados;
        if (CodClasFiscal.isEmpty() && CodSegmento.isEmpty()) {
            if (d.GetPadrao())
                return i;
        } else if (d.GetCodClassificacaoFiscal().trimmed() == CodClasFiscal &&
                   d.GetCodSegmento().trimmed() == CodSegmento && !d.GetPadrao()) {
            return i;
        }
    }
    return -1;
}

// Answers for the current tipo_ and not just for the arguments, so the type must be set first. A
// classification alone and the same classification with a segment may coexist: under
// Classificacao, "0012" duplicates the row ("0012", "") but not ("0012", "001").
bool TTributacoesPerfilImposto::FTributacaoExiste(const QString& CodClasFiscal, const QString& CodSegmento) const
{
    for (const TLinhaTributacao& l : linhas_) {
        const QString cls = l.Dados.GetCodClassificacaoFiscal().trimmed();
        const QString seg = l.Dados.GetCodSegmento().trimmed();
        if (CodClasFiscal.isEmpty() && CodSegmento.isEmpty()) {
            if (l.Dados.GetPadrao())
                return true;
        } else if (tipo_ == Classificacao) {
            if (cls == CodClasFiscal && seg.isEmpty())
                return true;
        } else if (tipo_ == Segmento) {
            if (seg == CodSegmento && cls.isEmpty())
                return true;
        } else if (tipo_ == Ambos) {
            if (!CodClasFiscal.isEmpty() && !CodSegmento.isEmpty() && cls == CodClasFiscal && seg == CodSegmento)
                return true;
        }
    }
    return false;
}

// The selection is dropped before the search, so a failed search leaves nothing loaded and
// FExcluiTributacao then refuses to act instead of deleting the taxation shown before.
bool TTributacoesPerfilImposto::PMostraTributacao(const QString& CodClasFiscal, const QString& CodSegmento)
{
    carregada_ = false;
    atual_ = -1;
    const int i = localizar(CodClasFiscal, CodSegmento);
    if (i < 0) {
        if (CodClasFiscal.isEmpty() && CodSegmento.isEmpty()) {
            TMessageUtil::MostrarAlerta(u"Tributação padrão não encontrada."_s);
            focar(kTribTipo);
        } else {
            TMessageUtil::MostrarAlerta(u"Tributação não encontrada para os filtros informados."_s);
            focar(CodClasFiscal.isEmpty() ? kTribSegmento : kTribClasFiscal);
        }
        return false;
    }
    const TLinhaTributacao& l = linhas_[i];
    if (l.Dados.GetPadrao()) {
        if (visao_.Indice(kTribTipo) != 0)
            visao_.DefinirIndice(kTribTipo, 0);
        visao_.Habilitar(kTribTipo, false);
        visao_.Habilitar(u"btnCarregaImpostos"_s, false);
    }
    atual_ = i;
    impostos_.Mostrar(l.Dados);
    // From here on PControlaModoTributacao skips the choosing stage: Alterar goes on to edit this
    // taxation and Excluir to delete it.
    carregada_ = true;
    return true;
}

bool TTributacoesPerfilImposto::FValidaTipoTributacao()
{
    const int indice = visao_.Indice(kTribTipo);
    // tipo_ is Padrao also when nothing is selected, so the index has to confirm it: -1 is
    // rejected, 0 with the standard text is accepted.
    const bool valido = tipo_ == Padrao ? indice == 0 && visao_.Texto(kTribTipo) == TextoTipo(Padrao) : indice > 0;
    if (!valido) {
        TMessageUtil::MostrarAlerta(u"Selecione o tipo da tributação desejado."_s);
        focar(kTribTipo);
        return false;
    }
    if ((tipo_ == Classificacao || tipo_ == Ambos) && classificacao().isEmpty()) {
        TMessageUtil::MostrarAlerta(u"Selecione a classificação fiscal desejada."_s);
        focar(kTribClasFiscal);
        return false;
    }
    if ((tipo_ == Segmento || tipo_ == Ambos) && segmento().isEmpty()) {
        TMessageUtil::MostrarAlerta(u"Selecione o segmento de mercado desejado."_s);
        focar(kTribSegmento);
        return false;
    }
    return true;
}

// Acts on the chosen type and codes according to the sub-mode: Incluir checks that the new
// taxation may be added and opens the tax fields, while the other sub-modes find an existing one
// and show it. A failed check returns false after its message.
bool TTributacoesPerfilImposto::FCarregaImpostos()
{
    try {
        if (!FValidaTipoTributacao())
            return false;
        const bool editando =
            estado_.Modo == TEstadoPerfilImposto::Inclusao || estado_.Modo == TEstadoPerfilImposto::Alteracao;
        switch (subModo_) {
        case Incluir: {
            // The standard taxation comes first and just once: a second one is refused, and so is
            // any specific taxation while the profile has no standard.
            if (tipo_ == Padrao && temPadrao()) {
                TMessageUtil::MostrarAlerta(u"Tributação Padrão já foi vinculada a este Perfil de Imposto."_s);
                return false;
            }
            if (tipo_ != Padrao && !temPadrao()) {
                TMessageUtil::MostrarAlerta(
                    u"Para realizar o vínculo de uma tributação específica, primeiro deve ser inserido \ruma "
                    u"tributação \"Padrão\" para este Perfil de Imposto."_s);
                return false;
            }
            if ((tipo_ == Classificacao || tipo_ == Ambos) && !FValidaClassificacao())
                return false;
            if ((tipo_ == Segmento || tipo_ == Ambos) && !FValidaSegmento())
                return false;
            // Read after the two checks above, because they pad the codes in the fields. Read
            // earlier, a typed "12" would not match an existing "0012" in FTributacaoExiste and
            // the duplicate would pass.
            const QString cls = classificacao();
            const QString seg = segmento();
            const QString cmpSeg = u"Segmento de mercado \""_s;
            if (tipo_ == Classificacao && FTributacaoExiste(cls, {})) {
                TMessageUtil::MostrarAlerta(u"Classificação fiscal \""_s + cls + u"\" de NCM \""_s + ncmDe(cls) +
                                            u"\" já foi vinculada a este "_s + u"Perfil de Imposto."_s);
                return false;
            }
            if (tipo_ == Segmento && FTributacaoExiste({}, seg)) {
                TMessageUtil::MostrarAlerta(cmpSeg + seg + u" - "_s + descricaoSegmento(seg) +
                                            u"\" já foi vinculado a este "_s + u"Perfil de Imposto."_s);
                return false;
            }
            if (tipo_ == Ambos && FTributacaoExiste(cls, seg)) {
                TMessageUtil::MostrarAlerta(u"A combinação entre a classificação fiscal \""_s + cls +
                                            u"\" de NCM \""_s + ncmDe(cls) + u"\"\r"_s +
                                            u" e o segmento de mercado \""_s + seg + u" - "_s +
                                            descricaoSegmento(seg) + u"\" já foi vinculada a este \r"_s +
                                            u"Perfil de Imposto."_s);
                return false;
            }
            if (tipo_ == Classificacao && aliqIPIDe(cls) > 0)
                impostos_.DefinirAliqIPI(aliqIPIDe(cls));
            PHabilitaTributacao(habilitaDefinicao_, true);
            impostos_.FocarAliqIPI();
            return true;
        }
        case Alterar:
            if (!PMostraTributacao(classificacao(), segmento()))
                return false;
            PHabilitaTributacao(habilitaDefinicao_, true);
            if ((tipo_ == Padrao && visao_.Texto(kTribTipo) == TextoTipo(Padrao)) ||
                (tipo_ == Classificacao && !classificacao().isEmpty()) ||
                (tipo_ == Segmento && !segmento().isEmpty()) ||
                (tipo_ == Ambos && !classificacao().isEmpty() && !segmento().isEmpty())) {
                impostos_.TravarST();
                visao_.Habilitar(kTribTipo, false);
                visao_.Habilitar(u"btnAlterarImposto"_s, false);
                visao_.Habilitar(u"btnConfirmarImposto"_s, editando);
            }
            impostos_.FocarAliqIPI();
            return true;
        case Excluir:
            if (!PMostraTributacao(classificacao(), segmento()))
                return false;
            // The taxation is just displayed here, with its tax fields locked; the deletion itself
            // waits for FConfirmaTributacao.
            impostos_.Habilitar(false);
            return true;
        case Consultar:
            if (!PMostraTributacao(classificacao(), segmento()))
                return false;
            impostos_.Habilitar(false);
            visao_.Habilitar(kTribVinculadas, true);
            visao_.Habilitar(u"btnConfirmarImposto"_s, false);
            visao_.Habilitar(u"btnAlterarImposto"_s, editando);
            visao_.Habilitar(u"btnExcluirImposto"_s, editando);
            return true;
        default:
            return false;
        }
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(MensagemDe(e));
        PControlaModoTributacao(subModo_);
        return false;
    }
}

// ------------------------------------------------------------ confirmation

bool TTributacoesPerfilImposto::FConfirmaTributacao()
{
    // A check on leaving a code field may have set this flag earlier. Without the reset,
    // FPreencheTributacao would write the row and still return false, because it reports the flag
    // at its end.
    estado_.FalhaTributacao = false;
    try {
        bool ok = false;
        if (subModo_ == Incluir)
            ok = FIncluiTributacao();
        else if (subModo_ == Alterar)
            ok = FAlteraTributacao();
        else if (subModo_ == Excluir)
            return FExcluiTributacao();
        // Closes Incluir and Alterar; FExcluiTributacao goes back to Nenhum by itself and has
        // already returned above. When a check fails the sub-mode stays, so the user can correct
        // the fields and confirm again.
        if (ok)
            PControlaModoTributacao(Nenhum);
        return ok;
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(MensagemDe(e));
        return false;
    }
}

bool TTributacoesPerfilImposto::FIncluiTributacao()
{
    try {
        // Confirming runs the checks of the load button again, so that no
        // taxation is linked twice however the tab was reached.
        if (estado_.UsaEspecificas() && !FCarregaImpostos())
            return false;
        if (!FPreencheTributacao())
            return false;
        // Indexed by tipo_, so the order must stay Padrao, Classificacao, Segmento, Ambos.
        static const char* const textos[] = {"Imposto Padrão cadastrado com sucesso.",
                                             "Imposto definido por classificação fiscal cadastrado com sucesso.",
                                             "Imposto definido por segmento de mercado cadastrado com sucesso.",
                                             "Imposto definido por classificação fiscal e segmento de mercado "
                                             "cadastrado com sucesso."};
        TMessageUtil::MostrarInformacao(QString::fromUtf8(textos[tipo_]));
        return true;
    } catch (const std::exception& e) {
        // Context is added on the way up: PGravaTributacaoGeral, FPreencheTributacao and this
        // method each put their own text before the message, and FConfirmaTributacao finally shows
        // it as one alert.
        throw Exception(u"Falha ao gravar os dados do Perfil de Imposto: "_s + MensagemDe(e));
    }
}

// Unlike an inclusion, this does not go through FCarregaImpostos first: in this sub-mode it would
// show the stored taxation again and overwrite what the user has just edited.
bool TTributacoesPerfilImposto::FAlteraTributacao()
{
    try {
        if (!FPreencheTributacao())
            return false;
        static const char* const textos[] = {"Imposto Padrão alterado com sucesso.",
                                             "Imposto definido por classificação fiscal alterado com sucesso.",
                                             "Imposto definido por segmento de mercado alterado com sucesso.",
                                             "Imposto definido por classificação fiscal e segmento de mercado "
                                             "alterado com sucesso."};
        TMessageUtil::MostrarInformacao(QString::fromUtf8(textos[tipo_]));
        return true;
    } catch (const std::exception& e) {
        throw Exception(u"Falha ao gravar os dados do Perfil de Imposto: "_s + MensagemDe(e));
    }
}

// Validates, then writes the general data and last the per-state rows. A false result comes with
// FalhaTributacao set.
bool TTributacoesPerfilImposto::FPreencheTributacao()
{
    if (subModo_ == Nenhum) {
        estado_.FalhaTributacao = true;
        return false;
    }
    try {
        bool valido = true;
        // Chained so that the first failure stops the later checks. Nothing is written to linhas_
        // until all of them have passed.
        if (visao_.Habilitado(kTribClasFiscal) && !FValidaClassificacao())
            valido = false;
        else if (visao_.Habilitado(kTribSegmento) && !FValidaSegmento())
            valido = false;
        else if (!impostos_.Validar())
            valido = false;
        if (!valido) {
            estado_.FalhaTributacao = true;
            return false;
        }
        PGravaTributacaoGeral();
        // Depends on the call above, which sets atual_ and, for a new taxation, creates the ID
        // under which the state rows are stored.
        impostos_.GravarUF(linhas_[atual_].Dados.GetId());
        return !estado_.FalhaTributacao;
    } catch (const std::exception& e) {
        throw Exception(u"Falha ao preencher os dados tributários do Perfil de Imposto: \r"_s + MensagemDe(e));
    }
}

void TTributacoesPerfilImposto::PGravaTributacaoGeral()
{
    try {
        const int modo = estado_.Modo;
        int i = -1;
        // The standard taxation is one: a profile being altered, or one that
        // already holds it, edits it instead of adding a second.
        if (tipo_ == Padrao && (modo == TEstadoPerfilImposto::Alteracao || temPadrao()))
            i = localizar({}, {});
        else if (subModo_ == Alterar)
            i = atual_;
        // An append happens when a specific taxation is included, or when no standard exists yet:
        // localizar then returns -1, as it also does for a profile being altered that lacks one.
        const bool nova = i < 0;
        if (nova) {
            TLinhaTributacao l;
            l.Index = static_cast<int>(linhas_.size()) + 1;
            // The next ID is the highest plus one, not the count: with IDs 1 and 4 left after
            // deletions the new one is 5, while the count would give 3 and a later addition would
            // collide with 4.
            int maior = 0;
            for (const TLinhaTributacao& t : linhas_)
                maior = std::max(maior, t.Dados.GetId());
            l.Dados.SetId(maior + 1);
            linhas_ << l;
            i = static_cast<int>(linhas_.size()) - 1;
        }
        // Taken after the append, since adding to the list may move its elements and leave an
        // earlier reference dangling.
        TLinhaTributacao& l = linhas_[i];
        if (modo == TEstadoPerfilImposto::Alteracao)
            l.Dados.SetId_perfilimposto(visao_.Texto(u"edtCodigo"_s).trimmed().toInt());
        const QString cls = classificacao();
        const QString seg = segmento();
        // A code that the type does not use is written as empty, because localizar and
        // FTributacaoExiste tell taxations apart by which codes are filled.
        l.Dados.SetCodClassificacaoFiscal(tipo_ == Classificacao || tipo_ == Ambos ? cls : QString());
        l.Dados.SetCodSegmento(tipo_ == Segmento || tipo_ == Ambos ? seg : QString());
        l.Dados.SetPadrao(tipo_ == Padrao);
        l.TipoTributacao = TextoTipo(tipo_);
        if (nova) {
            TLinhaVinculada v{l.TipoTributacao, {}, {}, {}};
            switch (tipo_) {
            case Classificacao:
                v = {l.TipoTributacao, cls, kTribTraco, ncmDe(cls)};
                break;
            case Segmento:
                v = {l.TipoTributacao, kTribTraco, seg, descricaoSegmento(seg)};
                break;
            case Ambos:
                v = {l.TipoTributacao, cls, seg, ncmDe(cls) + u"/"_s + descricaoSegmento(seg)};
                break;
            default:
                v = {TextoTipo(Padrao), kTribTraco, kTribTraco, TextoTipo(Padrao)};
                break;
            }
            vinculadas_ << v;
            mostrarVinculadas();
        }
        visao_.Mostrar(kTribInfo, true);
        impostos_.Copiar(l.Dados);
        // FPreencheTributacao and IdAtual reach the row just written through this index.
        atual_ = i;
    } catch (const std::exception& e) {
        throw Exception(u"Falha ao preencher os dados da tributação geral. "_s + MensagemDe(e));
    }
}

// ---------------------------------------------------------------- deleting

QString TTributacoesPerfilImposto::assuntoExclusao() const
{
    // The classification wording serves all types but Segmento. The standard type does not get
    // this far, because FExcluiTributacao turns it away first.
    const QString cls = classificacao();
    const QString seg = segmento();
    const QString doSegmento = u"segmento de mercado \""_s + seg + u" - "_s + descricaoSegmento(seg) + u"\""_s;
    if (tipo_ == Segmento)
        return u"o "_s + doSegmento;
    QString texto = u"a classificação fiscal \""_s + cls + u"\" de NCM \""_s + ncmDe(cls) + u"\""_s;
    if (tipo_ == Ambos)
        texto += u"\r"_s + u"e "_s + doSegmento;
    return texto;
}

// Walks the items of the profile on screen until one product carries the classification, showing
// progress such as "3/120" in the panel. A null list counts as no product; a failure counts as
// found, so that the deletion then asks for the password.
bool TTributacoesPerfilImposto::classificacaoNosProdutos(const QString& CodClasFiscal)
{
    try {
        auto itens = TPerfilImpostoController::getInstancia()->RetornaItens(
            visao_.Texto(u"edtCodigo"_s).trimmed().toInt());
        if (!itens)
            return false;
        const int total = itens->Count();
        int n = 0;
        for (const TPerfilimposto_itens* item : itens->Itens()) {
            ++n;
            const TProduto* p = item->GetProduto();
            visao_.DefinirPainel(1, u"Processando registros "_s + QString::number(n) + u"/"_s +
                                        QString::number(total) + u" | Produto: "_s + item->GetCodprod() + u" - "_s +
                                        (p ? p->GetDescricao() : QString()));
            if (p && p->GetCodclasfis().trimmed() == CodClasFiscal)
                return true;
        }
        return false;
    } catch (const std::exception& e) {
        // Without the list it cannot be told that no product carries it.
        TMessageUtil::MostrarAlerta(MensagemDe(e));
        return true;
    }
}

// Removes the loaded taxation from linhas_, its row from the grid and its states from impostos_.
// Each return is preceded by encerrar, so the tab ends in Nenhum whether the deletion was done,
// refused or cancelled.
bool TTributacoesPerfilImposto::FExcluiTributacao()
{
    const auto encerrar = [this] {
        visao_.Ampulheta(false);
        visao_.DefinirPainel(1, {});
        PLimpaTributacao();
        PControlaModoTributacao(Nenhum);
    };
    if (!carregada_ || atual_ < 0 || atual_ >= linhas_.size()) {
        TMessageUtil::MostrarAlerta(u"Não foi possível carregar as tributações do Perfil de Imposto."_s);
        encerrar();
        return false;
    }
    if (tipo_ == Padrao || linhas_[atual_].Dados.GetPadrao()) {
        TMessageUtil::MostrarAlerta(u"Não será permitido excluir a tributação \"Padrão\" do Perfil de Imposto."_s);
        encerrar();
        return false;
    }
    // Built before anything is cleared: the text comes from tipo_ and the code fields, which
    // encerrar resets, and both questions below use it.
    const QString assunto = assuntoExclusao();
    if (!TMessageUtil::Confirmar(u"Confirma exclusão da tributação definida para "_s + assunto + u"?"_s)) {
        encerrar();
        return false;
    }
    visao_.Ampulheta(true);
    visao_.DefinirPainel(1, u"Processando todos os produtos vinculados ao perfil de imposto. Aguarde, pois esse "
                            u"processo pode levar alguns minutos..."_s);
    // The order of the conditions matters, because the product scan comes last and may be long. It
    // runs for a profile being altered and a type with a classification; a segment alone is not
    // compared with the products.
    if (estado_.Modo == TEstadoPerfilImposto::Alteracao && (tipo_ == Classificacao || tipo_ == Ambos) &&
        classificacaoNosProdutos(classificacao())) {
        // The wait cursor is lifted before the dialogs. Refusing the question, or not getting the
        // password through, leaves the taxation in place.
        visao_.Ampulheta(false);
        const bool liberar = TMessageUtil::Confirmar(
            u"Existem produtos vinculados a tributação definida para \r"_s + assunto + u", antes de realizar "_s +
            u"\r"_s + u"a exclusão será solicitado a senha alçada."_s + u"\r"_s +
            u"Informar senha alçada para continuar?"_s);
        if (!liberar || !porta_.LiberarSenhaAlcada()) {
            encerrar();
            return false;
        }
    }
    // Taken out by value: after this atual_ no longer points to the row, yet its codes and ID are
    // still needed to remove the grid row and the state rows.
    const TLinhaTributacao removida = linhas_.takeAt(atual_);
    const QString cls = removida.Dados.GetCodClassificacaoFiscal().trimmed();
    const QString seg = removida.Dados.GetCodSegmento().trimmed();
    // The grid is searched by codes and not by atual_, because the two lists are not parallel: the
    // user can sort the grid, and PMostraTributacoes may leave a taxation out of it. For type
    // Segmento, "001" matches ("-", "001") and not ("0012", "001").
    for (int i = 0; i < vinculadas_.size(); ++i) {
        const TLinhaVinculada& v = vinculadas_[i];
        const bool igual = tipo_ == Classificacao ? v.CodClasFiscal == cls && v.CodSegmento == kTribTraco
                           : tipo_ == Segmento    ? v.CodSegmento == seg && v.CodClasFiscal == kTribTraco
                                                  : v.CodClasFiscal == cls && v.CodSegmento == seg;
        if (igual) {
            vinculadas_.removeAt(i);
            break;
        }
    }
    // Its per-state rows go with it: a taxation added later may take its ID.
    impostos_.ExcluirUF(removida.Dados.GetId());
    mostrarVinculadas();
    encerrar();
    TMessageUtil::MostrarInformacao(u"Tributação excluída com sucesso."_s);
    return true;
}

// ---------------------------------------------------- classification, segment

void TTributacoesPerfilImposto::edtCodClasFiscalChange()
{
    // Keeps the combo in step with the typed code. The selection is dropped first, so a partial or
    // unknown code shows nothing instead of the previous NCM.
    const QString cod = classificacao();
    visao_.DefinirIndice(kTribNCM, -1);
    if (!ncmDe(cod).isEmpty())
        visao_.DefinirTexto(kTribNCM, cod);
}

// An empty combo is ignored, so a click without a choice does not wipe the typed code.
void TTributacoesPerfilImposto::cmbNCMClick()
{
    if (!visao_.Texto(kTribNCM).isEmpty())
        visao_.DefinirTexto(kTribClasFiscal, visao_.Texto(kTribNCM));
}

void TTributacoesPerfilImposto::edtCodSegmentoChange()
{
    const QString cod = segmento();
    visao_.DefinirIndice(kTribCmbSegmento, -1);
    if (!descricaoSegmento(cod).isEmpty())
        visao_.DefinirTexto(kTribCmbSegmento, cod);
}

void TTributacoesPerfilImposto::cmbSegmentoClick()
{
    if (!visao_.Texto(kTribCmbSegmento).isEmpty())
        visao_.DefinirTexto(kTribSegmento, visao_.Texto(kTribCmbSegmento));
}

// btnCadClasFiscalClick may have opened the register since the last load. Refreshing before the
// check keeps a classification registered meanwhile from being reported as unknown.
bool TTributacoesPerfilImposto::edtCodClasFiscalExit()
{
    if (recarregarClassificacoes_)
        CarregarClassificacoes();
    return FValidaClassificacao();
}

bool TTributacoesPerfilImposto::edtCodSegmentoExit()
{
    if (recarregarSegmentos_)
        CarregarSegmentos();
    return FValidaSegmento();
}

// Refreshes the list when the combo is pressed after the register was opened. The typed code is
// held across the reload and put back, and the combo is then matched to it again.
void TTributacoesPerfilImposto::cmbNCMMouseDown()
{
    if (recarregarClassificacoes_) {
        const QString cod = classificacao();
        CarregarClassificacoes();
        visao_.DefinirTexto(kTribClasFiscal, cod);
        edtCodClasFiscalChange();
    }
}

void TTributacoesPerfilImposto::cmbSegmentoMouseDown()
{
    if (recarregarSegmentos_) {
        const QString cod = segmento();
        CarregarSegmentos();
        visao_.DefinirTexto(kTribSegmento, cod);
        edtCodSegmentoChange();
    }
}

// Completes the code with zeros to four characters, so "12" becomes "0012"; a longer code is not
// cut. A disabled field passes unchecked, which lets callers run this without looking at the type.
// An unregistered code is cleared from the field, and the failures set FalhaTributacao.
bool TTributacoesPerfilImposto::FValidaClassificacao()
{
    if (!visao_.Habilitado(kTribClasFiscal))
        return true;
    const QString cod = classificacao();
    if (cod.isEmpty()) {
        TMessageUtil::MostrarAlerta(u"Código da \"Classificação Fiscal\" não pode ficar em branco."_s);
        estado_.FalhaTributacao = true;
        return false;
    }
    const QString completo = cod.rightJustified(4, u'0');
    visao_.DefinirTexto(kTribClasFiscal, completo);
    edtCodClasFiscalChange();
    if (ncmDe(completo).isEmpty()) {
        TMessageUtil::MostrarAlerta(u"Classificação Fiscal não cadastrada."_s);
        estado_.FalhaTributacao = true;
        visao_.DefinirTexto(kTribClasFiscal, {});
        focar(kTribClasFiscal);
        return false;
    }
    if (completo.size() < 4) {
        TMessageUtil::MostrarAlerta(u"Classificação Fiscal inválida."_s);
        estado_.FalhaTributacao = true;
        return false;
    }
    return true;
}

// Follows the rules of FValidaClassificacao with three characters: "7" becomes "007", and a code
// without a cached description is cleared and refused.
bool TTributacoesPerfilImposto::FValidaSegmento()
{
    if (!visao_.Habilitado(kTribSegmento))
        return true;
    const QString cod = segmento();
    if (cod.isEmpty()) {
        TMessageUtil::MostrarAlerta(u"Código do \"Segmento de mercado\" não pode ficar em branco."_s);
        estado_.FalhaTributacao = true;
        return false;
    }
    const QString completo = cod.rightJustified(3, u'0');
    visao_.DefinirTexto(kTribSegmento, completo);
    edtCodSegmentoChange();
    if (descricaoSegmento(completo).isEmpty()) {
        TMessageUtil::MostrarAlerta(u"Segmento de mercado não cadastrada."_s);
        estado_.FalhaTributacao = true;
        visao_.DefinirTexto(kTribSegmento, {});
        focar(kTribSegmento);
        return false;
    }
    if (completo.size() < 3) {
        TMessageUtil::MostrarAlerta(u"Segmento de mercado inválido."_s);
        estado_.FalhaTributacao = true;
        return false;
    }
    return true;
}

void TTributacoesPerfilImposto::btnCadClasFiscalClick()
{
    if (tipo_ != Classificacao)
        return;
    porta_.AbrirClassificacoesFiscais();
    // Just a request: the list is read again when the code field is left or the combo is pressed,
    // not here.
    recarregarClassificacoes_ = true;
}

void TTributacoesPerfilImposto::btnCadSegmentoClick()
{
    if (tipo_ != Segmento)
        return;
    porta_.AbrirSegmentos();
    recarregarSegmentos_ = true;
}

// ------------------------------------------------------------ linked grid

void TTributacoesPerfilImposto::dbgTiposTributacoesVinculadasDblClick(int Linha)
{
    if (!estado_.UsaEspecificas() || vinculadas_.isEmpty() || Linha < 0 || Linha >= vinculadas_.size())
        return;
    // Indexed by the sub-mode, 1 to 3. The null first entry is not read, because the condition
    // below admits only Incluir to Excluir.
    static const char* const processos[] = {nullptr, "inclusão", "alteração", "exclusão"};
    if (subModo_ >= Incluir && subModo_ <= Excluir) {
        TMessageUtil::MostrarAlerta(u"A aba \"Tributações\" está em processo de "_s +
                                    QString::fromUtf8(processos[subModo_]) +
                                    u", portanto não será possível carregar a tributação selecionada."_s);
        return;
    }
    const TLinhaVinculada v = vinculadas_[Linha];
    // The sub-mode comes first because FCarregaImpostos acts by it, and Consultar makes it show
    // the taxation with locked fields. The row's type and codes are then entered as a user would,
    // the type before the codes, since PDefineTipoTributacao clears those that a type does not
    // use.
    PControlaModoTributacao(Consultar);
    PLimpaTributacao();
    int tipo = Padrao;
    for (int t : {Classificacao, Segmento, Ambos})
        if (v.TipoTributacao == TextoTipo(t))
            tipo = t;
    const int item = visao_.Itens(kTribTipo).indexOf(TextoTipo(tipo));
    visao_.DefinirIndice(kTribTipo, item < 0 ? 0 : item);
    PDefineTipoTributacao(false);
    if (tipo == Classificacao || tipo == Ambos) {
        visao_.DefinirTexto(kTribClasFiscal, v.CodClasFiscal);
        edtCodClasFiscalChange();
    }
    if (tipo == Segmento || tipo == Ambos) {
        visao_.DefinirTexto(kTribSegmento, v.CodSegmento);
        edtCodSegmentoChange();
    }
    FCarregaImpostos();
    visao_.MostrarAba(kTribAbaTributacoes);
    focar(u"btnAlterarImposto"_s);
}

void TTributacoesPerfilImposto::dbgTiposTributacoesVinculadasTitleClick(int Coluna)
{
    if (Coluna < 0 || Coluna > 3)
        return;
    // A repeated click on the same column flips the direction and another column starts ascending:
    // clicks on 1, 1, 2 after a sort by column 0 give ascending, descending, ascending.
    ordemDescendente_ = Coluna == colunaOrdem_ && !ordemDescendente_;
    colunaOrdem_ = Coluna;
    const auto valor = [Coluna](const TLinhaVinculada& V) {
        switch (Coluna) {
        case 0:
            return V.TipoTributacao;
        case 1:
            return V.CodClasFiscal;
        case 2:
            return V.CodSegmento;
        default:
            return V.DescricaoTributacao;
        }
    };
    const bool desc = ordemDescendente_;
    // The stable sort keeps the earlier order among equal values, so sorting by classification and
    // then by type leaves the classifications ordered within each type. Descending swaps the
    // operands instead of negating the result, because a comparison that is true for equal values
    // breaks the sort. vinculadas_ itself is reordered, so a clicked grid line still indexes the
    // right row.
    std::stable_sort(vinculadas_.begin(), vinculadas_.end(), [&](const TLinhaVinculada& A, const TLinhaVinculada& B) {
        return desc ? valor(B) < valor(A) : valor(A) < valor(B);
    });
    mostrarVinculadas();
    visao_.DefinirLinhaAtual(kTribVinculadas, vinculadas_.isEmpty() ? -1 : 0);
}

void TTributacoesPerfilImposto::dbgTiposTributacoesVinculadasExit()
{
    visao_.MostrarAba(kTribAbaTributacoes);
    impostos_.FocarAliqIPI();
    // Takes the focus when the include button is available. While that button is disabled focar
    // does nothing, and the call above decides where the focus stays.
    focar(u"btnIncluirImposto"_s);
}

// ------------------------------------------------------- loading and saving

void TTributacoesPerfilImposto::PMostraTributacoes(const TColPerfilimposto_tributacao* Tributacoes)
{
    // The classification and segment lookups must be loaded before this runs: ncmDe and
    // descricaoSegmento decide below which taxations get a grid row and with what description. A
    // null collection just leaves the set empty.
    LimparConjuntos();
    if (!Tributacoes)
        return;
    for (const TPerfilimposto_tributacao* t : Tributacoes->Itens()) {
        TLinhaTributacao l;
        l.Index = static_cast<int>(linhas_.size()) + 1;
        l.Dados = *t;
        const QString cls = t->GetCodClassificacaoFiscal().trimmed();
        const QString seg = t->GetCodSegmento().trimmed();
        if (t->GetPadrao()) {
            l.TipoTributacao = TextoTipo(Padrao);
            vinculadas_ << TLinhaVinculada{l.TipoTributacao, kTribTraco, kTribTraco, TextoTipo(Padrao)};
        } else if (!cls.isEmpty() && seg.isEmpty()) {
            // A classification missing from the lookup gets no grid row, but its taxation still
            // enters linhas_ below and is handed back by PPreencheTributacoes, so it is not lost
            // on saving. Segments are treated the same way.
            if (!ncmDe(cls).isEmpty()) {
                l.TipoTributacao = TextoTipo(Classificacao);
                vinculadas_ << TLinhaVinculada{l.TipoTributacao, cls, kTribTraco, ncmDe(cls)};
            }
        } else if (cls.isEmpty() && !seg.isEmpty()) {
            if (!descricaoSegmento(seg).isEmpty()) {
                l.TipoTributacao = TextoTipo(Segmento);
                vinculadas_ << TLinhaVinculada{l.TipoTributacao, kTribTraco, seg, descricaoSegmento(seg)};
            }
        } else if (!cls.isEmpty() && !seg.isEmpty()) {
            l.TipoTributacao = TextoTipo(Ambos);
            // A pair is listed even if one of its codes is unknown; that code is left empty here
            // and mostrarVinculadas shows it as a dash.
            vinculadas_ << TLinhaVinculada{l.TipoTributacao, ncmDe(cls).isEmpty() ? QString() : cls,
                                           descricaoSegmento(seg).isEmpty() ? QString() : seg,
                                           ncmDe(cls) + u"/"_s + descricaoSegmento(seg)};
        }
        // The state rows are handed over under the stored ID, the same key that
        // PPreencheTributacoes and FExcluiTributacao use to fetch or remove them.
        if (t->GetTributacoesUF())
            impostos_.CarregarUF(t->GetId(), l.TipoTributacao, *t->GetTributacoesUF());
        linhas_ << l;
    }
    mostrarVinculadas();
}

// Builds a new collection owned by the caller from copies of linhas_, which stays unchanged. The
// order is that of linhas_, whatever sorting the grid has.
std::unique_ptr<TColPerfilimposto_tributacao> TTributacoesPerfilImposto::PPreencheTributacoes()
{
    try {
        auto lista = std::make_unique<TColPerfilimposto_tributacao>();
        for (const TLinhaTributacao& l : linhas_) {
            auto t = std::make_unique<TPerfilimposto_tributacao>(l.Dados);
            // linhas_ holds the general data, so the current state rows are fetched from impostos_
            // by the taxation's ID. The profile code goes along when altering; in the other modes
            // it is 0.
            t->SetTributacoesUF(impostos_.LinhasUF(
                l.Dados.GetId(),
                estado_.Modo == TEstadoPerfilImposto::Alteracao ? visao_.Texto(u"edtCodigo"_s).trimmed().toInt() : 0));
            lista->Adiciona(t.release());
        }
        return lista;
    } catch (const std::exception& e) {
        throw Exception(u"Falha ao gravar os dados tributários gerais do Perfil de Imposto: "_s + MensagemDe(e));
    }
}
