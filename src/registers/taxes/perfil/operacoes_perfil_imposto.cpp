/*
 * Holds the operation types a tax profile can apply to as rows in memory, and redraws the grid
 * through the view from them. Loading, toggling, marking from a profile and clearing all change
 * the rows first, then call atualizar to rebuild the CFOP list and the entry and exit flags, then
 * Mostrar to repaint. On saving, Preencher turns the marked rows back into model objects.
 */
#include "registers/taxes/perfil/operacoes_perfil_imposto.h"

#include "core/funcoes/message_util.h"
#include "core/funcoes/objeto_rtti.h"
#include "model/impostos/perfil/perfilimposto_operacao.h"
#include "params/faturamento/cdoperc.h"
#include "registers/taxes/perfil/visao_perfil_imposto.h"

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kOperGrade = u"dbgTipoOper"_s;
const QString kOperTodos = u"chkTodasOperacoes"_s;

}  // namespace

TOperacoesPerfilImposto::TOperacoesPerfilImposto(IVisaoPerfilImposto& Visao) : visao_(Visao) {}

QPair<QString, QString> TOperacoesPerfilImposto::CFOPsDoCampo(const QString& Nop)
{
    // "5102/6102" gives "5102" and "6102", the separator at position 4 being skipped. A field of
    // only four characters gives an empty second CFOP.
    return {Nop.mid(0, 4).trimmed(), Nop.mid(5, 4).trimmed()};
}

QString TOperacoesPerfilImposto::TextoCFOPs(const QString& C1, const QString& C2, const QString& C3,
                                            const QString& C4)
{
    QString texto;
    for (const QString& c : {C1, C2, C3})
        if (!c.isEmpty())
            texto += c + u"/"_s;
    if (!C4.isEmpty())
        texto += C4;
    return texto;
}

// Rebuilding the rows drops every mark and code, so MarcarDoPerfil has to come after this. A null
// list leaves the grid empty.
void TOperacoesPerfilImposto::Carregar(const TListaDe<TCdoperc>* Tipos)
{
    linhas_.clear();
    if (Tipos) {
        for (const TCdoperc* t : Tipos->Itens()) {
            TOperacaoPerfil l;
            l.Index = static_cast<int>(linhas_.size()) + 1;
            l.CodOper = t->GetCodoper();
            l.DescOperacao = t->GetDescricao();
            // Trimmed because the kind is later compared with one-character codes such as "9".
            l.TipoOperacao = t->GetTpoperacao().trimmed();
            l.Operacao = l.CodOper + u" - "_s + l.DescOperacao;
            std::tie(l.CFOP1, l.CFOP2) = CFOPsDoCampo(t->GetNop());
            std::tie(l.CFOP3, l.CFOP4) = CFOPsDoCampo(t->GetNop2());
            l.CFOPOperacao = TextoCFOPs(l.CFOP1, l.CFOP2, l.CFOP3, l.CFOP4);
            linhas_ << l;
        }
    }
    atualizar();
    Mostrar();
}

int TOperacoesPerfilImposto::Marcadas() const
{
    int n = 0;
    for (const TOperacaoPerfil& l : linhas_)
        n += l.Marcar ? 1 : 0;
    return n;
}

bool TOperacoesPerfilImposto::PermiteAlternar(int Linha) const
{
    if (Linha < 0 || Linha >= linhas_.size())
        return false;
    const TOperacaoPerfil& alvo = linhas_[Linha];
    const bool entrada = alvo.TipoOperacao == u"9"_s;
    // With a "9" marked, a row of kind "1" is refused, while a second "9" passes. The row itself
    // is skipped in the comparison.
    for (const TOperacaoPerfil& l : linhas_) {
        if (!l.Marcar || l.CodOper == alvo.CodOper)
            continue;
        if (entrada != (l.TipoOperacao == u"9"_s)) {
            TMessageUtil::MostrarAlerta(u"Não é possível marcar simultaneamente operações de entrada e saída para o "
                                        u"mesmo perfil de imposto."_s);
            return false;
        }
    }
    return true;
}

// Does not ask PermiteAlternar itself; the caller has to do so first.
void TOperacoesPerfilImposto::Alternar(int Linha)
{
    if (Linha < 0 || Linha >= linhas_.size())
        return;
    TOperacaoPerfil& l = linhas_[Linha];
    l.Marcar = !l.Marcar;
    // The codes go with the mark, so marking the row again starts blank instead of bringing back
    // old codes.
    if (!l.Marcar)
        l.CST = l.CSOSN = l.CFOPItem = QString();
    atualizar();
    Mostrar();
    visao_.DefinirLinhaAtual(kOperGrade, Linha);
}

void TOperacoesPerfilImposto::MarcarTodas(bool Marcado)
{
    for (TOperacaoPerfil& l : linhas_) {
        l.Marcar = Marcado;
        if (!Marcado)
            l.CST = l.CSOSN = l.CFOPItem = QString();
    }
    atualizar();
    Mostrar();
}

// Only adds marks: rows the profile does not name keep their state, so Limpar must run before
// another profile is shown. Codes with no row in the grid are ignored.
void TOperacoesPerfilImposto::MarcarDoPerfil(const TColPerfilimposto_operacao& Operacoes)
{
    for (const TPerfilimposto_operacao* o : Operacoes.Itens()) {
        for (TOperacaoPerfil& l : linhas_) {
            if (l.CodOper != o->GetCodoper())
                continue;
            l.Marcar = true;
            l.CST = o->GetCst();
            l.CSOSN = o->GetCsosn();
            l.CFOPItem = o->GetCfop();
        }
    }
    atualizar();
    Mostrar();
}

void TOperacoesPerfilImposto::Limpar()
{
    MarcarTodas(false);
}

void TOperacoesPerfilImposto::Habilitar(bool Sim)
{
    visao_.Habilitar(kOperGrade, Sim);
    visao_.Habilitar(kOperTodos, Sim);
}

std::unique_ptr<TColPerfilimposto_operacao> TOperacoesPerfilImposto::Preencher(int IdPerfil, bool ComCst,
                                                                               bool ComCsosn) const
{
    auto lista = std::make_unique<TColPerfilimposto_operacao>();
    for (const TOperacaoPerfil& l : linhas_) {
        if (!l.Marcar)
            continue;
        auto o = std::make_unique<TPerfilimposto_operacao>();
        o->SetId_perfilimposto(IdPerfil);
        o->SetCodoper(l.CodOper);
        if (ComCst)
            o->SetCst(l.CST);
        if (ComCsosn)
            o->SetCsosn(l.CSOSN);
        o->SetCfop(l.CFOPItem);
        // release gives up the pointer, so the list's copy is not deleted at the end of this pass.
        lista->Adiciona(o.release());
    }
    return lista;
}

void TOperacoesPerfilImposto::Mostrar()
{
    QList<QStringList> grade;
    for (const TOperacaoPerfil& l : linhas_)
        grade << QStringList{l.Marcar ? u"✔"_s : QString(), l.Operacao, l.CFOPOperacao};
    // The current row is read before the grid is refilled and restored only if it still exists.
    const int atual = visao_.LinhaAtual(kOperGrade);
    visao_.DefinirGrade(kOperGrade, grade);
    if (atual >= 0 && atual < grade.size())
        visao_.DefinirLinhaAtual(kOperGrade, atual);
    visao_.DefinirTexto(kOperTodos, !linhas_.isEmpty() && Marcadas() == linhas_.size() ? u"S"_s : u"N"_s);
}

// Rebuilds from zero what the marks decide, so it must follow each change of a mark. CFOPs keep
// the order in which they are first met, and a kind outside the two tests below sets neither flag.
void TOperacoesPerfilImposto::atualizar()
{
    cfops_.clear();
    entrada_ = saida_ = false;
    for (const TOperacaoPerfil& l : linhas_) {
        if (!l.Marcar)
            continue;
        for (const QString& c : {l.CFOP1, l.CFOP2, l.CFOP3, l.CFOP4})
            if (!c.isEmpty() && !cfops_.contains(c))
                cfops_ << c;
        if (l.TipoOperacao == u"9"_s || l.TipoOperacao == u"A"_s)
            entrada_ = true;
        if (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s}.contains(l.TipoOperacao))
            saida_ = true;
    }
}
