/*
 * Walks the main menu tree to enable what a user may open, to sort it, and to build his own menu
 * at its top. PCarregaOpcoes clears the session's levels and starts the recursive PHabilitaMenu,
 * which asks NivelItem for each leaf's level and records the leaf's forms through registraForms.
 * POrdenaMenu and PMontaMeuMenu share one process-wide record of the design order, made of raw
 * item pointers, so code that frees menu items must keep that record in step. The own menu copies
 * each option's enabled state, so it has to be built after the rights are applied.
 */
#include "access/menu/niveis_acesso_menu.h"

#include "access/menu/meu_menu_dao.h"
#include "access/usuarios/acessomodulo_dao.h"
#include "access/usuarios/acessos_dao.h"
#include "access/usuarios/cadusua_dao.h"
#include "access/sessao/sessao.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/esquema/funcoes_bd.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/tabela_acessos.h"
#include "refdata/filiais/filiais_dao.h"

#include <QCollator>
#include <QCoreApplication>
#include <QLocale>
#include <algorithm>
#include <vector>

namespace {

// The control character keeps the two parts apart: without it, user "AB" with option "C" and user
// "A" with option "BC" would give the same key.
QString chaveAcesso(const QString& Usuario, const QString& Opcao)
{
    return Usuario + QChar(u'\x1') + Opcao;
}

const QLatin1String HintSair("Sair");
const QString kTituloNiveis = QStringLiteral("Configurando Níveis de Acessos");
const QString kTituloMenuInvalido = QStringLiteral("Informação");

// A fault of the menu's definition: the user is told, then the walk stops.
[[noreturn]] void menuInvalido(const QString& Texto)
{
    TMessageUtil::MostrarErro(Texto, nullptr, kTituloMenuInvalido);
    throw EMenuInvalido(Texto);
}

// Where every item of the main menu stood in the design, taken once per run
// by the first menu order; the sub-items of an item come before the item.
struct PosicaoItemMenu {
    IItemMenuAcesso* Item;
    IItemMenuAcesso* Pai;
    int Posicao;
};
struct OrdemProjetoMenu {
    IItemMenuAcesso* Raiz = nullptr;
    std::vector<PosicaoItemMenu> Itens;
};
// One record for the whole process, whatever TNiveisAcessoMenu object is at work: POrdenaMenu
// fills it, PMontaMeuMenu prunes it and EsquecerOrdemMenu empties it.
OrdemProjetoMenu& ordemProjeto()
{
    static OrdemProjetoMenu ordem;
    return ordem;
}

const Registro<TNiveisAcessoMenu::ConfiguradorMeuMenu>::Valor& configuradorMeuMenu()
{
    return Registro<TNiveisAcessoMenu::ConfiguradorMeuMenu>::atual();
}

bool ehMeuMenu(IItemMenuAcesso* Pai, int Indice, IItemMenuAcesso* Raiz)
{
    return Pai == Raiz && Indice == 0 &&
           Pai->Items(Indice)->Caption() == QLatin1String(TNiveisAcessoMenu::CaptionMeuMenu);
}

// Siblings are recorded in ascending position, which POrdenaMenu relies on when it puts them back
// one after the other.
void gravaOrdemMenu(IItemMenuAcesso* Pai, IItemMenuAcesso* Raiz, std::vector<PosicaoItemMenu>& Itens)
{
    for (int i = 0; i < Pai->Count(); ++i) {
        IItemMenuAcesso* item = Pai->Items(i);
        if (ehMeuMenu(Pai, i, Raiz))
            continue;  // rebuilt at every login: not part of the design
        gravaOrdemMenu(item, Raiz, Itens);
        Itens.push_back({item, Pai, i});
    }
}

int indiceNoMenu(IItemMenuAcesso* Pai, IItemMenuAcesso* Item)
{
    for (int i = 0; i < Pai->Count(); ++i)
        if (Pai->Items(i) == Item)
            return i;
    return -1;
}

// Puts the children of Pai in the order given (all of them, by identity).
void aplicaOrdemMenu(IItemMenuAcesso* Pai, const std::vector<IItemMenuAcesso*>& Ordem)
{
    // Slots are settled from the left, so a later move takes its item from further right and
    // leaves the finished slots alone. For A B C wanted as C A B, the first step moves 2 to 0 and
    // the other two find their items in place. The index is looked up anew each time because every
    // move shifts the others.
    for (int destino = 0; destino < static_cast<int>(Ordem.size()); ++destino) {
        const int atual = indiceNoMenu(Pai, Ordem[static_cast<size_t>(destino)]);
        if (atual >= 0 && atual != destino)
            Pai->MoverItem(atual, destino);
    }
}

// Sorts a whole subtree, deepest levels first. The children are copied to a vector, so the menu
// itself is not touched until the order is known, and captions that compare equal keep their
// present order.
void ordenaMenuPorCaption(IItemMenuAcesso* Pai, const QCollator& Colador)
{
    std::vector<IItemMenuAcesso*> filhos;
    for (int i = 0; i < Pai->Count(); ++i)
        filhos.push_back(Pai->Items(i));
    for (IItemMenuAcesso* f : filhos)
        if (f->Count() > 0)
            ordenaMenuPorCaption(f, Colador);
    std::stable_sort(filhos.begin(), filhos.end(), [&](IItemMenuAcesso* a, IItemMenuAcesso* b) {
        return Colador.compare(a->Caption().remove(QLatin1Char('&')), b->Caption().remove(QLatin1Char('&'))) < 0;
    });
    aplicaOrdemMenu(Pai, filhos);
}

// Gathers the visible leaves with the path leading to them: "C&lientes" under "&Cadastros" is
// stored with the path "Cadastros->". A hidden submenu is skipped before the recursion, so its
// visible children are left out too. Disabled leaves are kept.
void coletaOpcoesMenu(IItemMenuAcesso* Pai, const QString& Caminho, std::vector<TNiveisAcessoMenu::OpcaoMeuMenu>& Folhas)
{
    for (int i = 0; i < Pai->Count(); ++i) {
        IItemMenuAcesso* item = Pai->Items(i);
        const QString caption = item->Caption();
        if (caption == QLatin1String("-") || caption == QLatin1String("Meu Menu") ||
            caption == QLatin1String(TNiveisAcessoMenu::CaptionMeuMenu) || !item->Visible())
            continue;
        if (item->Count() == 0)
            Folhas.push_back({item, Caminho});
        else
            coletaOpcoesMenu(item, Caminho + QString(caption).remove(QLatin1Char('&')) + QStringLiteral("->"), Folhas);
    }
}

}  // namespace

TNiveisAcessoMenu::TNiveisAcessoMenu(TSQLConnection* Conexao, const QString& Usuario, const QString& CodEmpresa,
                                     const QString& Sistema)
    : conexao_(Conexao), usuario_(Usuario), codEmpresa_(CodEmpresa), sistema_(Sistema)
{
}

// Loads the rows of every user of the system, hence the user in the key. When a user and option
// occur twice, the first row wins. Calling it again replaces the table; otherwise NivelItem loads
// it once and keeps it for the life of the object.
void TNiveisAcessoMenu::CarregaAcessos()
{
    const QList<TAcessosDao::TLinha> linhas = TAcessosDao(conexao_).DoSistemaTodos(sistema_);
    acessos_.clear();
    for (const TAcessosDao::TLinha& l : linhas) {
        const QString k = chaveAcesso(l.Usuario, l.OpcaoMenu);
        if (!acessos_.contains(k))
            acessos_.insert(k, l.Nivel);
    }
    acessosCarregados_ = true;
}

int TNiveisAcessoMenu::FTipoAcessoModulo()
{
    return TAcessomoduloDao(conexao_).TipoOuZero(usuario_, sistema_);
}

bool TNiveisAcessoMenu::FFilialUsaCheckout()
{
    return TFiliaisDao(conexao_).UtilizaCheckout(codEmpresa_);
}

// The two fixed names are tested first and need no database access. After them comes the mark in
// the user's own record, and a user without a record still gets the last test, module access type
// 1.
bool TNiveisAcessoMenu::FAcessoTotal()
{
    if (usuario_ == QLatin1String("MESTRE") || usuario_ == QLatin1String("ADMIN"))
        return true;
    const std::optional<QString> alfa = TCadusuaDao(conexao_).AlfaDoMenu(usuario_);
    if (alfa && *alfa == QLatin1String(MarcadorAcessoTotal))
        return true;
    return FTipoAcessoModulo() == 1;
}

bool TNiveisAcessoMenu::acessoTotal()
{
    // Asked once per walk: the user's rights do not change while it runs.
    if (acessoTotal_ < 0)
        acessoTotal_ = FAcessoTotal() ? 1 : 0;
    return acessoTotal_ == 1;
}

// Returns one character: "3" for full access, otherwise the first character of the stored level,
// so "25" gives "2". An empty string means that no row grants the item.
QString TNiveisAcessoMenu::NivelItem(const QString& NomeItem)
{
    if (acessoTotal())
        return QStringLiteral("3");
    if (!acessosCarregados_)
        CarregaAcessos();
    const QString opcao = NomeItem.toUpper();
    auto nivel = acessos_.constFind(chaveAcesso(usuario_, opcao));
    // PREVENDA takes the level of DAV only when it has no row of its own; a stored "0" for
    // PREVENDA still denies it.
    if (nivel == acessos_.constEnd() && opcao == QLatin1String("PREVENDA"))
        nivel = acessos_.constFind(chaveAcesso(usuario_, QStringLiteral("DAV")));
    if (nivel == acessos_.constEnd())
        return QString();
    return nivel->left(1);
}

void TNiveisAcessoMenu::registraForms(const QString& Hint, const QString& Nivel)
{
    if (Hint == HintSair)
        return;
    QString lista = Hint;
    if (Hint.toUpper() == QLatin1String("FCADOPER") && FFilialUsaCheckout())
        lista = QStringLiteral("frmCadastroOperadores");
    TSessao* sessao = TSessao::getInstancia();
    // The last name is treated apart from those before it. For "frmA;frmB", FRMA is recorded each
    // time, but FRMB only if the table lacks it. A hint without ";" is all last name, and split
    // returns at least one element, so takeLast always has something to take.
    QStringList nomes = lista.split(QLatin1Char(';'));
    const QString ultimo = nomes.takeLast().toUpper();
    // Every name before a ";" is recorded again, so the session keeps the
    // latest level (the table's first row still wins on reading).
    for (const QString& n : nomes) {
        const QString form = n.toUpper();
        if (form.isEmpty())
            continue;
        TabelaAcessos().Adicionar(form, Nivel);
        sessao->DefineNivelAcesso(Nivel, form);
    }
    if (!ultimo.isEmpty() && !TabelaAcessos().Existe(ultimo)) {
        TabelaAcessos().Adicionar(ultimo, Nivel);
        sessao->DefineNivelAcesso(Nivel, ultimo);
    }
}

void TNiveisAcessoMenu::mudaTitulo(const QString& Titulo)
{
    titulo_ = Titulo;
    if (!AoMudarTitulo)
        return;
    AoMudarTitulo(titulo_);
    // Lets the new title be painted during the walk. It also delivers other pending events, so
    // their handlers can run while the menu is only partly enabled.
    QCoreApplication::processEvents();
}

void TNiveisAcessoMenu::PAnimaTitulo()
{
    if (titulo_.isEmpty())
        return;
    // The excess length is the number of dots shown, and the next title has one more, modulo 4:
    // three dots give (3 + 1) % 4 = 0, then come 1, 2 and 3.
    const qsizetype pontos = (titulo_.size() - kTituloNiveis.size() + 1) % 4;
    mudaTitulo(kTituloNiveis + QString(pontos, QLatin1Char('.')));
}

void TNiveisAcessoMenu::PCarregaOpcoes(IItemMenuAcesso* Raiz, bool MostraTitulo)
{
    titulo_.clear();
    if (MostraTitulo)
        mudaTitulo(kTituloNiveis + QStringLiteral("..."));
    // Must come before the walk, which fills the session's levels again through registraForms.
    TSessao::getInstancia()->LimpaNiveisAcesso();
    acessoTotal_ = -1;
    if (PHabilitaMenu(Raiz))
        Raiz->SetEnabled(true);
}

// Returns whether a leaf below Pai was enabled by its level, which is how a submenu opens when
// something inside it is allowed. Each item is disabled first, so rights left from an earlier user
// do not survive.
bool TNiveisAcessoMenu::PHabilitaMenu(IItemMenuAcesso* Pai)
{
    bool habilitou = false;
    for (int i = 0; i < Pai->Count(); ++i) {
        IItemMenuAcesso* item = Pai->Items(i);
        item->SetEnabled(false);
        const QString hint = item->Hint();
        if (item->Count() == 0) {
            const QString nivel = NivelItem(item->Name());
            if (!nivel.trimmed().isEmpty() && nivel != QLatin1String("0")) {
                const QString nome = item->Name().toUpper();
                // The limit matches the eight characters the own menu's key keeps. It is checked
                // only for items the user has a level for, so a long name goes unnoticed with a
                // user who lacks access.
                if (nome.size() > 8)
                    menuInvalido(QStringLiteral("O item de menu ") + nome + QStringLiteral(": ") + item->Caption() +
                                 QStringLiteral(" possui mais de 8 caracteres.") +
                                 QStringLiteral("\rAltere esse item para iniciar o sistema."));
                if (!hint.trimmed().isEmpty()) {
                    registraForms(hint, nivel);
                    item->SetEnabled(true);
                    Pai->SetEnabled(true);
                    PAnimaTitulo();
                    habilitou = true;
                } else if (item->Caption() != QLatin1String("-")) {
                    menuInvalido(QStringLiteral("O item de menu ") + nome + QStringLiteral(": ") + item->Caption() +
                                 QStringLiteral(" Está sem o hint definido.") +
                                 QStringLiteral("\r Preencha o campo hint com o nome do form."));
                }
            }
        } else if (PHabilitaMenu(item)) {
            item->SetEnabled(true);
            Pai->SetEnabled(true);
            habilitou = true;
        }
        // The exit item is enabled whatever its level, but it does not set habilitou and so does
        // not open its parent.
        if (hint == HintSair)
            item->SetEnabled(true);
    }
    // Runs once for each submenu walked, after its children, and last for the root.
    if (AoTerminarNivel)
        AoTerminarNivel();
    return habilitou;
}

void TNiveisAcessoMenu::EsquecerOrdemMenu()
{
    // Call this before the menu is freed: the record holds raw pointers, and a new root at the
    // same address would pass for the one already recorded.
    ordemProjeto() = OrdemProjetoMenu();
}

void TNiveisAcessoMenu::POrdenaMenu(IItemMenuAcesso* Raiz)
{
    if (!Raiz)
        return;
    OrdemProjetoMenu& ordem = ordemProjeto();
    // The order is recorded before anything is sorted and even when the column is absent, since a
    // later call would read positions already changed.
    if (ordem.Raiz != Raiz) {
        ordem = OrdemProjetoMenu();
        ordem.Raiz = Raiz;
        gravaOrdemMenu(Raiz, Raiz, ordem.Itens);
    }
    if (!TFuncoesBD::ExisteCampo(conexao_, QStringLiteral("CADUSUA"), QStringLiteral("ORDENAMENU")))
        return;
    const QString ordena = TMeuMenuDao(conexao_).OrdenaMenu(usuario_);
    if (ordena == QLatin1String("S")) {
        QCollator colador{QLocale(QLocale::Portuguese, QLocale::Brazil)};
        colador.setCaseSensitivity(Qt::CaseInsensitive);
        std::vector<IItemMenuAcesso*> topo;
        for (int i = 0; i < Raiz->Count(); ++i)
            topo.push_back(Raiz->Items(i));
        for (int i = 0; i < Raiz->Count(); ++i) {
            // The own menu keeps "Configuração" and its separator first and
            // lists its options by caption already.
            if (!ehMeuMenu(Raiz, i, Raiz) && Raiz->Items(i)->Count() > 0)
                ordenaMenuPorCaption(Raiz->Items(i), colador);
        }
        aplicaOrdemMenu(Raiz, topo);
    } else {
        // Any answer but "S", the empty one included, brings back the design order.
        for (const PosicaoItemMenu& p : ordem.Itens) {
            const int atual = indiceNoMenu(p.Pai, p.Item);
            if (atual < 0)
                continue;
            // The menu may have fewer children than when it was recorded: position 4 in a menu now
            // holding four items becomes 3.
            const int destino = std::min(p.Posicao, p.Pai->Count() - 1);
            if (atual != destino)
                p.Pai->MoverItem(atual, destino);
        }
    }
}

std::vector<TNiveisAcessoMenu::OpcaoMeuMenu> TNiveisAcessoMenu::OpcoesMeuMenu(IItemMenuAcesso* Raiz)
{
    std::vector<OpcaoMeuMenu> folhas;
    if (Raiz)
        coletaOpcoesMenu(Raiz, QString(), folhas);
    return folhas;
}

void TNiveisAcessoMenu::PMontaMeuMenu(IItemMenuAcesso* Raiz)
{
    if (!Raiz || Raiz->Count() == 0)
        return;
    if (Raiz->Items(0)->Caption() == QLatin1String(CaptionMeuMenu)) {
        OrdemProjetoMenu& ordem = ordemProjeto();
        IItemMenuAcesso* velho = Raiz->Items(0);
        // Nothing of the design order may point into the freed items.
        std::erase_if(ordem.Itens, [&](const PosicaoItemMenu& p) { return p.Item == velho || p.Pai == velho; });
        Raiz->RemoverItem(0);
    }
    IItemMenuAcesso* meuMenu = Raiz->InserirItem(0, QString::fromLatin1(CaptionMeuMenu), QStringLiteral("MeuMeu"), {});
    if (!meuMenu)
        return;
    meuMenu->SetEnabled(true);
    // The click handler gets copies instead of this, because the object may be a temporary, as in
    // TConfiguracaoMeuMenu::MontaMeuMenu. The connection and the root are still plain pointers and
    // must live as long as the menu item.
    TSQLConnection* conexao = conexao_;
    const QString usuario = usuario_;
    const QString sistema = sistema_;
    IItemMenuAcesso* configuracao = meuMenu->InserirItem(
        0, QStringLiteral("Configuração"), QStringLiteral("Configuracao"), [conexao, usuario, Raiz, sistema] {
            // The configurator is looked up at the click, so it may be registered after the menu
            // is built; with none, the click does nothing.
            if (configuradorMeuMenu())
                configuradorMeuMenu()(conexao, usuario, Raiz, sistema);
        });
    if (configuracao)
        configuracao->SetEnabled(true);
    meuMenu->InserirItem(1, QStringLiteral("-"), QStringLiteral("-"), {});

    const std::vector<OpcaoMeuMenu> folhas = OpcoesMeuMenu(Raiz);
    for (const auto& [opcaoLida, extenso] :
         TMeuMenuDao(conexao_).OpcoesDoUsuario(usuario_.left(10).toUpper(), sistema_.left(10).toUpper())) {
        const QString opcao = opcaoLida.trimmed().toUpper();
        // A stored option with no matching leaf is passed over, and a name borne by two leaves
        // gives two entries.
        for (const OpcaoMeuMenu& opcaoMenu : folhas) {
            IItemMenuAcesso* folha = opcaoMenu.Item;
            if (folha->Name().toUpper() != opcao)
                continue;
            // The entry forwards its click to the original item, which must therefore outlive it.
            // Its enabled state is a snapshot, so a later change of rights needs a rebuild.
            IItemMenuAcesso* copia =
                meuMenu->InserirItem(meuMenu->Count(), extenso, folha->Hint(), [folha] { folha->Clicar(); });
            if (copia)
                copia->SetEnabled(folha->Enabled());
        }
    }
}
