/*
 * Keeps the list of active branches offered to a tax profile and which of them are marked, under
 * the rule that branches marked by hand share one tax regime. The rows are the source of truth:
 * after a change of marks, atualizarRegime derives the current regime and the state of the "all"
 * box from them, and Mostrar then repaints the controls. Keep that order, since Mostrar enables
 * the box from the regime just derived. When there is a single branch it is marked automatically
 * and its controls stay closed.
 */
#include "registers/taxes/perfil/filiais_perfil_imposto.h"

#include "core/funcoes/message_util.h"
#include "model/impostos/perfil/perfilimposto_filial.h"
#include "params/faturamento/paranfce.h"
#include "params/faturamento/paranfe.h"
#include "params/parametros_bo.h"
#include "refdata/filiais/filiais.h"
#include "registers/taxes/perfil/visao_perfil_imposto.h"

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kFilGrade = u"dbgFiliais"_s;
const QString kFilTodas = u"chkTodasFiliais"_s;

QString nomeRegimePerfil(const QString& Codigo)
{
    if (Codigo == u"S"_s)
        return u"Simples Nacional"_s;
    if (Codigo == u"P"_s)
        return u"Lucro Presumido"_s;
    if (Codigo == u"R"_s)
        return u"Lucro Real"_s;
    // Any other code gives an empty name, which Carregar takes as a branch without a regime.
    return {};
}

}  // namespace

TFiliaisPerfilImposto::TFiliaisPerfilImposto(IVisaoPerfilImposto& Visao) : visao_(Visao) {}

void TFiliaisPerfilImposto::Carregar(const TColFiliais* Filiais)
{
    linhas_.clear();
    semRegime_.clear();
    mesmoRegime_ = true;
    visao_.DefinirLegenda(kFilTodas, u"Todas"_s);
    QString primeiro;
    bool lido = false;
    if (Filiais) {
        for (const TFiliais* f : Filiais->Itens()) {
            if (f->GetFilialativa() != u"S"_s)
                continue;
            TFilialPerfil l;
            // Numbered from 1 over the rows kept, so inactive branches leave no gap: with the
            // second of three inactive, the others get 1 and 2.
            l.Index = static_cast<int>(linhas_.size()) + 1;
            l.CodEmpresa = f->GetCodempresa();
            l.NomeEmpresa = f->GetNomeempresa();
            l.Descricao = l.CodEmpresa + u" - "_s + l.NomeEmpresa;
            l.RegimeTributario = nomeRegimePerfil(f->GetRegimetributario().trimmed());
            // The regime code of such a row stays empty, and its description is collected in
            // semRegime_.
            if (l.RegimeTributario.isEmpty())
                semRegime_ << l.Descricao;
            else
                l.CodRegimeTributario = f->GetRegimetributario().trimmed();
            l.UF = f->GetEstado().trimmed();
            // Rows are compared with the first active one, and an empty regime counts as a
            // different one. With "S", "S", "P" the third row clears mesmoRegime_ and changes the
            // caption; further rows need not repeat it.
            if (lido && l.CodRegimeTributario != primeiro && mesmoRegime_) {
                mesmoRegime_ = false;
                visao_.DefinirLegenda(kFilTodas, u"Todas do mesmo regime tributário"_s);
            }
            if (!lido) {
                primeiro = l.CodRegimeTributario;
                lido = true;
            }
            linhas_ << l;
        }
    }
    // Needs the finished list, because the rule depends on there being exactly one row.
    regraFilialUnica();
    Mostrar();
}

int TFiliaisPerfilImposto::Marcadas() const
{
    int n = 0;
    for (const TFilialPerfil& l : linhas_)
        n += l.Marcar ? 1 : 0;
    return n;
}

bool TFiliaisPerfilImposto::Alternar(int Linha)
{
    if (Linha < 0 || Linha >= linhas_.size())
        return false;
    TFilialPerfil& l = linhas_[Linha];
    if (l.Marcar) {
        l.Marcar = false;
    } else {
        // With nothing marked regime_ is empty and a row of whichever regime is accepted; its
        // regime then binds the next ones. With "S" marked, a row of "P" is refused with a
        // warning, while unmarking is not restricted.
        if (!regime_.isEmpty() && l.CodRegimeTributario != regime_) {
            TMessageUtil::MostrarAlerta(u"Será permitido selecionar apenas filiais que pertencem \r"
                                        u"ao mesmo regime tributário."_s);
            return false;
        }
        l.Marcar = true;
        regime_ = l.CodRegimeTributario;
    }
    // Deriving the regime again is what frees the choice once the last mark is removed.
    atualizarRegime();
    Mostrar();
    visao_.DefinirLinhaAtual(kFilGrade, Linha);
    return true;
}

void TFiliaisPerfilImposto::MarcarTodas(bool Marcado)
{
    if (Marcado) {
        // The target is the regime in use, or the first row's when none is. For rows "S", "P", "S"
        // with no marks, the first and third are marked and the second is not.
        const QString alvo = !regime_.isEmpty() ? regime_
                             : linhas_.isEmpty() ? QString()
                                                 : linhas_.first().CodRegimeTributario;
        for (TFilialPerfil& l : linhas_)
            l.Marcar = l.CodRegimeTributario == alvo;
        regime_ = alvo;
    } else {
        for (TFilialPerfil& l : linhas_)
            l.Marcar = false;
        regime_.clear();
    }
    atualizarRegime();
    Mostrar();
}

void TFiliaisPerfilImposto::MarcarFilial(const QString& CodEmpresa)
{
    for (TFilialPerfil& l : linhas_) {
        // Marks already present are kept, and a code that is not in the list changes none of them.
        if (l.CodEmpresa == CodEmpresa) {
            l.Marcar = true;
            regime_ = l.CodRegimeTributario;
        }
    }
    atualizarRegime();
    Mostrar();
}

void TFiliaisPerfilImposto::MarcarDoPerfil(const TColPerfilimposto_filial& Filiais)
{
    // Adds the profile's branches to the marks already there without clearing them; a branch that
    // has no row, such as an inactive one, is passed over.
    for (const TPerfilimposto_filial* f : Filiais.Itens())
        for (TFilialPerfil& l : linhas_)
            if (l.CodEmpresa == f->GetCodempresa())
                l.Marcar = true;
    atualizarRegime();
    Mostrar();
}

void TFiliaisPerfilImposto::Limpar()
{
    for (TFilialPerfil& l : linhas_)
        l.Marcar = false;
    regime_.clear();
    // Runs after the marks are cleared so that a lone branch gets its mark back, and before
    // atualizarRegime so that the regime follows it.
    regraFilialUnica();
    atualizarRegime();
    Mostrar();
}

void TFiliaisPerfilImposto::Habilitar(bool Sim)
{
    // Remembered because every later Mostrar combines it with the other conditions when it enables
    // the controls.
    habilitado_ = Sim;
    regraFilialUnica();
    atualizarRegime();
    Mostrar();
}

std::unique_ptr<TColPerfilimposto_filial> TFiliaisPerfilImposto::Preencher(int IdPerfil) const
{
    auto lista = std::make_unique<TColPerfilimposto_filial>();
    for (const TFilialPerfil& l : linhas_) {
        if (!l.Marcar)
            continue;
        auto f = std::make_unique<TPerfilimposto_filial>();
        f->SetId_perfilimposto(IdPerfil);
        f->SetCodempresa(l.CodEmpresa);
        // release gives up the unique_ptr's ownership, so the object is not freed here once
        // Adiciona has received it. With nothing marked the list returned is empty, not null.
        lista->Adiciona(f.release());
    }
    return lista;
}

bool TFiliaisPerfilImposto::FilialExcessoSublimite() const
{
    TParametrosBO* parametros = TParametrosBO::getInstancia();
    for (const TFilialPerfil& l : linhas_) {
        if (!l.Marcar)
            continue;
        // The NFC-e parameters are consulted only when the branch has no NF-e ones; an NF-e regime
        // other than "2" settles that branch. One marked branch with "2" is enough for true.
        if (auto nfe = parametros->RetornaParanfe(l.CodEmpresa)) {
            if (nfe->GetCodregtribut().trimmed() == u"2"_s)
                return true;
        } else if (auto nfce = parametros->RetornaParanfce(l.CodEmpresa)) {
            if (nfce->GetRegimetributario().trimmed() == u"2"_s)
                return true;
        }
    }
    return false;
}

void TFiliaisPerfilImposto::Mostrar()
{
    QList<QStringList> grade;
    for (const TFilialPerfil& l : linhas_)
        grade << QStringList{l.Marcar ? u"✔"_s : QString(), l.Descricao, l.RegimeTributario};
    // Read before the grid is refilled and set again afterwards, if that row still exists, so that
    // repainting keeps the user's place.
    const int atual = visao_.LinhaAtual(kFilGrade);
    visao_.DefinirGrade(kFilGrade, grade);
    if (atual >= 0 && atual < grade.size())
        visao_.DefinirLinhaAtual(kFilGrade, atual);
    const bool unica = linhas_.size() == 1;
    visao_.Habilitar(kFilGrade, habilitado_ && !unica);
    // "All" makes sense only when it is clear which regime it means: one is in use, or all rows
    // share one. With "S" and "P" rows and no marks, the box is closed and unticked.
    const bool todasPode = !regime_.isEmpty() || mesmoRegime_;
    if (!todasPode)
        todasMarcada_ = false;
    visao_.DefinirTexto(kFilTodas, todasMarcada_ ? u"S"_s : u"N"_s);
    visao_.Habilitar(kFilTodas, habilitado_ && !unica && todasPode);
}

void TFiliaisPerfilImposto::atualizarRegime()
{
    regime_.clear();
    // The first marked row with a known regime decides; marked rows without one are passed over.
    for (const TFilialPerfil& l : linhas_) {
        if (l.Marcar && !l.CodRegimeTributario.isEmpty()) {
            regime_ = l.CodRegimeTributario;
            break;
        }
    }
    // Ticked when no unmarked row of the current regime is left. For "S", "S", "P", marking only
    // the first gives false and marking both "S" rows gives true, whatever the "P" row holds. With
    // no regime it is false.
    bool todas = !regime_.isEmpty();
    for (const TFilialPerfil& l : linhas_)
        if (!l.Marcar && l.CodRegimeTributario == regime_)
            todas = false;
    todasMarcada_ = todas;
}

void TFiliaisPerfilImposto::regraFilialUnica()
{
    // With no rows, or with two or more, nothing changes and the choice is left to the user.
    if (linhas_.size() == 1) {
        linhas_.first().Marcar = true;
        regime_ = linhas_.first().CodRegimeTributario;
    }
}
