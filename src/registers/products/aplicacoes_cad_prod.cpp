/*
 * Holds the product's applications in memory with their ticks and shows a searchable selection of
 * them in the grid. Reading fills lista_ once per product code; the search then rebuilds
 * visiveis_, the positions in lista_ that match, and mostrar() turns those into grid rows. A tick
 * goes back through visiveis_ to the entry in lista_, so it survives a change of search. Saving
 * replaces the stored rows with one row per tick.
 */
#include "registers/products/aplicacoes_cad_prod.h"

#include "model/produto/cadastro/aplicacoes/prodaplic_dao.h"
#include "registers/products/estado_cad_prod.h"
#include "registers/products/porta_cad_prod.h"
#include "registers/products/visao_cad_prod.h"

using namespace Qt::Literals::StringLiterals;

const QString TAplicacoesCadProd::ColunaMarcada = u"CHECKED"_s;
const QString TAplicacoesCadProd::ColunaAplicacao = u"APLICACAO"_s;

namespace {

const QString kAplicacoesGrade = u"dbgAplicacoes"_s;

}  // namespace

TAplicacoesCadProd::TAplicacoesCadProd(TContextoCadProd& Contexto, IPortaCadProd& Porta)
    : ctx_(Contexto), porta_(Porta)
{
}

void TAplicacoesCadProd::PCarregaAplicacoes()
{
    if (!desatualizada_)
        return;
    // Lowered until the query returns: if it throws, the search and the ticking refuse to run, and
    // desatualizada_, still true, makes the next showing read again.
    aberta_ = false;
    lista_ = produtos::TConsultasProdutosComplementos(ctx_.Conexao).Aplicacoes(ctx_.Visao.Texto(u"CodProd"_s));
    aberta_ = true;
    desatualizada_ = false;
    PFiltraAplicacoes();
}

void TAplicacoesCadProd::PFechaAplicacoes()
{
    aberta_ = false;
    desatualizada_ = true;
    lista_.clear();
    visiveis_.clear();
    ctx_.Visao.DefinirLinhas(kAplicacoesGrade, {});
}

void TAplicacoesCadProd::TabAplicShow()
{
    PCarregaAplicacoes();
    ctx_.Visao.Mostrar(u"TabAplic"_s, true);
}

void TAplicacoesCadProd::PFiltraAplicacoes()
{
    if (!aberta_)
        return;
    porta_.CursorEspera(true);
    const QString busca = ctx_.Visao.Texto(u"edtBuscaAplic"_s);
    // Option 1 finds the text anywhere, any other index only at the start. With "GOL", "VW GOL"
    // passes only under option 1. Upper and lower case differ.
    const bool contendo = ctx_.Visao.Indice(u"rgpOpcaoPesq"_s) == 1;
    visiveis_.clear();
    for (int i = 0; i < lista_.size(); ++i) {
        const QString texto = lista_.at(i).Aplicacao.trimmed();
        if (busca.isEmpty() || (contendo ? texto.contains(busca) : texto.startsWith(busca)))
            visiveis_ << i;
    }
    mostrar(0);
    porta_.CursorEspera(false);
}

void TAplicacoesCadProd::mostrar(int Linha)
{
    QList<TLinhaGradeCadProd> linhas;
    for (int i : visiveis_) {
        const produtos::TAplicacaoProduto& a = lista_.at(i);
        linhas.append({{ColunaMarcada, a.Marcada ? u"S"_s : u"N"_s}, {ColunaAplicacao, a.Aplicacao}});
    }
    ctx_.Visao.DefinirLinhas(kAplicacoesGrade, linhas);
    // The wanted row is clamped to the rows left: 5 with three rows gives 2.
    ctx_.Visao.DefinirLinhaAtual(kAplicacoesGrade, linhas.isEmpty() ? -1 : qBound(0, Linha, linhas.size() - 1));
}

int TAplicacoesCadProd::atual() const
{
    const int linha = ctx_.Visao.LinhaAtual(kAplicacoesGrade);
    return linha >= 0 && linha < visiveis_.size() ? visiveis_.at(linha) : -1;
}

void TAplicacoesCadProd::PMarcaAplicacao()
{
    if (!aberta_)
        return;
    const int i = atual();
    if (i < 0)
        return;
    lista_[i].Marcada = !lista_.at(i).Marcada;
    // The rows are rebuilt, so the cursor is put back on the row just ticked.
    mostrar(ctx_.Visao.LinhaAtual(kAplicacoesGrade));
}

void TAplicacoesCadProd::dbgAplicacoesCellClick(const QString& Coluna)
{
    if (Coluna.isEmpty())
        PMarcaAplicacao();
}

bool TAplicacoesCadProd::dbgAplicacoesKeyDown(int Tecla, Qt::KeyboardModifiers Modificadores)
{
    IVisaoCadProd& v = ctx_.Visao;
    const auto proxima = [&] {
        const int linha = v.LinhaAtual(kAplicacoesGrade);
        // On the last row the cursor stays put.
        if (linha + 1 < visiveis_.size())
            v.DefinirLinhaAtual(kAplicacoesGrade, linha + 1);
    };
    switch (Tecla) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return true;
    case Qt::Key_Delete:
        // Plain Delete returns false and is left to the grid.
        return Modificadores.testFlag(Qt::ControlModifier);
    case Qt::Key_Return:
    case Qt::Key_Enter:
        proxima();
        return true;
    case Qt::Key_Space:
        PMarcaAplicacao();
        proxima();
        return true;
    default:
        return false;
    }
}

void TAplicacoesCadProd::PGravaListaAplic(TCustomConnection* Conexao, const QString& CodProd)
{
    TProdaplicDao dao(Conexao);
    dao.ExcluiDoProduto(CodProd);
    if (!aberta_)
        return;
    ctx_.Visao.Habilitar(kAplicacoesGrade, false);
    // A destructor restores the grid so that it is enabled again even when an insert throws.
    struct Devolve {
        TAplicacoesCadProd& a;
        ~Devolve()
        {
            a.ctx_.Visao.DefinirLinhaAtual(kAplicacoesGrade, a.visiveis_.isEmpty() ? -1 : 0);
            a.ctx_.Visao.Habilitar(kAplicacoesGrade, true);
        }
    } devolve{*this};
    for (const produtos::TAplicacaoProduto& a : lista_)
        if (a.Marcada)
            dao.Insere(CodProd, a.CodAplic);
}
