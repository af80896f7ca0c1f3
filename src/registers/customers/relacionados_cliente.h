#pragma once

#include "registers/customers/consultas_clientes.h"

#include <QHash>
#include <QList>
#include <QString>

class IVisaoCadClie;
class TChecagensRelacionadosCliente;
class TCustomConnection;
class TPesquisaClientes;
struct TEstadoCadClie;

// What the related registers ask of the form beyond its controls: the
// status bar, the drop-downs' lists, the focus chain, the register windows
// and the search configuration. The form implements it.
class IPortaRelacionadosCliente {
public:
    virtual ~IPortaRelacionadosCliente() = default;

    // The text of a panel of the status bar (0 the mode, 1 and 2 the hints).
    virtual void DefinirPainelStatus(int Painel, const QString& Texto) = 0;
    // Drops the drop-down's list down.
    virtual void AbrirLista(const QString& Lista) = 0;
    // Selects the first row of the drop-down's open list (the Down key).
    virtual void SelecionarPrimeiraLinha(const QString& Lista) = 0;
    // Moves the focus to the control after the focused one.
    virtual void FocarProximoControle() = 0;
    // Opens the register of a menu item (AbrirTelaMenu), or a screen no menu
    // item opens by its form name (AbrirTelaForm), as one instance.
    virtual void AbrirTelaMenu(const QString& NomeItem) = 0;
    virtual void AbrirTelaForm(const QString& NomeForm) = 0;
    // The search configuration window of that table, modal.
    virtual void ConfigurarPesquisa(const QString& Tabela) = 0;
};

// The customer register's related registers without the window: each code
// field paired with its drop-down (status, segment, seller, carrier,
// payment term, accounting account, route, sale type, mobile operator) and
// the supplier's code. The typed code shows its description in the
// drop-down, a row chosen in the drop-down fills the code, leaving the code
// with Enter runs its check (TChecagensRelacionadosCliente), F2 and the "+"
// buttons open the register where a row is added. The drop-downs' rows are
// read when the screen opens and again at each activation. Works on the
// form's view and ports, its shared state and the caller's connection (none
// owned).
class TRelacionadosCliente {
public:
    TRelacionadosCliente(IVisaoCadClie& Visao, TEstadoCadClie& Estado, IPortaRelacionadosCliente& Porta,
                         TChecagensRelacionadosCliente& Checagens, TCustomConnection* Conexao);

    // The drop-downs' rows, read with the screen (database failures reach
    // the caller).
    void AbrirListas();
    // Activation: the rows read again; a failing read keeps the rows it had.
    void AtualizarListas();
    const QList<TLinhaRelacionado>& Lista(TMembroRelacionado Membro) const;
    // The description of a code in the member's rows; empty when none.
    QString Descricao(TMembroRelacionado Membro, const QString& Codigo) const;

    // The code field (CodClasCli, CodSegmento ... CodFornec) and the
    // drop-down (MostraStatus ...; none for the supplier) of a member.
    static QString CampoCodigo(TMembroRelacionado Membro);
    static QString CampoLista(TMembroRelacionado Membro);

    // Entering the code field (CodClasCliEnter ...): status panel 2 shows
    // how to add a row, for the members that have a hint.
    void CodigoEnter(TMembroRelacionado Membro);
    // Every change of the code (CodClasCliChange ...): the drop-down shows
    // the code's description, or nothing; a blank supplier empties its name.
    void CodigoChange(TMembroRelacionado Membro);
    // Leaving the code or its drop-down (CodClasCliExit ...): with Enter the
    // member's check runs; a status, segment, seller, carrier, term or
    // account that passes empties status panel 2. Left otherwise: true.
    bool CodigoExit(TMembroRelacionado Membro);
    // F2 on the code (CodClasCliKeyDown ..., and MostraStatusKeyDown):
    // opens the member's register; true when the key was taken.
    bool CodigoKeyDown(TMembroRelacionado Membro, int Tecla);
    // The "+" button (BtIncluiStatusClick ... btOperadoraClick).
    void BtIncluiClick(TMembroRelacionado Membro);

    // Entering the drop-down (MostraStatusEnter ...) with Enter while the
    // code is blank drops the list down.
    void ListaEnter(TMembroRelacionado Membro);
    // The list opening (MostraStatusDropDown ...): its first row selected.
    void ListaDropDown(TMembroRelacionado Membro);
    // A row chosen in the drop-down (MostraStatusClick, DsClascliDataChange
    // ...), Chave its key (empty: none): copied into the code while the
    // drop-down has the focus.
    void ListaEscolha(TMembroRelacionado Membro, const QString& Chave);
    // The list closing up (MostraStatusCloseUp, MostraRotaCloseUp): unless
    // the last key was Esc or Enter the focus moves on.
    void ListaCloseUp(TMembroRelacionado Membro);

    // "Configurar Pesquisa" of the search's pop-up menu: for MESTRE and
    // ADMIN the configuration of "CLIENTE", then the search list's statement
    // rebuilt; others are told they have no access. The search text takes
    // the focus either way.
    void PesquisaClick(TPesquisaClientes& Pesquisa);

private:
    struct TMembro {
        QString Codigo;
        QString Lista;
        QString Dica;
        QString TelaMenu;
        QString TelaForm;
        bool EsvaziaPainel = false;   // its check empties status panel 2
        bool FechaLista = false;      // its list's closing moves the focus on
        bool DesceAoEntrar = false;   // entering drops the list with its first row
    };
    static const TMembro& membro(TMembroRelacionado Membro);
    void abrirCadastro(TMembroRelacionado Membro);
    bool checar(TMembroRelacionado Membro);

    IVisaoCadClie& visao_;
    TEstadoCadClie& estado_;
    IPortaRelacionadosCliente& porta_;
    TChecagensRelacionadosCliente& checagens_;
    TConsultasClientes consultas_;
    QHash<int, QList<TLinhaRelacionado>> listas_;
};
