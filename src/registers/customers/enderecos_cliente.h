#pragma once

#include "registers/customers/consultas_clientes.h"

#include <QList>
#include <QString>

class IVisaoCadClie;
class TChecagensCamposCliente;
class TChecagensEnderecoCliente;
class TSQLConnection;
struct TEstadoCadClie;

// What the addresses ask of the form beyond its controls: the status bar's
// second panel, the hourglass, the windows they open and the moves of the
// focus that depend on the other tabs.
class IPortaEnderecosCliente {
public:
    virtual ~IPortaEnderecosCliente() = default;

    // The text of the status bar's second panel.
    virtual QString TextoStatus() const = 0;
    virtual void DefinirStatus(const QString& Texto) = 0;
    // The hourglass on while a web look-up runs.
    virtual void CursorEspera(bool Ligado) = 0;
    // Drops a city picker's list down.
    virtual void AbrirLista(const QString& Picker) = 0;
    // The cities register ("Cadastro de Cidades"), shown over the form.
    virtual void MostrarCadastroCidades() = 0;
    // The delivery places window, for the customer of that code (blank for
    // a customer not saved yet).
    virtual void AbrirLocaisEntrega(const QString& CodCliente) = 0;
    // The default operation type of the pre-sale checked again for the
    // delivery state.
    virtual void RevalidaTPOPadraoPrevenda() = 0;
    // The focus after the delivery city picker: the first card field, the
    // first free field, the rural producer tab or the contacts grid,
    // whichever the form shows first.
    virtual void FocarAposEnderecoEntrega() = 0;
    // The postal-code search ("Filtro de CEP"), modal; false when the user
    // chose no street, else the street, district, city code, state and CEP.
    virtual bool FiltrarCep(QString& Rua, QString& Bairro, QString& CodCidade, QString& Estado, QString& Cep) = 0;
};

// The customer's four addresses on the register: the main one ("Dados
// Iniciais"), the billing, delivery and NF-e ones ("Cobrança/Entrega/NF-e").
// Their states and cities, the copies of the main address into the others
// ("Endereço único" makes them copies), and the filling of an address from
// its postal code, by the web service when the installation enables it,
// else from the local CEP table. Each group keeps its city picker's list
// (the cities of its state) and the last CEP looked up in the local table,
// which is not looked up again while unchanged. The checks keep the
// register's contract: true when the field is acceptable; on false the
// message has been shown, the tab brought forward and the field focused.
// Works on the form's view, shared state and connection (none owned).
class TEnderecosCliente {
public:
    enum class Grupo { Principal, Cobranca, Entrega, Nfe };

    TEnderecosCliente(IVisaoCadClie& Visao, TEstadoCadClie& Estado, IPortaEnderecosCliente& Porta,
                      TChecagensCamposCliente& Campos, TChecagensEnderecoCliente& Checagens,
                      TSQLConnection* Conexao);

    // The screen's switches, worked out when the form is created.
    void SetUtilizaNFeNFSe(bool Sim) { utilizaNFeNFSe_ = Sim; }
    void SetUtilizaNFCe(bool Sim) { utilizaNFCe_ = Sim; }
    void SetUtilizaREDF(bool Sim) { utilizaREDF_ = Sim; }

    // --- Main state and city ---
    // Leaving the state: in inclusion the empty other states take it; on
    // Enter its check.
    bool EstadoExit();
    // The check of the state, and the main list read for it.
    bool EstadoExit2();
    void CodCidadeEnter();
    void MostraCidadeEnter();
    // Leaving the code or its picker: on Enter its check; in inclusion the
    // empty other cities take it.
    bool CodCidadeExit();
    // The check of the code: padded, of the main state, with its
    // municipality code; the picker shows it.
    bool CodCidadeExit2();
    void CodCidadeChange();
    void MostraCidadeDropDown();
    void MostraCidadeClick();
    // F2 on the code and the "+" button.
    void BtIncluiCidadeClick();

    // --- Billing and delivery states and cities ---
    bool EstadoCobExit();
    bool EstadoEntExit();
    bool EstadoCobExit2() { return estadoSecundarioExit2(Grupo::Cobranca); }
    bool EstadoEntExit2() { return estadoSecundarioExit2(Grupo::Entrega); }
    void CodCidadeCobEnter() { cidadeSecundariaEnter(Grupo::Cobranca, false); }
    void CodCidadeEntEnter() { cidadeSecundariaEnter(Grupo::Entrega, false); }
    void MostraCidadeCobEnter() { cidadeSecundariaEnter(Grupo::Cobranca, true); }
    void MostraCidadeEntEnter() { cidadeSecundariaEnter(Grupo::Entrega, true); }
    bool CodCidadeCobExit();
    bool CodCidadeEntExit();
    // Billing and delivery cities are optional; a code is padded and must
    // be of the block's own state.
    bool CodCidadeCobExit2() { return cidadeSecundariaExit2(Grupo::Cobranca); }
    bool CodCidadeEntExit2() { return cidadeSecundariaExit2(Grupo::Entrega); }
    void MostraCidadeCobDropDown() { recarregaCidades(Grupo::Cobranca); }
    void MostraCidadeEntDropDown() { recarregaCidades(Grupo::Entrega); }
    void MostraCidadeCobClick() { pickerClick(Grupo::Cobranca); }
    void MostraCidadeEntClick() { pickerClick(Grupo::Entrega); }
    // Leaving the delivery picker: on Enter its check; with Enter or Tab
    // the focus moves on to the next tab's first field.
    bool MostraCidadeEntExit();
    // An emptied code clears its picker.
    void CodCidadeCobChange() { limpaPickerSemCodigo(Grupo::Cobranca); }
    void CodCidadeEntChange() { limpaPickerSemCodigo(Grupo::Entrega); }
    void edtCodCidadeNfeChange() { limpaPickerSemCodigo(Grupo::Nfe); }

    // --- NF-e state and city ---
    bool edtEstadoNfeExit();
    bool edtBairroNfeExit();
    void edtCodCidadeNfeEnter() { cidadeSecundariaEnter(Grupo::Nfe, false); }
    void cmbMostraCidadeNfeEnter() { cidadeSecundariaEnter(Grupo::Nfe, true); }
    void cmbMostraCidadeNfeDropDown() { recarregaCidades(Grupo::Nfe); }
    void cmbMostraCidadeNfeClick() { pickerClick(Grupo::Nfe); }
    bool edtCodCidadeNfeExit();

    // --- Streets ---
    void EnderecoEnter();
    bool EnderecoExit();
    bool EnderecoCobExit();
    bool EnderecoEntExit();
    bool EnderecoCobExit2();
    bool EnderecoEntExit2();

    // --- Copies of the main address ---
    // The empty billing and delivery blocks (all of them with "Endereço
    // único") and, where electronic documents are issued, the NF-e block
    // take the main address.
    void PCopiaEndereco();
    // Entering "Cobrança/Entrega/NF-e".
    void CobEntEnter();
    // Leaving "Dados Iniciais".
    void DadInicExit();
    // With "Endereço único", the NF-e block takes the main address (the
    // save's first step).
    void PCopiaEnderecoUnicoNfe();
    bool BairroExit();
    bool edtNumeroExit();
    bool edtComplementoExit();
    bool ComplementoNfeExit();

    // --- Postal codes ---
    bool CepExit();
    void btCepClick();
    // The main CEP's look-up: the web service, else the local table.
    void OrganizaCep();
    // The main address from the local table.
    void PBuscaEnderecoCEP(const QString& Cep);
    // A block from the web service; false when nothing was found (never a
    // message).
    bool FBuscaCepWeb(Grupo G);
    // The billing, delivery or NF-e block from the local table, when its
    // CEP changed since its last look-up.
    void PBuscaCepLocal(Grupo G);
    // The city check of the block.
    bool PValidaCidadeGrupo(Grupo G);
    void CepCobEnter() { lembraCep(Grupo::Cobranca); }
    void CepEntEnter() { lembraCep(Grupo::Entrega); }
    void edtCepNfeEnter() { lembraCep(Grupo::Nfe); }
    void CepCobExit() { cepSecundarioExit(Grupo::Cobranca); }
    void CepEntExit() { cepSecundarioExit(Grupo::Entrega); }
    bool edtCepNfeExit();
    bool FValidaCepNfe();
    // F11: the main address from the postal-code search, its city checked,
    // then the focus on the phone (or the street when none came).
    void PBuscaEndereco();
    // At OK: a billing or delivery address given by its postal code needs
    // its number.
    bool FValidaCepCob() { return cepComNumero(Grupo::Cobranca); }
    bool FValidaCepEnt() { return cepComNumero(Grupo::Entrega); }
    void btCepCobClick() { buscaCep(Grupo::Cobranca); }
    void btCepEntClick() { buscaCep(Grupo::Entrega); }
    void btnCepNfeClick() { buscaCep(Grupo::Nfe); }

    // --- The main city by name (the taxpayer look-up) ---
    // The main list read for the state; the city of that name (in upper
    // case) becomes the main city. False, the code untouched, when the
    // state has no such city.
    bool LocalizaCidadePrincipal(const QString& Estado, const QString& Cidade);

    void btnLocaisEntregaClick();
    void btnInfoClick();

    // The cities each picker lists (code, name).
    const QList<TCodigoDescricao>& Cidades(Grupo G) const;
    // The CEP last looked up in the local table for a block.
    QString UltimoCep(Grupo G) const;

private:
    struct TCampos {
        QString Endereco, Numero, Complemento, Bairro, Estado, CodCidade, Picker, Cep;
    };
    static TCampos campos(Grupo G);
    static QString aba(Grupo G);
    bool enter() const;
    bool enderecoUnico() const;
    bool emBranco(const QString& Controle) const;
    bool falha(const QString& Aba, const QString& Controle);
    void recarregaCidades(Grupo G);
    QString codigoDaCidade(Grupo G, const QString& Nome) const;
    QString nomeDaCidade(Grupo G, const QString& Codigo) const;
    void mostraCidade(Grupo G);
    bool estadoSecundarioExit2(Grupo G);
    bool cepComNumero(Grupo G);
    void cidadeSecundariaEnter(Grupo G, bool Picker);
    bool cidadeSecundariaExit2(Grupo G);
    void pickerClick(Grupo G);
    void limpaPickerSemCodigo(Grupo G);
    bool enderecoSecundarioExit2(Grupo G, const QString& Rotulo);
    void copiaPrincipal(Grupo G);
    void lembraCep(Grupo G);
    void cepSecundarioExit(Grupo G);
    void buscaCep(Grupo G);
    bool buscaCepLocal(Grupo G, const QString& Cep);
    QString& ultimoCep(Grupo G);

    IVisaoCadClie& visao_;
    TEstadoCadClie& estado_;
    IPortaEnderecosCliente& porta_;
    TChecagensCamposCliente& campos_;
    TChecagensEnderecoCliente& checagens_;
    TSQLConnection* conexao_;
    bool utilizaNFeNFSe_ = false;
    bool utilizaNFCe_ = false;
    bool utilizaREDF_ = false;
    QList<TCodigoDescricao> cidades_[4];
    QString ultimoCep_[4];
    QString statusGuardado_;
};
