/*
 * Holds an editor's printed and not-printed lists in memory and maps them to table rows through
 * dao_. PreencherListas loads the lists; Incluir, Excluir, Subir and Descer then change only
 * memory. GerarTabulacao builds a grid whose line i belongs to printed entry i, and the accept
 * methods pair them by that index again when they write. GravarPosicoes has to run before
 * EncerrarAceite, and Aceitar wraps such writes in one transaction. The fixed-row and register
 * methods work on the table directly, without changing the lists; emSincronia_ tracks whether
 * lists and table still agree.
 */
#include "printing/layouts/editor_tabulacao.h"

#include "core/db/custom_connection.h"

#include <algorithm>

TEditorTabulacao::TEditorTabulacao(TCustomConnection* Conexao, const TPerfilEditorTabulacao& Perfil)
    : conexao_(Conexao), perfil_(Perfil), dao_(Conexao, Perfil.Tabela)
{
}

TEditorTabulacao::~TEditorTabulacao() = default;

// ------------------------------------------------------------------ lists

void TEditorTabulacao::lerProdutos(const QList<TLinhaTabulacao>& Linhas)
{
    // Rebuilt from all rows, fixed ones included. When a name occurs twice the first row decides,
    // and a name absent from the map reads as not being a product field.
    produto_.clear();
    for (const TLinhaTabulacao& l : Linhas)
        if (!produto_.contains(l.GetNome()))
            produto_.insert(l.GetNome(), l.EhDadoProduto());
}

void TEditorTabulacao::inserirNaoImpresso(const QString& Nome)
{
    // The binary search relies on naoImpressos_ being sorted already, which holds because names
    // enter that list only through here. Case is ignored and an equal name goes after the existing
    // one: "Peso" into "NOME", "peso", "Valor" lands before "Valor".
    const auto pos = std::upper_bound(naoImpressos_.begin(), naoImpressos_.end(), Nome,
                                      [](const QString& a, const QString& b) {
                                          return QString::compare(a, b, Qt::CaseInsensitive) < 0;
                                      });
    naoImpressos_.insert(pos, Nome);
}

// Rebuilds both lists and discards unsaved changes to them. Printed names keep the order in which
// Linhas returns the rows, while the others are sorted on insertion. emSincronia_ is left as it
// was.
void TEditorTabulacao::PreencherListas()
{
    impressos_.clear();
    naoImpressos_.clear();
    const QList<TLinhaTabulacao> linhas = dao_.Linhas();
    lerProdutos(linhas);
    for (const TLinhaTabulacao& l : linhas) {
        if (l.EhFixo())
            continue;
        // Only an exact "N" means not printed; an empty mark or any other value puts the field in
        // the printed list.
        if (l.GetSelecionado_Impresso() == QLatin1String("N"))
            inserirNaoImpresso(l.GetNome());
        else
            impressos_.append(l.GetNome());
    }
}

void TEditorTabulacao::RecarregarNaoImpressos()
{
    naoImpressos_.clear();
    const QList<TLinhaTabulacao> linhas = dao_.Linhas();
    lerProdutos(linhas);
    for (const TLinhaTabulacao& l : linhas)
        if (!l.EhFixo() && l.GetSelecionado_Impresso() == QLatin1String("N"))
            inserirNaoImpresso(l.GetNome());
    // IncluirCampo, AlterarCampo and the service register clear this flag; reloading the list of
    // fields not printed sets it again.
    emSincronia_ = true;
}

bool TEditorTabulacao::cheio() const
{
    // Only profiles with LimiteCampos stop the list while it is being filled: with 120 printed
    // fields the next one is refused. Other profiles may go past that and are stopped by
    // LimiteExcedido.
    return perfil_.LimiteCampos && impressos_.size() >= MaximoCampos;
}

QString TEditorTabulacao::Incluir(int Indice)
{
    // An empty list is tested before the index, because with no entries an index of -1 would
    // otherwise give the message about a missing selection.
    if (naoImpressos_.isEmpty())
        return perfil_.Textos.IncluirVazia;
    if (Indice < 0 || Indice >= naoImpressos_.size())
        return perfil_.Textos.IncluirSemSelecao;
    if (cheio())
        return perfil_.Textos.Limite;
    // The name leaves its list only after every refusal has been ruled out, so a refused call
    // changes neither list.
    const QString nome = naoImpressos_.takeAt(Indice);
    int destino = static_cast<int>(impressos_.size());
    if (perfil_.BlocoProduto && EhDadoProduto(nome)) {
        // Searches backwards for the last product field. With A, P1, P2, B, where P1 and P2 are
        // product fields, a new product field finds P2 at 2 and goes in at 3, before B. With no
        // product field in the list it stays at the end.
        for (int i = static_cast<int>(impressos_.size()) - 1; i >= 0; --i)
            if (EhDadoProduto(impressos_[i])) {
                destino = i + 1;
                break;
            }
    }
    impressos_.insert(destino, nome);
    return {};
}

QString TEditorTabulacao::Excluir(int Indice)
{
    if (impressos_.isEmpty())
        return perfil_.Textos.ExcluirVazia;
    if (Indice < 0 || Indice >= impressos_.size())
        return perfil_.Textos.ExcluirSemSelecao;
    // The entry returns to its sorted place, not to the index it was once taken from.
    inserirNaoImpresso(impressos_.takeAt(Indice));
    return {};
}

QString TEditorTabulacao::IncluirTodos()
{
    if (naoImpressos_.isEmpty())
        return perfil_.Textos.NenhumDisponivel;
    while (!naoImpressos_.isEmpty()) {
        // Index 0 is always the next entry because each success shortens the list. A refusal ends
        // the loop and keeps what was already moved: with the limit on, 118 printed and 5
        // available, two fields move, three remain and the limit message is returned.
        const QString msg = Incluir(0);
        if (!msg.isEmpty())
            return msg;
    }
    return {};
}

QString TEditorTabulacao::ExcluirTodos()
{
    if (impressos_.isEmpty())
        return perfil_.Textos.NenhumSelecionado;
    while (!impressos_.isEmpty())
        inserirNaoImpresso(impressos_.takeFirst());
    return {};
}

QString TEditorTabulacao::Subir(int& Indice)
{
    if (Indice < 0 || Indice >= impressos_.size())
        return perfil_.Textos.OrdemSemSelecao;
    // The first entry is not an error: the call returns the empty message and leaves Indice
    // unchanged. Only an index outside the list is refused.
    if (Indice > 0) {
        impressos_.swapItemsAt(Indice, Indice - 1);
        --Indice;
    }
    return {};
}

QString TEditorTabulacao::Descer(int& Indice)
{
    if (Indice < 0 || Indice >= impressos_.size())
        return perfil_.Textos.OrdemSemSelecao;
    // Same rule at the other end: in a list of 4, index 3 stays where it is and still counts as
    // done.
    if (Indice < impressos_.size() - 1) {
        impressos_.swapItemsAt(Indice, Indice + 1);
        ++Indice;
    }
    return {};
}

// ------------------------------------------------------------------- grid

QString TEditorTabulacao::LimiteExcedido() const
{
    // Independent of LimiteCampos, so it also holds for profiles whose list may grow freely.
    // Exactly 120 fields pass; 121 do not.
    if (impressos_.size() <= MaximoCampos)
        return {};
    // The text is taken from the NotaFiscal profile, whichever profile this editor uses.
    return TPerfilEditorTabulacao::NotaFiscal().Textos.Limite;
}

QString TEditorTabulacao::GerarTabulacao(QList<TLinhaGradeTabulacao>& Grade)
{
    if (impressos_.isEmpty())
        return perfil_.Textos.GerarSemCampos;
    if (const QString limite = LimiteExcedido(); !limite.isEmpty())
        return limite;
    // Cleared only once the checks have passed, so a refusal leaves the caller's grid as it was.
    Grade.clear();
    for (const QString& nome : impressos_) {
        TLinhaGradeTabulacao g;
        g.Nome = nome;
        // A name without a row still gets a line, filled with zeros. Leaving it out would shift
        // the later lines away from their index in the printed list.
        if (const auto l = dao_.PorNome(nome)) {
            g.Linha = l->GetLinha();
            g.Coluna = l->GetColuna();
            g.Tamanho = l->GetTamanho();
            g.Decimais = l->GetDecimais();
        }
        Grade.append(g);
    }
    emSincronia_ = true;
    return {};
}

// Reads the row afresh and changes only the copy; the caller stores it. Indice must be valid in
// impressos_, since it is not checked here.
std::optional<TLinhaTabulacao> TEditorTabulacao::linhaImpressa(int Indice, const QList<TLinhaGradeTabulacao>& Grade)
{
    std::optional<TLinhaTabulacao> linha = dao_.PorNome(impressos_[Indice]);
    if (!linha)
        return linha;
    // Matched by index, not by Nome, so the printed list must keep its order between building the
    // grid and writing it. An index past the end of Grade gives zeros for place and size.
    const TLinhaGradeTabulacao g = Indice < Grade.size() ? Grade[Indice] : TLinhaGradeTabulacao{};
    linha->SetLinha(g.Linha);
    linha->SetColuna(g.Coluna);
    linha->SetTamanho(g.Tamanho);
    linha->SetDecimais(g.Decimais);
    linha->SetSelecionado_Impresso(TLinhaTabulacao::SN(true));
    return linha;
}

void TEditorTabulacao::GravarPosicoes(const QList<TLinhaGradeTabulacao>& Grade)
{
    // A name without a row is skipped but still uses up its number, because n follows the list
    // index.
    for (int i = 0; i < impressos_.size(); ++i) {
        const int n = i + 1;
        // Read again on each pass, since an exchange made for an earlier field may have moved this
        // one.
        std::optional<TLinhaTabulacao> linha = linhaImpressa(i, Grade);
        if (!linha)
            continue;
        const int p = linha->GetPosicao();
        // The grid values are written while the row is still at p; after the exchange p may belong
        // to the row that made way.
        dao_.Atualizar(*linha, p);
        if (p == n)
            continue;
        // Through a spare number above every row, so that no two rows ever
        // share a position: the row at n (or, with none there, the row at
        // the top) makes way, the field takes n, and the row that made way
        // takes the field's old place.
        const int m = dao_.MaiorPosicao();
        // For example, with the field at p = 5, n = 2 and m = 9, the row at 2 goes to 10, the
        // field goes from 5 to 2, and the row at 10 goes to 5.
        const int espaco = m + 1;
        int deuLugar = n;
        if (!dao_.MudarPosicao(n, espaco)) {
            deuLugar = m;
            dao_.MudarPosicao(m, espaco);
        }
        // When no row is at n and the field itself is the top row, it was the one moved to the
        // spare number and must be fetched from there: with p = m = 9 and n = 3 it goes 9, 10, 3.
        // Nothing is then left at the spare number for the last move.
        dao_.MudarPosicao(deuLugar == p ? espaco : p, n);
        dao_.MudarPosicao(espaco, p);
    }
}

void TEditorTabulacao::RenumerarPosicoes(const QList<TLinhaGradeTabulacao>& Grade)
{
    // From here the rows share one position until they are renumbered, so position cannot identify
    // a row during this method.
    dao_.DesmarcarTodos(99);
    for (int i = 0; i < impressos_.size(); ++i) {
        std::optional<TLinhaTabulacao> linha = linhaImpressa(i, Grade);
        if (!linha)
            continue;
        linha->SetPosicao(i + 1);
        // The key is taken after POSICAO has been replaced, so this path needs a table whose key
        // does not depend on the position.
        dao_.Atualizar(*linha, dao_.Chave(*linha));
    }
}

void TEditorTabulacao::EncerrarAceite()
{
    // The cut-off is the number of printed fields, which only matches the table once those fields
    // hold positions 1 to n.
    dao_.DesmarcarApos(static_cast<int>(impressos_.size()));
    emSincronia_ = true;
}

// ------------------------------------------------------------- fixed rows

int TEditorTabulacao::ValorFixo(const QString& Nome)
{
    const auto l = dao_.PorNome(Nome);
    return l ? l->GetTamanho() : 0;
}

int TEditorTabulacao::ColunaFixo(const QString& Nome)
{
    const auto l = dao_.PorNome(Nome);
    return l ? l->GetColuna() : 0;
}

bool TEditorTabulacao::LigadoFixo(const QString& Nome)
{
    const auto l = dao_.PorNome(Nome);
    return l && l->Impresso();
}

// The flag is true for a row that exists only in memory so far; gravar uses it to choose between
// insert and update. With a highest position of 12, Salto 1 gives 13 and Salto 3 gives 15.
std::pair<TLinhaTabulacao, bool> TEditorTabulacao::linhaFixa(const QString& Nome, int Salto)
{
    if (std::optional<TLinhaTabulacao> linha = dao_.PorNome(Nome))
        return {*linha, false};
    TLinhaTabulacao nova;
    nova.SetNome(Nome);
    nova.SetPosicao(dao_.MaiorPosicao() + Salto);
    if (dao_.Descricao().ChaveCodigo)
        nova.SetCodigo(dao_.MaiorCodigo() + 1);
    return {nova, true};
}

void TEditorTabulacao::gravar(const TLinhaTabulacao& Linha, bool Nova)
{
    if (Nova)
        dao_.Inserir(Linha);
    else
        dao_.Atualizar(Linha, dao_.Chave(Linha));
}

void TEditorTabulacao::gravarFixo(const QString& Nome, const std::function<void(TLinhaTabulacao&)>& Valores,
                                  int Salto)
{
    // Kind and fixed mark are set again on an existing row too, so a row found by name becomes a
    // fixed one.
    auto [linha, nova] = linhaFixa(Nome, Salto);
    linha.SetTipo(QStringLiteral("M"));
    linha.SetFixo(TLinhaTabulacao::SN(true));
    // Runs after the defaults and just before the write, so a caller can override what linhaFixa
    // chose, as GravarFixoServico does with the position.
    Valores(linha);
    gravar(linha, nova);
}

void TEditorTabulacao::GravarCampoFixo(const QString& Nome, bool Ligado, int Valor, std::optional<int> Coluna,
                                       int Salto)
{
    gravarFixo(
        Nome,
        [&](TLinhaTabulacao& l) {
            l.SetTamanho(Valor);
            l.SetSelecionado_Impresso(TLinhaTabulacao::SN(Ligado));
            l.SetDadoProduto(TLinhaTabulacao::SN(false));
            // Without a column, an existing row keeps the one it has.
            if (Coluna)
                l.SetColuna(*Coluna);
        },
        Salto);
}

// Touches TAMANHO alone among the values; the printed mark, column and product mark of an existing
// row survive.
void TEditorTabulacao::GravarValorFixo(const QString& Nome, int Tamanho)
{
    gravarFixo(Nome, [&](TLinhaTabulacao& l) { l.SetTamanho(Tamanho); });
}

void TEditorTabulacao::GravarLigadoFixo(const QString& Nome, bool Ligado)
{
    gravarFixo(Nome, [&](TLinhaTabulacao& l) { l.SetSelecionado_Impresso(TLinhaTabulacao::SN(Ligado)); });
}

void TEditorTabulacao::GravarFixoServico(const QString& Nome, int Valor)
{
    gravarFixo(Nome, [&](TLinhaTabulacao& l) {
        l.SetTamanho(Valor);
        l.SetSelecionado_Impresso(TLinhaTabulacao::SN(false));
        l.SetDadoProduto(TLinhaTabulacao::SN(false));
        // Replaces the position linhaFixa worked out, and also moves an existing row there.
        l.SetPosicao(999);
    });
}

void TEditorTabulacao::CriarCampoFixo(const QString& Nome, const QString& Marca)
{
    auto [linha, nova] = linhaFixa(Nome);
    // The mark is only an initial value: once the row exists, later calls do not reset it.
    if (!nova)
        return;
    linha.SetSelecionado_Impresso(Marca);
    linha.SetTipo(QStringLiteral("M"));
    linha.SetFixo(TLinhaTabulacao::SN(true));
    linha.SetDadoProduto(TLinhaTabulacao::SN(false));
    gravar(linha, true);
}

void TEditorTabulacao::GravarOrdemImpressao(int Valor)
{
    std::optional<TLinhaTabulacao> linha = dao_.PorNome(tabulacao::OrdemImpressao);
    // An existing row has only its TAMANHO changed; the other marks are set just for a new one.
    if (linha) {
        linha->SetTamanho(Valor);
        dao_.Atualizar(*linha, dao_.Chave(*linha));
        return;
    }
    TLinhaTabulacao nova;
    nova.SetNome(tabulacao::OrdemImpressao);
    nova.SetPosicao(dao_.MaiorPosicao() + 1);
    nova.SetTamanho(Valor);
    nova.SetSelecionado_Impresso(TLinhaTabulacao::SN(false));
    nova.SetTipo(QStringLiteral("M"));
    nova.SetFixo(TLinhaTabulacao::SN(true));
    nova.SetDadoProduto(TLinhaTabulacao::SN(false));
    dao_.Inserir(nova);
}

// --------------------------------------------------------------- register

QList<TLinhaTabulacao> TEditorTabulacao::Cadastro()
{
    QList<TLinhaTabulacao> campos = dao_.LinhasPorNome();
    campos.removeIf([](const TLinhaTabulacao& l) { return l.EhFixo(); });
    return campos;
}

bool TEditorTabulacao::OpcaoExtra(const TLinhaTabulacao& Linha) const
{
    // The profile decides which column carries the extra option. With Nenhuma the answer is no,
    // whatever the row holds.
    switch (perfil_.OpcaoExtra) {
    case TOpcaoExtraTabulacao::Asteriscos:
        return TLinhaTabulacao::Sim(Linha.GetAsteriscosSeNaoUltPagina());
    case TOpcaoExtraTabulacao::UltimaPagina:
        return TLinhaTabulacao::Sim(Linha.GetDadoUltimaPagina());
    case TOpcaoExtraTabulacao::Nenhuma:
        break;
    }
    return false;
}

void TEditorTabulacao::DefinirOpcaoExtra(TLinhaTabulacao& Linha, bool Valor) const
{
    switch (perfil_.OpcaoExtra) {
    case TOpcaoExtraTabulacao::Asteriscos:
        Linha.SetAsteriscosSeNaoUltPagina(TLinhaTabulacao::SN(Valor));
        break;
    case TOpcaoExtraTabulacao::UltimaPagina:
        Linha.SetDadoUltimaPagina(TLinhaTabulacao::SN(Valor));
        break;
    case TOpcaoExtraTabulacao::Nenhuma:
        break;
    }
}

// Leaves POSICAO, LINHA, COLUNA, CODIGO and the printed and fixed marks of Para alone. That is how
// AlterarCampo keeps a field's place, and why the methods that create fields set them themselves.
void TEditorTabulacao::CopiarEntradas(const TLinhaTabulacao& De, TLinhaTabulacao& Para) const
{
    Para.SetNome(De.GetNome());
    Para.SetRotulo(De.GetRotulo());
    Para.SetTamanho(De.GetTamanho());
    Para.SetDecimais(De.GetDecimais());
    Para.SetTipo(De.GetTipo());
    Para.SetTabela(De.GetTabela());
    Para.SetCampo(De.GetCampo());
    Para.SetTabelaChave(De.GetTabelaChave());
    Para.SetCampoChave(De.GetCampoChave());
    Para.SetDadoProduto(De.GetDadoProduto());
    if (perfil_.OpcaoExtra != TOpcaoExtraTabulacao::Nenhuma)
        DefinirOpcaoExtra(Para, OpcaoExtra(De));
}

void TEditorTabulacao::IncluirCampo(const TLinhaTabulacao& Entradas)
{
    TLinhaTabulacao nova;
    CopiarEntradas(Entradas, nova);
    nova.SetPosicao(dao_.MaiorPosicao() + 1);
    nova.SetLinha(0);
    nova.SetColuna(0);
    nova.SetSelecionado_Impresso(TLinhaTabulacao::SN(false));
    nova.SetFixo(TLinhaTabulacao::SN(false));
    dao_.Inserir(nova);
    // The new row is in the table but not yet in the list of fields not printed.
    emSincronia_ = false;
}

bool TEditorTabulacao::AlterarCampo(const QString& NomeAlterado, const TLinhaTabulacao& Entradas)
{
    // Looked up by the old name, since Entradas may bring a new one.
    std::optional<TLinhaTabulacao> linha = dao_.PorNome(NomeAlterado);
    // Cleared even when the field is not found, as the lists may then name a field the table no
    // longer has.
    emSincronia_ = false;
    if (!linha)
        return false;
    CopiarEntradas(Entradas, *linha);
    dao_.Atualizar(*linha, dao_.Chave(*linha));
    return true;
}

void TEditorTabulacao::Aceitar(const std::function<void()>& Gravacao)
{
    conexao_->ExecutarEmTransacao(Gravacao);
}

bool TEditorTabulacao::GravarCampoServico(const TLinhaTabulacao& Entradas, std::optional<int> Codigo,
                                          bool ComAsteriscos)
{
    bool achou = true;
    // A field that is not found does not undo anything: false is returned before the first write.
    conexao_->ExecutarEmTransacao([&] { achou = gravarCampoServico(Entradas, Codigo, ComAsteriscos); });
    return achou;
}

bool TEditorTabulacao::gravarCampoServico(const TLinhaTabulacao& Entradas, std::optional<int> Codigo,
                                          bool ComAsteriscos)
{
    std::optional<TLinhaTabulacao> linha;
    if (Codigo) {
        linha = dao_.PorCodigo(*Codigo);
        if (!linha)
            return false;
    } else {
        linha.emplace();
        linha->SetCodigo(dao_.MaiorCodigo() + 1);
    }
    // Kept aside before the copy, because CopiarEntradas overwrites this mark when the profile's
    // extra option is Asteriscos. For a new field it is the value of a blank row.
    const QString asteriscos = linha->GetAsteriscosSeNaoUltPagina();
    CopiarEntradas(Entradas, *linha);
    if (!ComAsteriscos)
        linha->SetAsteriscosSeNaoUltPagina(asteriscos);
    linha->SetRotulo(Entradas.GetRotulo().trimmed());
    linha->SetPosicao(999);
    linha->SetLinha(0);
    linha->SetColuna(0);
    linha->SetSelecionado_Impresso(TLinhaTabulacao::SN(false));
    linha->SetFixo(TLinhaTabulacao::SN(false));
    // No Codigo means a new row to insert; otherwise the row found by its CODIGO is updated.
    gravar(*linha, !Codigo);
    emSincronia_ = false;
    return true;
}

bool TEditorTabulacao::NomeEmUso(const QString& Nome, const QString& Proprio)
{
    // A field keeping its own name passes without a lookup. The comparison is case-sensitive, so
    // changing only the case goes on to the table search.
    return Nome != Proprio && dao_.PorNome(Nome).has_value();
}

bool TEditorTabulacao::ExcluirCampo(const QString& Nome)
{
    const std::optional<TLinhaTabulacao> linha = dao_.PorNome(Nome);
    if (!linha)
        return false;
    // The row goes at once; the lists and emSincronia_ stay as they are.
    dao_.Excluir(dao_.Chave(*linha));
    return true;
}
