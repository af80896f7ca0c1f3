#pragma once

#include "core/funcoes/excecao.h"
#include "core/funcoes/registro.h"

#include <QHash>
#include <QString>
#include <functional>
#include <vector>

class TSQLConnection;

// A menu item as the access walk sees it; the main window adapts its menu
// to this. Name is the item's component name (the option key of ACESSOS
// once upper-cased), Hint lists the forms the item opens separated by ";",
// separators have the caption "-".
class IItemMenuAcesso {
public:
    virtual ~IItemMenuAcesso() = default;
    virtual QString Name() const = 0;
    virtual QString Caption() const = 0;
    virtual QString Hint() const = 0;
    virtual int Count() const = 0;
    virtual IItemMenuAcesso* Items(int Indice) = 0;
    virtual void SetEnabled(bool Valor) = 0;

    // What the menu order and the user's own menu need besides. Items(i)
    // must hand out the same object for the same item as long as the item
    // lives, since the design order is remembered by these objects.

    virtual bool Enabled() const { return true; }
    // False for an item hidden by the main window (the own menu skips it and
    // everything under it).
    virtual bool Visible() const { return true; }
    // Runs the item's click handler, as a click on it would.
    virtual void Clicar() {}
    // Moves the child at De to position Para among its siblings (the others
    // keep their relative order).
    virtual void MoverItem(int De, int Para) { (void)De; (void)Para; }
    // Creates a child at Posicao (clamped to 0..Count()) with the caption,
    // hint and click handler given (empty: none) and returns it, owned by
    // the menu; a child added to it later makes it a submenu. A caption "-"
    // makes a separator. Null when the menu cannot take new items.
    virtual IItemMenuAcesso* InserirItem(int Posicao, const QString& Caption, const QString& Hint,
                                         std::function<void()> AoClicar)
    {
        (void)Posicao; (void)Caption; (void)Hint; (void)AoClicar;
        return nullptr;
    }
    // Removes and frees the child at Indice with everything under it.
    virtual void RemoverItem(int Indice) { (void)Indice; }
};

// A fault of the menu's definition found by the access walk (an item name
// longer than 8 characters, an item without the hint naming its forms). The
// walk shows its text in a box titled "Informação" with the error icon and
// aborts with this exception; the login then ends the program without a
// word more (the user has been told why).
class EMenuInvalido : public Exception {
public:
    using Exception::Exception;
    const char* ClassName() const override { return "EMenuInvalido"; }
};

// The user's level on every menu item, computed at login: enables the items
// the user may open and records the level of every form an item names in the
// access table (TabelaAcessos) and in the session (TSessao). Works on the
// connection given (not owned) for the typed user, branch and system code.
//
// Levels: "3" everywhere for the users MESTRE and ADMIN, a user whose
// CADUSUA.ALFA is the total-access marker and a user whose ACESSOMODULO type
// is 1; otherwise the first character of NIVELACESS of the user's ACESSOS row
// of the item (upper-cased name), the option "DAV" standing in for an item
// "PREVENDA" without a row of its own; blank without a row. Blank and "0"
// leave the item disabled.
class TNiveisAcessoMenu {
public:
    TNiveisAcessoMenu(TSQLConnection* Conexao, const QString& Usuario, const QString& CodEmpresa,
                      const QString& Sistema);

    // The total-access marker that the user register writes into CADUSUA.ALFA.
    static inline const char* const MarcadorAcessoTotal = "48296";

    // Reads every ACESSOS row of the system (by SISTEMAC) into memory,
    // through the table's DAO; the walk looks the options up there. Called
    // again at every activation of the login screen.
    void CarregaAcessos();

    // The ACESSOMODULO type of the user for the system; 0 without a row.
    int FTipoAcessoModulo();
    // True when the branch uses the checkout program (FILIAIS.UTILIZAMOVANTACHECKOUT = 1).
    bool FFilialUsaCheckout();
    // True for the users who get "3" everywhere (see above): the login then
    // does not show "Configurando Níveis de Acessos...".
    bool FAcessoTotal();
    // The level of a leaf item by its name.
    QString NivelItem(const QString& NomeItem);

    // Clears the session's levels and walks the menu from its root; the root
    // is enabled when any item below it was. The access table is not emptied
    // here: the login empties it at the start of every attempt. With
    // MostraTitulo (the login asks for it for every user but those of
    // FAcessoTotal) the screen's caption says "Configurando Níveis de
    // Acessos..." and its dots move while the walk runs (AoMudarTitulo).
    // Raises EMenuInvalido, after its message, for a faulty menu item that
    // has a level.
    void PCarregaOpcoes(IItemMenuAcesso* Raiz, bool MostraTitulo = false);
    // One level of the walk; true when an item below Pai was enabled.
    bool PHabilitaMenu(IItemMenuAcesso* Pai);
    // Moves the dots after "Configurando Níveis de Acessos" one step (none,
    // ".", "..", "...", none again); nothing while no caption is shown.
    void PAnimaTitulo();

    // The user's menu order (CADUSUA.ORDENAMENU, when the column exists):
    // "S" sorts every level under the top by caption ("&" ignored, letter
    // case ignored, Brazilian ordering), the top level keeping its order;
    // any other value puts every item back where the design had it. The
    // design order is taken from the first menu this runs on and kept for
    // the rest of the run; the top-level own menu is not part of it.
    void POrdenaMenu(IItemMenuAcesso* Raiz);
    // Forgets the design order taken by POrdenaMenu (a new main menu).
    static void EsquecerOrdemMenu();

    // Rebuilds the top-level own menu "M&eu Menu": "Configuração", a
    // separator, then one copy of each option the user chose for the system
    // (MEUMENU, by caption), carrying the option's hint, click and enabled
    // state. Nothing happens for a menu without items.
    void PMontaMeuMenu(IItemMenuAcesso* Raiz);
    static inline const char* const CaptionMeuMenu = "M&eu Menu";

    // The options the own menu can hold: the visible leaves of the menu in
    // menu order, depth first, leaving out separators and the own menu
    // itself (and everything under a hidden item). Caminho is the captions
    // above the leaf, each without "&" and followed by "->".
    struct OpcaoMeuMenu {
        IItemMenuAcesso* Item;
        QString Caminho;
    };
    static std::vector<OpcaoMeuMenu> OpcoesMeuMenu(IItemMenuAcesso* Raiz);

    // What "Configuração" of the own menu runs: the own-menu screen for the
    // connection, user, main menu and system code. Registered by the
    // screen at start-up; without one the item does nothing.
    struct ConfiguradorMeuMenu : FuncaoRegistrada<void(TSQLConnection* Conexao, const QString& Usuario,
                                                   IItemMenuAcesso* Raiz, const QString& Sistema)> {};

    // Gives the login screen the caption the walk shows; pending events are
    // processed after each change, so the screen paints it. Optional.
    std::function<void(const QString& Titulo)> AoMudarTitulo;
    // Run after each level of the walk (the main window's toolbar buttons
    // follow their menu items). Optional.
    std::function<void()> AoTerminarNivel;

private:
    void registraForms(const QString& Hint, const QString& Nivel);
    bool acessoTotal();

    TSQLConnection* conexao_;
    QString usuario_;
    QString codEmpresa_;
    QString sistema_;
    void mudaTitulo(const QString& Titulo);

    QHash<QString, QString> acessos_;  // OPCAOMENU -> NIVELACESS of the user
    QString titulo_;                   // the caption shown; empty: none
    bool acessosCarregados_ = false;
    int acessoTotal_ = -1;  // -1 not yet asked during the walk
};
