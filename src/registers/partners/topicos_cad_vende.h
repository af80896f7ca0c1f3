#pragma once

#include <QString>
#include <QVariantHash>

// What the seller register's engine and its topics ask of one another. The
// engine (modes, field checks, the save and the deletion) calls the topics
// through these ports; the topics call back through IMotorCadVende. The
// save calls PreencherGravacao and GravarSeguimentos inside its
// transaction, on the same connection: a topic writes its rows there and
// never begins, commits or rolls back one itself.

// The engine as its topics see it.
class IMotorCadVende {
public:
    virtual ~IMotorCadVende() = default;
    // The back-to-the-record step after a search or a save.
    virtual void Voltacons() = 0;
    // The current seller into the controls.
    virtual void PMostraDados() = 0;
    // The seller of that code becomes the current row (false: not found).
    virtual bool Localizar(const QString& CodVendedor) = 0;
    // The sellers read again in code order (the current one kept when it
    // is still there).
    virtual void Reabrir() = 0;
    // The deletion of the current seller, from the search grid or not.
    virtual void PExclui(bool DaGrade) = 0;
    virtual void PCamposLimpa() = 0;
    virtual void HabilitaOpcao() = 0;
    // The code check (Enter on the code, and before the levels dialog).
    virtual bool FValidaCodigo() = 0;
    // The person-type check (after the supplier import).
    virtual bool FValidaTipoPessoa() = 0;
    // The city check (after the supplier import).
    virtual bool FValidaCidade() = 0;
};

// The seller types and the links that hang on them: supervisor, agents
// (prepostos) with their responsible seller and links, the network
// ("Rede": levels, supplier, panel), the price list, the password rules and
// the goals button.
class ITiposVendedor {
public:
    virtual ~ITiposVendedor() = default;
    // When the window opens: the network layout, the price list's and the
    // goals button's visibility.
    virtual void FormCreate() = 0;
    virtual void PAjustaTipoVendedor() = 0;
    virtual void PAjustaTipoPreposto() = 0;
    virtual void PHabilitaNetworkMarketing(bool Sim) = 0;
    // The supervisor and responsible-seller lists read again without that
    // seller ("" none).
    virtual void ReabrirListas(const QString& CodVendedor) = 0;
    // A stored seller's type, responsible seller, links, price list, levels
    // and supplier name into the controls (the engine has loaded the
    // commission and the supplier code before).
    virtual void Mostrar(const QVariantHash& Linha) = 0;
    virtual void Limpar() = 0;
    // The save's checks of the network and of the agent links, in that
    // order (false after their message and focus).
    virtual bool ValidarGravacao() = 0;
    // TIPOVENDEDOR, CODSUPERVISOR, CODVENDEDORRESPONSAVEL,
    // LINKSFORCAVENDAPREPOSTOS, CODFORNEC and PRECOVENDEDOR from the
    // controls into the row being saved.
    virtual void PreencherGravacao(QVariantHash& Linha) = 0;
    // Inside the save: the agents of a deactivated seller deactivated, the
    // levels of a seller whose type has none removed.
    virtual void GravarSeguimentos(const QString& CodVendedor, bool Alteracao) = 0;
    // Cancel of an inclusion or alteration: the seller's levels removed
    // unless the stored type keeps them.
    virtual void PCancelaComissaoNivel(const QString& CodVendedor) = 0;
    // The password may be typed and is stored for the selected type.
    virtual bool TipoComSenha() const = 0;
    // The selected type's letter ("V", "A", "C", "S", "P", "R").
    virtual QString TipoSelecionado() const = 0;
};

// The address block and the code look-ups: city, state, territory, the
// ten routes, the branch, the postal-code look-up and the phone.
class IEnderecosVendedor {
public:
    virtual ~IEnderecosVendedor() = default;
    // When the window opens, and each time it is activated (territories
    // added meanwhile).
    virtual void FormCreate() = 0;
    virtual void FormActivate() = 0;
    // A stored seller's look-ups (city, territory, routes, branch).
    virtual void Mostrar(const QVariantHash& Linha) = 0;
    virtual void Limpar() = 0;
    // The save's city and branch checks (false after their message).
    virtual bool FValidaCidade() = 0;
    virtual bool FValidaFilial() = 0;
    // Esc with a look-up list open: the list closed with what Esc does to
    // its code (true when it was dealt with).
    virtual bool EscFechaLista() = 0;
};

// The search panel and the printed list.
class IPesquisaVendedores {
public:
    virtual ~IPesquisaVendedores() = default;
    virtual void BtPesqClick() = 0;
    virtual bool PainelVisivel() const = 0;
    virtual void BtVoltarClick() = 0;
    virtual void BtListaClick() = 0;
};
